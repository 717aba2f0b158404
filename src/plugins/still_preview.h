#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::plugins {

// One still picture (or one page) of a file, asked of its plug-in.
struct StillPreviewInput {
  std::string path{};
  std::optional<std::string> extension{};  // lower case; picks the plug-in
  std::uint32_t target_px = 256;  // the longest edge
  std::uint32_t page = 0;
};

// No pixels means it failed; `message` is the plug-in's own reason, cleaned
// for display, when it gave one.
struct StillPreview {
  std::optional<std::vector<std::uint8_t>> pixels{};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::optional<std::string> message{};
  std::optional<std::uint16_t> page_count{};
};

// Runs one still-preview session on the calling thread, at most 10 s on the
// plug-in clock. Time-outs, lost processes and unreadable frames count
// against the plug-in; its own "no content" and error answers do not.
StillPreview plugin_preview_decode(const StillPreviewInput& input);

}  // namespace quorin::plugins
