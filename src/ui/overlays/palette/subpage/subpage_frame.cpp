/*
 * Places, hit-tests and paints the input line under a sub-page's header. The page table decides
 * through page_input whether the open page has one; without it there is no rectangle, so nothing
 * is hit or drawn.
 */
#include "ui/overlays/palette/subpage/subpage_frame.h"

#include <algorithm>

#include "i18n/text_lookup.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

constexpr float kHeader = 52;
constexpr float kInputExtra = 38;

}  // namespace

std::optional<SubpageInput> subpage_input(const PaletteState& state) { return page_input(state); }

// Content starts 98 px below the panel's top: 52 for the header, 8 of gap and 38 for the input.
float input_page_content_top(float panel_y) { return panel_y + kHeader + 8 + kInputExtra; }

std::optional<Rect> subpage_input_rect(const PaletteState& state, const Rect& panel) {
  if (!subpage_input(state)) return std::nullopt;
  return Rect{panel.x + 14, panel.y + kHeader + 4, std::max(panel.width - 28, 0.0F), 30};
}

bool subpage_input_hit(const PaletteState& state, const Rect& panel, float x, float y) {
  const std::optional<Rect> r = subpage_input_rect(state, panel);
  // All four edges count as inside.
  return r && x >= r->x && x <= r->x + r->width && y >= r->y && y <= r->y + r->height;
}

void draw_subpage_input(const PalettePainter& painter, const PaletteState& state, const Rect& panel,
                        const text::TextLayout* placeholder, bool focused) {
  const std::optional<Rect> box = subpage_input_rect(state, panel);
  if (!box) return;
  const float middle = box->y + box->height / 2;
  painter.draw_pill_field(*box);
  painter.draw_magnifier(painter.colors.text_muted, painter.colors.panel_bg, box->x + 14, middle);
  // A page that filters by its own line shows that line, even while the
  // query holds the text of a row being edited.
  const text::TextField& field = page_types_into_filter(state) ? state.filter_field : state.query;
  // The field loses its focused look while a row's text is being edited, since typing goes there.
  // The 36 px taken off are 28 for the magnifier side and 8 at the right.
  painter.draw_query_field(field, placeholder, box->x + 28, std::max(box->width - 36, 0.0F), middle,
                           focused && !page_text_edit_open(state));
}

}  // namespace quorin::ui
