#pragma once

#include <cstdint>

namespace quorin::preview {

// What a decode produces. Image, Pdf and Plugin all give pixels and share
// one set of per-window state (the image family).
enum class PreviewKind : std::uint16_t { Image = 0, Text = 1, Pdf = 2, Sheet = 3, Plugin = 4 };

constexpr bool is_image_family(PreviewKind kind) {
  return kind == PreviewKind::Image || kind == PreviewKind::Pdf || kind == PreviewKind::Plugin;
}

}  // namespace quorin::preview
