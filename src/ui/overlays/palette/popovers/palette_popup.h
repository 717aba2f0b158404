#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "gpu/draw_list.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/popovers/popup_placement.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The choice pop-up of a kind under its owning row.
PopupPlacement choice_popup_rect(const PaletteState& state, std::uint8_t kind, std::uint32_t window_width,
                                 std::uint32_t window_height, const Rect& panel);

// The options the open pop-up shows; 0 when none is open.
std::size_t choice_popup_visible(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
std::size_t choice_popup_max_scroll(const PaletteState& state, std::uint32_t window_width,
                                    std::uint32_t window_height);
// Scrolls the open pop-up so its highlighted option shows.
void choice_popup_follow(PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
// The option under a point of a list rectangle, never at or past the count.
std::optional<std::size_t> choice_popup_item_at(std::size_t option_count, std::size_t first_visible, float px,
                                                float py, const Rect& list);

// The widest of a kind's option labels as shaped for the pop-up.
float widest_choice_label(text::FontContext& fonts, std::uint8_t kind, const ChoiceContext& context);

enum class PopupOpening : std::uint8_t { downward, upward, open };

struct ChoicePopupPaint {
  Rect list;
  float y_offset = 0;  // the panel's slide
  float progress = 1;  // opening, 0-1
  PopupOpening opening = PopupOpening::open;
  std::size_t first_visible = 0;
  std::optional<std::size_t> highlighted;
  std::optional<std::size_t> current;
  bool mark_current = true;
  bool colour_mark = true;
  float alpha = 1;
  std::uint16_t pixel_size = 14;
};
// Paints one pop-up list: its frame (scaled while it opens), scrollbar,
// highlight, the current option's mark and the labels.
void draw_choice_popup(gpu::DrawList& list, std::span<const text::TextLayout> labels, std::size_t option_count,
                       const ChoicePopupPaint& paint);

}  // namespace quorin::ui
