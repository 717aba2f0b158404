/*
 * Makes a new file or folder by trying numbered names in turn and letting the creation call itself
 * decide whether a name is free. No separate existence check comes first; an EEXIST from the
 * system moves the loop to the next number.
 */
#include "ops/items/untitled_item.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorin::ops {

namespace {

// The last number tried after the plain base name.
constexpr int kLastUntitledNumber = 9998;

// 0 when the item was made, else the errno.
int create_one(const std::filesystem::path& path, bool as_folder) {
  if (as_folder) return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
  // O_EXCL together with O_CREAT makes open fail with EEXIST on whatever holds the name, even a
  // dangling link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

}  // namespace

std::string untitled_item_name(std::string_view base, int n) {
  if (n <= 1) return std::string(base);
  const std::size_t dot = base.rfind('.');
  // A leading dot is part of the stem: ".profile" becomes ".profile 2", while "a.tar.gz" becomes
  // "a.tar 2.gz".
  const bool split = dot != std::string_view::npos && dot != 0;
  const std::string_view stem = split ? base.substr(0, dot) : base;
  const std::string_view extension = split ? base.substr(dot) : std::string_view{};
  std::string name(stem);
  name += ' ';
  name += std::to_string(n);
  name += extension;
  return name;
}

std::expected<std::string, int> create_untitled_item(const std::filesystem::path& folder, std::string_view base,
                                                     bool as_folder) {
  for (int n = 1; n <= kLastUntitledNumber; ++n) {
    std::string name = untitled_item_name(base, n);
    const int error = create_one(folder / name, as_folder);
    if (error == 0) return name;
    // Another number would not cure errors such as a missing folder or a full disk, so they end
    // the search at once.
    if (error != EEXIST) return std::unexpected(error);
  }
  return std::unexpected(EEXIST);
}

}  // namespace quorin::ops
