// SQLite handles. Statements are prepared once and cached by their text, so values are always bound
// to `?` marks; rows are read out before the caller sees them. A statement that fails is counted
// and gives no rows.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// A stored value, which keeps the kind it was written with: absent, a number or a text.
class Value {
 public:
  Value() = default;
  Value(std::integral auto number) : held_(static_cast<std::int64_t>(number)) {}
  template <typename Enum>
  requires std::is_enum_v<Enum> Value(Enum code) : held_(static_cast<std::int64_t>(code)) {}
  Value(double number);  // A whole number is held as an integer.
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}

  bool operator==(const Value&) const = default;
  bool isNull() const { return std::holds_alternative<std::monostate>(held_); }

  // A text that reads as a number counts as that number; any other text, or no value, as 0. The
  // whole-number forms round down and stop at the ends of their range.
  double toDouble() const;
  std::int64_t toInt64() const;
  int toInt() const;
  // A number gives its decimal text, and no value "".
  std::string toText() const;

 private:
  friend class Database;
  std::variant<std::monostate, std::int64_t, double, std::string> held_;
};

// The finite decimal number that the whole of `text` spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

class Row {
 public:
  using Columns = std::shared_ptr<const std::vector<std::string>>;

  Row() = default;
  Row(Columns columns, std::vector<Value> values)
      : columns_(std::move(columns)), values_(std::move(values)) {}

  // A column that the row does not have is absent.
  const Value& operator[](std::string_view column) const;
  const Value& first() const;

  int integer(std::string_view column) const { return (*this)[column].toInt(); }
  std::int64_t int64(std::string_view column) const { return (*this)[column].toInt64(); }
  double number(std::string_view column) const { return (*this)[column].toDouble(); }
  std::string text(std::string_view column) const { return (*this)[column].toText(); }

 private:
  Columns columns_;
  std::vector<Value> values_;
};

class Database {
 public:
  enum class Access { ReadOnly, ReadWrite };

  Database(const std::string& path, Access access);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Each call runs one statement.
  std::vector<Row> run(std::string_view sql, std::span<const Value> arguments);

  std::vector<Row> query(std::string_view sql, const auto&... arguments) {
    const std::initializer_list<Value> values{Value(arguments)...};
    return run(sql, values);
  }
  void exec(std::string_view sql, const auto&... arguments) { query(sql, arguments...); }
  std::optional<Row> lastRow(std::string_view sql, const auto&... arguments) {
    std::vector<Row> rows = query(sql, arguments...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.back());
  }
  // The first column of the last row; absent when there is no row.
  Value value(std::string_view sql, const auto&... arguments) {
    const std::optional<Row> row = lastRow(sql, arguments...);
    return row ? row->first() : Value();
  }

  std::int64_t lastInsertId() const;
  bool hasTable(std::string_view name);

  // For the event loop: the first write opens a transaction, and these end it.
  void commit();
  void rollBack();
  // Moves a long log of commits into the file itself, which takes some milliseconds.
  void checkpointIfDue();
  // Why the file cannot be used any more, such as a full disk; "" while it can.
  const std::string& fatalError() const;
  // The statements that failed since the last call, each with its reason.
  std::vector<std::string> takeFailures();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

// The device owns both databases. When one cannot be opened the result is null and the application
// ends with a message as soon as the current callback returns.
//
// The save lies in the documents directory. The event loop commits it after every callback.
Database* openSave(std::string_view name);
Database* openShippedDatabase(std::string_view path);
// Commits what the current callback has written so far, so that it outlasts a crash in the rest.
void commitEarly();
// Runs just before every commit of the save, so that what the application keeps back in memory
// joins the transaction of the callback that changed it.
void setCommitListener(std::function<void()> listener);

}  // namespace platform
