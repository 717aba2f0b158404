/*
 * Names, fetches and tidies up package downloads in the plug-in folder. The transfer works through
 * two callbacks: the head callback decides between resuming and starting over and opens the file,
 * and the body callback then checks the size, writes and reports progress. Both share the
 * function's local variables, which the code after the transfer reads to decide whether the file
 * stays.
 */
#include "plugins/plugin_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace quorin::plugins {

namespace {

constexpr std::string_view kDownloadSuffix = ".download.zip";

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

// write may take only part of the data, so it goes on with the rest until nothing is left; an
// interrupted call is repeated.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string download_file_name(std::string_view id, std::string_view version) {
  // Cut by characters, so a multi-byte character is replaced as a whole.
  std::string v;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < version.size() && chars < 32; ++chars) {
    const auto lead = static_cast<unsigned char>(version[i]);
    // The lead byte gives the character's length in UTF-8, so a two-byte letter becomes one "_"
    // and counts once towards the 32.
    const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    v += is_name_char(version[i]) ? version[i] : '_';
    i += len;
  }
  // Turns "1..2" into "1_2". Each replacement shortens the string, so the loop ends.
  for (std::size_t at = v.find(".."); at != std::string::npos; at = v.find("..")) v.replace(at, 2, "_");
  return std::string(id) + "-" + v + std::string(kDownloadSuffix);
}

void remove_stale_downloads(const std::filesystem::path& plugins_dir, std::string_view id, std::string_view keep,
                            const std::vector<std::string>& known_ids) {
  const std::string prefix = std::string(id) + "-";
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (const auto& item : std::filesystem::directory_iterator(plugins_dir, ec)) {
    const std::string name = item.path().filename().string();
    if (name == keep || !name.starts_with(prefix) || !name.ends_with(kDownloadSuffix)) continue;
    // With id "a" and known id "a-b", the file "a-b-1.0.download.zip" matches the prefix "a-" but
    // is spared here.
    const bool longer_id_owns = std::any_of(known_ids.begin(), known_ids.end(), [&](const std::string& other) {
      return other.size() > id.size() && other.starts_with(prefix) && name.starts_with(other + "-");
    });
    if (!longer_id_owns) stale.push_back(item.path());
  }
  // Deleted after the scan, so the folder does not change while it is being iterated.
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

bool download_with_resume(const net::HttpAgent& agent, std::string_view url, const std::filesystem::path& file,
                          std::optional<std::uint64_t> resume_from,
                          const std::function<void(std::uint8_t)>& progress) {
  std::uint64_t offset = 0;
  std::optional<std::uint64_t> expected;
  std::uint64_t received = 0;
  std::uint64_t allowed = 0;
  int fd = -1;
  bool write_failed = false;
  bool too_large = false;
  std::optional<std::uint8_t> shown;

  net::HttpRequest request;
  request.range_from = resume_from;
  request.on_head = [&](const net::HttpResponse& head) {
    if (head.status < 200 || head.status >= 300) return false;
    // A 200 answer to a range request carries the whole file, so the old part is truncated and the
    // offset goes back to 0.
    const bool resuming = resume_from.has_value() && head.status == 206;
    offset = resuming ? *resume_from : 0;
    // Resuming appends at the file's end, so `resume_from` must equal its present length. Without
    // O_CREAT a missing file fails instead of starting with a gap.
    fd = resuming ? ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW)
                  : ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      write_failed = true;
      return false;
    }
    // The length of a 206 answer covers only the remaining part: offset 400 and length 600 give
    // 1000.
    if (head.content_length) expected = offset + *head.content_length;
    // A file that reaches the cap is too large, so one byte less may come.
    allowed = (kMaxPackageDownload - 1) - std::min(offset, kMaxPackageDownload - 1);
    return true;
  };
  const auto response = agent.get_to(
      url,
      [&](std::string_view piece) {
        // `received` never exceeds `allowed`, so the subtraction cannot wrap. The piece is refused
        // before any of it is written.
        if (piece.size() > allowed - received) {
          too_large = true;
          return false;
        }
        if (!write_all(fd, piece)) {
          write_failed = true;
          return false;
        }
        received += piece.size();
        if (expected && *expected > 0 && progress) {
          const auto percent = static_cast<std::uint8_t>(std::min<std::uint64_t>(100, (offset + received) * 100 / *expected));
          // `shown` starts empty, so the first percentage is reported even when it is 0; repeats
          // are dropped.
          if (shown != percent) {
            shown = percent;
            progress(percent);
          }
        }
        return true;
      },
      request);
  const FileHandle handle(fd);
  const bool ok = response && response->status >= 200 && response->status < 300 && !write_failed;
  // An oversized or empty file is of no use for a later resume, unlike one cut short by a
  // transport or write error.
  if (too_large || (ok && offset + received == 0)) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
  }
  return ok;
}

}  // namespace quorin::plugins
