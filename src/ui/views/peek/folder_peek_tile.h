#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/peek/folder_peek_state.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// A folder drawn as a folder of rounded sheets whose front face shows a
// picture from inside it; while the pointer rests on it the pictures
// cross-fade and, with room around it, three of them fan out over the
// neighbouring items.

struct PeekTile {
  std::span<const std::string> children;  // paths of the pictures inside, may be empty
  FolderPeekState state;
  bool force_full = false;  // full-size pictures even without a fan
  Rect tile;                // x, y and the side as width
  float alpha = 1.0F;
  // The room the fan may take around the tile; infinite on both axes: no fan.
  float bound_width = 0.0F;
  float bound_height = 0.0F;
};

// The labels numbers are drawn with and the size of the text.
struct PeekDigits {
  const DigitLabels& digits;
  const text::TextLayout& slash;
  std::uint16_t glyph_size = 14;
  float font_size = 14.0F;
};

// The picture of one child: with `full` its full-size picture while that is
// ready, else its thumbnail.
std::optional<PreviewTexture> child_image(const PreviewLookup& lookup, bool full, std::string_view path);

// A texture filling `rect`, scaled to cover it and cut at its edges,
// centred, each side at least 1 px; nothing for an empty or unmeasurable
// rect.
void draw_cover_image(gpu::FrameLayers& layers, std::size_t layer, std::uint64_t key, std::uint32_t width,
                      std::uint32_t height, const Rect& rect, float alpha);

// One tile: its sheets and front into `layer`, its fan (cards, shadows,
// counter and position bar) into the pane overlay layer so that it lies
// over the neighbouring items.
void draw_folder_peek_tile(gpu::FrameLayers& layers, std::size_t layer, const PeekTile& tile,
                           const PreviewLookup& lookup, const PeekDigits& digits);

}  // namespace quorin::ui
