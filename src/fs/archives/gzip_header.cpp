/*
 * Walks a gzip header front to back for the time and the stored name, and gives nothing once the
 * bytes fail the check or run out.
 */
#include "fs/archives/gzip_header.h"

namespace quorin::fs {
namespace {

constexpr std::uint8_t kExtra = 4;
constexpr std::uint8_t kName = 8;
constexpr std::uint8_t kComment = 16;

std::uint8_t byte_at(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

}  // namespace

std::optional<GzipHeader> parse_gzip_header(std::string_view bytes) {
  if (bytes.size() < 10 || byte_at(bytes, 0) != 0x1f || byte_at(bytes, 1) != 0x8b || byte_at(bytes, 2) != 8) {
    return std::nullopt;
  }
  const std::uint8_t flags = byte_at(bytes, 3);
  GzipHeader header;
  header.mtime = static_cast<std::uint32_t>(byte_at(bytes, 4)) | static_cast<std::uint32_t>(byte_at(bytes, 5)) << 8 |
                 static_cast<std::uint32_t>(byte_at(bytes, 6)) << 16 | static_cast<std::uint32_t>(byte_at(bytes, 7)) << 24;
  std::size_t at = 10;
  if (flags & kExtra) {
    if (bytes.size() < at + 2) return std::nullopt;
    // The two length bytes count only what follows them: a length of 5 read at 10 moves on to 17.
    // The next check catches a length that points past the end.
    at += 2 + (static_cast<std::size_t>(byte_at(bytes, at)) | static_cast<std::size_t>(byte_at(bytes, at + 1)) << 8);
    if (at > bytes.size()) return std::nullopt;
  }
  if (flags & kName) {
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) return std::nullopt;
    header.name = std::string(bytes.substr(at, end - at));
    at = end + 1;
  }
  // The comment is not kept; its closing NUL only proves that the header does not end inside it.
  if (flags & kComment) {
    if (bytes.find('\0', at) == std::string_view::npos) return std::nullopt;
  }
  return header;
}

}  // namespace quorin::fs
