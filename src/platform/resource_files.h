// Finds shipped files. They do not change while the game runs, so each answer is remembered.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/string_map.h"

namespace platform {

class ResourceFiles {
 public:
  explicit ResourceFiles(std::vector<std::filesystem::path> folders)
      : folders_(std::move(folders)) {}

  const std::optional<std::string>& find(std::string_view path);

 private:
  std::vector<std::filesystem::path> folders_;
  StringMap<std::optional<std::string>> known_;
};

}  // namespace platform
