#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::fs {

// What a gzip member's header tells of the file it compressed.
struct GzipHeader {
  std::optional<std::string> name;  // the stored name's raw bytes
  std::uint32_t mtime = 0;          // 0: no time stored
};

// Reads the header at the start of the bytes; none when they are no gzip
// header or end inside it.
std::optional<GzipHeader> parse_gzip_header(std::string_view bytes);

}  // namespace quorin::fs
