// A folder that lasts as long as the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hollowmere {

class TempDir {
 public:
  TempDir() {
    std::string name = (std::filesystem::temp_directory_path() / "hollowmere-XXXXXX").string();
    // mkdtemp writes the unique ending over the six X's, so the name is final only after the call.
    if (mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
  }
  // A copy's destructor would delete the folder under the other object.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace hollowmere
