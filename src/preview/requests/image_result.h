#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::preview {

// What an image-family decode (pictures, covers, PDF and plug-in pages)
// sends back. No pixels means the decode failed.
struct ImagePreviewResult {
  std::string path{};
  // RGBA, 8 bits a channel, straight alpha, rows top to bottom without
  // padding: width × height × 4 bytes.
  std::optional<std::vector<std::uint8_t>> pixels{};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::optional<std::string> message{};  // why it failed; only plug-ins say
  std::uint64_t key = 0;
  std::optional<std::uint16_t> page_count{};
  bool locked = false;  // an encrypted PDF without an accepted password
};

}  // namespace quorin::preview
