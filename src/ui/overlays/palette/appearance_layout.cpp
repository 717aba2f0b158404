/*
 * Places the parts of the Appearance page inside the palette panel and maps a pointer position
 * back to the part under it. The hit tests use the same rect functions that give out the geometry,
 * so moving a part moves its hit area too. Slider geometry is built in steps: label column, row
 * layout, track, then the value at a pointer x. While the font list is open, its rows take the
 * place of the settings rows and the sliders have no geometry.
 */
#include "ui/overlays/palette/appearance_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// This is the 52 plus 8 that appearance_reset_rect writes out as numbers, and
// font_list_visible_rows also counts from 52, so change them together.
constexpr float kAppearanceRowTop = 60;
constexpr float kAppearanceRowHeight = 40;
constexpr float kFontRowHeight = 28;

SettingsElement slider_element(AppearanceSliderKind kind) {
  return element_a(EK::AppearanceSlider, static_cast<std::uint8_t>(kind));
}

SettingsElement font_list_hit(const AppearancePage& page, const Rect& p, float px,
                              float py) {
  if (py <= p.y + kPaletteHeaderHeight) {
    // Left of the query field goes back, and right of it is plain panel. The close zone was
    // already tested by appearance_hit_test.
    const auto [qx, qw] = palette_query_field_span(p);
    if (px >= qx && px <= qx + qw) return element(EK::QueryField);
    if (px < qx) return element(EK::AppearanceBack);
    return element(EK::Panel);
  }
  const FontList& list = *page.font_list;
  const std::size_t rows = font_list_visible_rows(p);
  for (std::size_t i = 0; i < rows; ++i) {
    // Screen row i shows filtered entry first_visible + i, and the element carries that index into
    // the filtered list, not the screen row.
    const std::size_t at = list.first_visible + i;
    if (at >= list.filtered.size()) break;
    if (point_in_rect(font_list_row_rect(p, i), px, py)) return element(EK::FontListRow, at);
  }
  return element(EK::Panel);
}

SettingsElement slider_row_hit(const AppearancePage& page, const Rect& p, std::size_t row, float px, float py) {
  // Row 0 has no slider, so row 1 is kind 0. appearance_slider_row adds the 1 back when it places
  // the row.
  const auto kind = static_cast<AppearanceSliderKind>(row - 1);
  const std::optional<Rect> track = appearance_slider_track(page, p, kind);
  if (!track) return element(EK::AppearanceRow, row);
  const float centre = track->y + 2;
  const float knob = track->x + track->width * appearance_slider_fraction(kind, appearance_slider_value(kind));
  // The knob's zone reaches past the ends of the track: with the knob at the left end, a press 8
  // px left of the track still takes the slider.
  const bool near_knob = std::abs(px - knob) <= 10.5F && std::abs(py - centre) <= 10.5F;
  const bool on_track = px >= track->x && px <= track->x + track->width && std::abs(py - centre) <= 10;
  if (near_knob || on_track) return slider_element(kind);
  return element(EK::AppearanceRow, row);
}

}  // namespace

Rect appearance_back_rect(const AppearancePage& page, const Rect& panel) {
  return {panel.x + 14, panel.y + 8, text::text_width(page.back) + 28, 36};
}

Rect appearance_row_rect(const Rect& panel, std::size_t row) {
  return {panel.x + 8, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(row), panel.width - 16, kAppearanceRowHeight};
}

Rect appearance_toggle_rect(const Rect& panel, std::size_t row) {
  // The switch is 34 by 18 and ends 14 px before the row's right edge. The 11 centres it in a 40
  // px row: (40 - 18) / 2.
  return {panel.x + 8 + (panel.width - 16) - 14 - 34, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(row) + 11,
          34, 18};
}

Rect appearance_reset_rect(const AppearancePage& page, const Rect& panel) {
  const float w = text::text_width(page.reset) + 20;
  // Ten rows of 40 end 460 px below the panel's top, and the button starts 7 px under them, at
  // 467.
  return {panel.x + 8 + (panel.width - 16) - 14 - w, panel.y + 52 + 8 + 400 + 7, w, 26};
}

float appearance_label_column(const AppearancePage& page) {
  // Every row label counts, not just the sliders', so all slider rows get the same label column
  // and longer labels widen it for all of them.
  float widest = 96;
  for (const text::TextLayout& l : page.row_labels) widest = std::max(widest, text::text_width(l));
  return widest;
}

std::optional<AppearanceSliderRow> appearance_slider_row(const AppearancePage& page, const Rect& panel,
                                                         AppearanceSliderKind kind) {
  if (page.font_list) return std::nullopt;
  const auto k = static_cast<std::size_t>(kind);
  const float value_width = std::max(text::text_width(page.slider_values[k]), 52.0F);
  const SliderRowLayout layout =
      slider_row_layout(panel.x + 8, panel.width - 16, appearance_label_column(page), value_width);
  // Kind 2 lies in row 3, so its centre is 60 + 40 * 3 + 20 = 200 px below the panel's top.
  return AppearanceSliderRow{layout, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(k + 1) + 20};
}

std::optional<Rect> appearance_slider_track(const AppearancePage& page, const Rect& panel,
                                            AppearanceSliderKind kind) {
  // With fewer than two weights there is nothing to slide between. Without a track, slider_row_hit
  // reports a plain row and appearance_slider_value_at gives no value.
  if (kind == AppearanceSliderKind::font_weight && font_weight_step_count(kind) < 2) return std::nullopt;
  const std::optional<AppearanceSliderRow> row = appearance_slider_row(page, panel, kind);
  if (!row) return std::nullopt;
  return Rect{row->layout.track_x, row->centre_y - 2, row->layout.track_width, 4};
}

std::optional<float> appearance_slider_value_at(const AppearancePage& page, const Rect& panel,
                                                AppearanceSliderKind kind, float px) {
  const std::optional<Rect> track = appearance_slider_track(page, panel, kind);
  if (!track) return std::nullopt;
  // The fraction is passed on unclamped: 50 px left of a 200 px track gives -0.25. The minimum
  // width of 1 avoids dividing by zero.
  return appearance_value_at_fraction(kind, (px - track->x) / std::max(track->width, 1.0F));
}

std::size_t font_list_visible_rows(const Rect& panel) {
  const float room = panel.height - 52 - 16;
  // The negated test also catches NaN. Converting a NaN or a negative row count to size_t would be
  // undefined.
  if (!(room > 0)) return 0;
  // A panel 400 px high leaves 332, which holds 11 whole rows of 28.
  return static_cast<std::size_t>(std::floor(room / kFontRowHeight));
}

Rect font_list_row_rect(const Rect& panel, std::size_t n) {
  return {panel.x + 8, panel.y + kAppearanceRowTop + kFontRowHeight * static_cast<float>(n), panel.width - 16, kFontRowHeight};
}

SettingsElement appearance_hit_test(const PaletteState& state, const Rect& p, std::uint32_t, std::uint32_t, float px,
                                    float py) {
  // The state's current page must be the Appearance page, as the pointer is not checked here.
  const AppearancePage& page = *state.page<AppearancePage>();
  if (!point_in_rect(p, px, py)) return element(EK::Outside);
  // A slider being dragged claims every point inside the panel, so the drag goes on when the
  // pointer strays onto other rows. A drag_kind of kAppearanceSliderCount or more means no drag.
  if (page.drag_kind < kAppearanceSliderCount) return element_a(EK::AppearanceSlider, page.drag_kind);
  if (py <= p.y + kPaletteHeaderHeight && in_palette_close_zone(p, px, py)) return element(EK::Close);
  if (page.font_list) return font_list_hit(page, p, px, py);
  if (py <= p.y + kPaletteHeaderHeight) {
    return point_in_rect(appearance_back_rect(page, p), px, py) ? element(EK::AppearanceBack) : element(EK::Panel);
  }
  for (std::size_t row = 0; row < kAppearanceRowCount; ++row) {
    if (!point_in_rect(appearance_row_rect(p, row), px, py)) continue;
    if (row >= 1 && row <= kAppearanceSliderCount) return slider_row_hit(page, p, row, px, py);
    if (row == kSubpixelRow && point_in_rect(appearance_toggle_rect(p, row), px, py)) {
      return element(EK::AppearanceSubpixelToggle);
    }
    if (row == kAnimationsRow && point_in_rect(appearance_toggle_rect(p, row), px, py)) {
      return element(EK::AppearanceAnimationsToggle);
    }
    return element(EK::AppearanceRow, row);
  }
  if (point_in_rect(appearance_reset_rect(page, p), px, py)) return element(EK::AppearanceReset);
  return element(EK::Panel);
}

std::optional<ShownList> appearance_list_info(const PaletteState& state, const Rect& panel, std::uint32_t,
                                              std::uint32_t) {
  if (!state.page<AppearancePage>() || !state.page<AppearancePage>()->font_list) return std::nullopt;
  const FontList& list = *state.page<AppearancePage>()->font_list;
  const std::size_t rows = font_list_visible_rows(panel);
  // first_visible may lie past the end after the filter shortens the list. Clamping it keeps the
  // unsigned subtraction below from wrapping: 20 entries from 15 on show at most 5.
  const std::size_t first = std::min(list.first_visible, list.filtered.size());
  return ShownList{list.filtered.size(), std::min(rows, list.filtered.size() - first), first};
}

void set_font_list_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<AppearancePage>() || !state.page<AppearancePage>()->font_list) return;
  // Stored without a range check; font_list_hit and appearance_list_info cope with a value past
  // the end.
  state.page<AppearancePage>()->font_list->first_visible = first;
}

}  // namespace quorin::ui
