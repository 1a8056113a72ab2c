// What the device says of itself, its shipped files, and the events of the application's life.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string deviceModel();
std::string platformName();
// The time of day in whole seconds.
std::int64_t clockSeconds();

// Where a shipped file lies, or nothing when it is not shipped. Answers are remembered.
std::optional<std::string> resourcePath(std::string_view path);
// The lines of a shipped text file. A missing file is reported.
std::optional<std::vector<std::string>> readResourceLines(std::string_view path);
// Notes that the game asked for a file that is not shipped, which fails a test.
void reportMissingFile(std::string_view path);

// Marks a file of the documents directory as not to be backed up.
void excludeFromBackup(std::string_view name);
// Opens a web address. One without a scheme names a shipped file.
void openUrl(std::string_view address);
// Prints a line for developers.
void trace(std::string_view line);

enum class SystemEvent { Start, Suspend, Resume, Exit };

void setSystemListener(std::function<void(SystemEvent)> listener);

}  // namespace platform
