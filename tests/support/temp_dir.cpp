/*
 * Gives tests a temporary folder of their own and small helpers to fill it and read files back.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace quorin::testing {

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `tmpl` holds the
  // real name afterwards.
  std::string tmpl = (std::filesystem::temp_directory_path() / "quorin-test-XXXXXX").string();
  char* made = ::mkdtemp(tmpl.data());
  if (made == nullptr) ADD_FAILURE() << "mkdtemp failed";
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken rights away from the folder, which would stop its removal. The
  // error_code forms keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::write(std::string_view relative, std::string_view content) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << content;
  return file;
}

std::filesystem::path TempDir::mkdir(std::string_view relative) const {
  const auto dir = path_ / relative;
  std::filesystem::create_directories(dir);
  return dir;
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool file_has(const std::filesystem::path& file, std::string_view text) {
  // The exists check makes a missing file false even for an empty text.
  return std::filesystem::exists(file) && read_file(file).find(text) != std::string::npos;
}

}  // namespace quorin::testing
