#pragma once

#include <cstdint>
#include <optional>

#include "fs/listing/icon_key.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "text/text_layout.h"

namespace quorin::ui {

// Where and how one icon-plus-name label is drawn: the 16-px icon at
// (x + 4, centred in the row), the name from x + 26 on the baseline at
// 0.75 of the row height, cut to `max_width` with the ellipsis.
struct ItemLabel {
  const fs::IconKey* icon = nullptr;  // none: no icon
  const gpu::WindowIcons* icons = nullptr;
  const text::TextLayout* name = nullptr;
  const text::TextLayout* ellipsis = nullptr;
  float x = 0;
  float y = 0;
  float row_height = 0;
  float max_width = 0;
  float fade = 1;
  gpu::Color colour{};
  std::uint16_t pixel_size = 14;
};

// The x offset of the name from the label's x.
inline constexpr float kItemLabelTextOffset = 26;

void draw_item_label(gpu::DrawList& list, const ItemLabel& label);

}  // namespace quorin::ui
