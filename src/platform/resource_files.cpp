/*
 * Tries the folders in their given order, and the first one with a regular file at the path wins.
 * A miss is kept too, as an empty optional.
 */
#include "platform/resource_files.h"

namespace platform {

const std::optional<std::string>& ResourceFiles::find(std::string_view path) {
  if (const auto known = known_.find(path); known != known_.end()) return known->second;
  std::optional<std::string>& found = known_[std::string(path)];
  for (const std::filesystem::path& folder : folders_) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / path, ignored)) {
      found = (folder / path).string();
      break;
    }
  }
  return found;
}

}  // namespace platform
