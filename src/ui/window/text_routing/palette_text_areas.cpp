/*
 * Finds where the input method's candidates go for whichever palette field has the typing, by
 * picking that field's box and handing it to the matching area helper with the caret.
 */
#include "ui/window/text_routing/palette_text_areas.h"

#include "ui/kit/text_input/ime_area.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

std::optional<Rect> palette_text_area(const PaletteState& palette, float caret, std::uint32_t window_w,
                                      std::uint32_t window_h) {
  if (!palette.shown) return std::nullopt;
  // Checked first because an open folder_field takes the typing ahead of the query, as in
  // WindowTextOwners::window_field.
  if (palette.folder_field) {
    const std::optional<Rect> box = custom_folder_input_rect(palette, window_w, window_h);
    if (!box) return std::nullopt;
    return inset_field_ime_area(*box, 0.0F, caret);
  }
  const Rect panel = palette_rect(palette, window_w, window_h);
  const auto [query_x, query_width] = palette_query_field_span(panel);
  return palette_query_ime_area(subpage_input_rect(palette, panel), CaretSpan{query_x, query_width}, panel.y, caret);
}

}  // namespace quorin::ui
