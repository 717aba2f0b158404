#include "fs/watch/listing_fingerprint.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "base/dir_closer.h"
#include "base/utf8.h"
#include "fs/locations/path_hash.h"

namespace quorin::fs {

namespace {

constexpr std::uint64_t kCountMix = 0x9E3779B97F4A7C15ULL;

// The folder flag as the listing gives it: a link counts as a folder when
// its target is one.
bool entry_is_folder(int folder_fd, const dirent& d) {
  if (d.d_type == DT_DIR) return true;
  if (d.d_type != DT_LNK && d.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  if (::fstatat(folder_fd, d.d_name, &st, 0) == 0) return S_ISDIR(st.st_mode);
  // A dangling link lists as a file; an unreadable entry keeps the read's type.
  return false;
}

}  // namespace

void ListingFingerprint::add(std::string_view name, bool is_folder) {
  bytes_.assign(name);
  bytes_.push_back(static_cast<char>(0xFF));
  bytes_.push_back(is_folder ? '\x01' : '\x00');
  sum_ += siphash13(bytes_);
  ++count_;
}

std::uint64_t ListingFingerprint::value() const { return sum_ ^ (count_ * kCountMix); }

std::optional<std::uint64_t> scan_folder_fingerprint(const std::string& folder, const HiddenRules& rules) {
  if (folder.find('\0') != std::string::npos) return std::nullopt;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::unique_ptr<DIR, base::DirCloser> dir(::fdopendir(fd));
  if (!dir) {
    ::close(fd);
    return std::nullopt;
  }
  ListingFingerprint print;
  while (const dirent* d = ::readdir(dir.get())) {
    const std::string_view file_name(d->d_name);
    if (file_name == "." || file_name == "..") continue;
    // Names are compared as the listing shows them; most are valid already.
    const bool valid = base::is_valid_utf8(file_name);
    const std::string repaired = valid ? std::string() : base::utf8_lossy(file_name);
    const std::string_view name = valid ? file_name : std::string_view(repaired);
    if (is_hidden(rules, name)) continue;
    print.add(name, entry_is_folder(::dirfd(dir.get()), *d));
  }
  return print.value();
}

}  // namespace quorin::fs
