#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorin::testing {

// A fresh folder under the system temp folder, removed with everything in it
// when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file (parents created) and returns its path.
  std::filesystem::path write(std::string_view relative, std::string_view content) const;
  std::filesystem::path mkdir(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& file);
// Whether the file exists and holds the text.
bool file_has(const std::filesystem::path& file, std::string_view text);

}  // namespace quorin::testing
