/*
 * Runs SQL on one SQLite handle and hands rows back as copies. run takes a statement from the
 * cache or prepares it, opens a transaction before the first write, binds, steps and resets;
 * commit or rollBack ends that transaction. A failure of one statement is put on a list and work
 * goes on, while a failure of the file sets fatalError, after which commit rolls back instead.
 * Checkpoints are made here too, once the log's length, noted by a hook, reaches a bound and no
 * transaction is open.
 */
#include "platform/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

#include "platform/string_map.h"

namespace platform {
namespace {

constexpr std::size_t kMostCachedStatements = 1000;
// Lengths of the write-ahead log, in pages of 4 KB. A checkpoint waits for the disk, so it is left
// for a pause in play unless the log has reached its bound.
constexpr int kLongLog = 1000;
constexpr int kLongestLog = 4000;

struct Statement {
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle{nullptr, sqlite3_finalize};
  Row::Columns columns;
};

// Failures of the file rather than of one statement.
bool isFatal(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_NOTADB:
    case SQLITE_PERM:
    case SQLITE_READONLY: return true;
    default: return false;
  }
}

Value readColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: break;
  }
  // Texts and blobs are both read as bytes with their length, so a zero byte does not end them.
  // The memory is SQLite's and lasts until the next step; Value copies it.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

Row readRow(Statement& statement) {
  sqlite3_stmt* const handle = statement.handle.get();
  const int count = sqlite3_column_count(handle);
  // A statement prepares itself anew when its table is replaced, perhaps with other columns.
  if (sqlite3_stmt_status(handle, SQLITE_STMTSTATUS_REPREPARE, 1) > 0 || !statement.columns) {
    std::vector<std::string> names(static_cast<std::size_t>(count));
    int column = 0;
    for (std::string& name : names) name = sqlite3_column_name(handle, column++);
    statement.columns = std::make_shared<const std::vector<std::string>>(std::move(names));
  }
  std::vector<Value> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) values.push_back(readColumn(handle, column));
  return {statement.columns, std::move(values)};
}

struct Binder {
  sqlite3_stmt* statement;
  int index;

  void operator()(std::monostate /*absent*/) const { sqlite3_bind_null(statement, index); }
  void operator()(std::int64_t number) const { sqlite3_bind_int64(statement, index, number); }
  void operator()(double number) const { sqlite3_bind_double(statement, index, number); }
  void operator()(const std::string& text) const {
    // SQLITE_STATIC makes SQLite read the caller's text in place instead of copying it, which
    // holds because the arguments outlive the step loop in run.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
};

}  // namespace

struct Database::Connection {
  // Declared first and so destroyed last: sqlite3_close refuses a handle whose statements are not
  // finalized yet.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
  StringMap<Statement> statements;
  std::vector<std::string> failures;
  std::string fatalError;
  int logPages = 0;

  // Asks SQLite instead of keeping a flag, because SQLite may roll back by itself after errors
  // such as a full disk.
  bool inTransaction() const { return sqlite3_get_autocommit(handle.get()) == 0; }

  void noteFailure(std::string_view sql, std::string_view reason) {
    failures.push_back(fmt::format("failed statement: {} ({})", sql, reason));
  }

  void noteFatal(int code) {
    if (!fatalError.empty()) return;
    fatalError = code == SQLITE_BUSY ? "it is in use by another running copy of the game"
                                     : sqlite3_errstr(code);
  }

  void noteError(std::string_view sql, int code) {
    if (isFatal(code)) {
      noteFatal(code);
    } else {
      noteFailure(sql, sqlite3_errmsg(handle.get()));
    }
  }

  Statement* prepare(std::string_view sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return &known->second;
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(handle.get(), sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    if (!prepared) {
      noteError(sql, code);
      return nullptr;
    }
    Statement& statement = statements[std::string(sql)];
    statement.handle.reset(prepared);
    return &statement;
  }

  // For the statements that begin and end a transaction, whose every failure is fatal.
  void control(std::string_view sql) {
    const Statement* statement = prepare(sql);
    if (!statement) return;
    const int code = sqlite3_step(statement->handle.get());
    sqlite3_reset(statement->handle.get());
    if (code != SQLITE_DONE) noteFatal(code);
  }

  // This takes the place of SQLite's own checkpoints.
  void watchLog() {
    const auto noteLength = [](void* pages, sqlite3* /*handle*/, const char* /*name*/, int length) {
      *static_cast<int*>(pages) = length;
      return SQLITE_OK;
    };
    // The hook writes through this pointer after a commit to the log, so the Connection must not
    // move; Database holds it behind a unique_ptr.
    sqlite3_wal_hook(handle.get(), noteLength, &logPages);
  }

  void checkpointFrom(int pages) {
    // With 1500 pages in the log, commit (bound 4000) leaves it alone and checkpointIfDue (bound
    // 1000) moves it. A read-only handle commits nothing to the log, so its length stays 0.
    if (logPages < pages || inTransaction() || !fatalError.empty()) return;
    // The write that starts the log afresh waits for the disk too, so an idle one is made now.
    const int code = sqlite3_exec(handle.get(), "PRAGMA wal_checkpoint; PRAGMA user_version = 0",
                                  nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) noteFatal(code);
  }
};

Database::Database(const std::string& path, Access access)
    : connection_(std::make_unique<Connection>()) {
  const bool writes = access == Access::ReadWrite;
  const int flags = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* handle = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_->handle.reset(handle);
  // SQLite falls back to read-only without an error when the file is write-protected; a handle
  // meant for writing has to report one.
  if (code == SQLITE_OK && writes && sqlite3_db_readonly(handle, "main") == 1) {
    code = SQLITE_READONLY;
  }
  // The lock that the first access takes is kept, which shuts a second writer out. The cache, of
  // 256 KB, holds what play works on and does not grow with old lines of the status log.
  const char* const setUp = writes ? "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                                     "PRAGMA synchronous = NORMAL; PRAGMA temp_store = MEMORY;"
                                     "PRAGMA cache_size = -256;"
                                     "BEGIN IMMEDIATE; SELECT count(*) FROM sqlite_master; COMMIT"
                                   : "SELECT count(*) FROM sqlite_master";
  // Opening alone does not read the file: the select does, and so finds one that is not a
  // database.
  if (code == SQLITE_OK) code = sqlite3_exec(handle, setUp, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) {
    connection_->watchLog();
  } else {
    connection_->noteFatal(code);
  }
}

Database::~Database() = default;

std::vector<Row> Database::run(std::string_view sql, std::span<const Value> arguments) {
  // Emptied before prepare, because `statement` points into the cache.
  if (connection_->statements.size() > kMostCachedStatements) connection_->statements.clear();
  Statement* statement = connection_->prepare(sql);
  if (!statement) return {};
  sqlite3_stmt* const handle = statement->handle.get();
  // A parameter without a value would otherwise keep what an earlier call bound to the cached
  // statement.
  if (std::cmp_not_equal(sqlite3_bind_parameter_count(handle), arguments.size())) {
    connection_->noteFailure(sql, "wrong number of values");
    return {};
  }
  const bool writes = sqlite3_stmt_readonly(handle) == 0;
  // control may add BEGIN to the cache while `statement` points into it, so the map must keep its
  // entries in place.
  if (writes && !connection_->inTransaction()) {
    connection_->control("BEGIN");
    // Without a transaction the write would be committed at once by itself and could not be rolled
    // back with the rest of the callback.
    if (!connection_->inTransaction()) return {};
  }

  int index = 0;
  for (const Value& argument : arguments) std::visit(Binder{handle, ++index}, argument.held_);
  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(handle)) == SQLITE_ROW) rows.push_back(readRow(*statement));
  if (code != SQLITE_DONE) {
    connection_->noteError(sql, code);
    // Rows read before the failure are dropped, so the caller does not mistake part of a result
    // for the whole.
    rows.clear();
  }
  // Needed after a failure too: SQLite refuses to bind values to a statement that has been stepped
  // and not reset.
  sqlite3_reset(handle);
  return rows;
}

std::int64_t Database::lastInsertId() const {
  return sqlite3_last_insert_rowid(connection_->handle.get());
}

bool Database::hasTable(std::string_view name) {
  return lastRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name).has_value();
}

void Database::commit() {
  if (fatalError().empty() && connection_->inTransaction()) connection_->control("COMMIT");
  // Does nothing after a successful COMMIT; otherwise it undoes what a failed COMMIT or an earlier
  // fatal error left open.
  rollBack();
  connection_->checkpointFrom(kLongestLog);
}

void Database::checkpointIfDue() {
  connection_->checkpointFrom(kLongLog);
}

void Database::rollBack() {
  if (connection_->inTransaction()) connection_->control("ROLLBACK");
}

const std::string& Database::fatalError() const {
  return connection_->fatalError;
}

std::vector<std::string> Database::takeFailures() {
  return std::exchange(connection_->failures, {});
}

}  // namespace platform
