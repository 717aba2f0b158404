/*
 * Unpacks raw deflate data in memory, and writes a page of bytes to a new file whose path the
 * caller gets back. The two functions do not call each other. Both give all or nothing: a stream
 * that does not reach its end yields none, and a file whose writing fails is unlinked.
 */
#include "ui/overlays/palette/notices_document.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace quorin::ui {

std::optional<std::vector<std::uint8_t>> inflate_raw(std::span<const std::uint8_t> deflated) {
  z_stream stream{};
  // Negative window bits tell zlib to expect raw deflate data, without a zlib header or checksum,
  // with a window of up to 32 KB.
  if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint8_t buffer[16384];
  stream.next_in = const_cast<Bytef*>(deflated.data());
  stream.avail_in = static_cast<uInt>(deflated.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    // Input used up with output space to spare and no end of stream means the data was cut short.
    // A full buffer may hide pending output, so that case goes round again.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

std::expected<std::filesystem::path, std::string> write_notices_document(
    std::span<const std::uint8_t> page, const std::optional<std::filesystem::path>& runtime_dir,
    const std::optional<std::filesystem::path>& data_dir) {
  std::optional<std::filesystem::path> folder;
  if (runtime_dir && runtime_dir->is_absolute()) {
    folder = runtime_dir;
  } else if (data_dir) {
    folder = data_dir;
  }
  if (!folder) return std::unexpected("no private folder");
  // mkstemps makes a new file (O_EXCL, mode 0600) under a random name, so a
  // link or file planted beforehand is never followed or overwritten.
  std::string name = (*folder / "quorin-third-party-notices-XXXXXX.html").string();
  // The 5 is the length of ".html", which mkstemps leaves in place while it writes the random part
  // into name.
  const int fd = mkstemps(name.data(), 5);
  if (fd < 0) return std::unexpected(std::strerror(errno));
  std::size_t written = 0;
  while (written < page.size()) {
    const ssize_t n = ::write(fd, page.data() + written, page.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Copied before the cleanup calls, which may change errno.
      const std::string error = std::strerror(errno);
      ::close(fd);
      ::unlink(name.c_str());
      return std::unexpected(error);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    ::unlink(name.c_str());
    return std::unexpected(std::strerror(errno));
  }
  return std::filesystem::path(name);
}

}  // namespace quorin::ui
