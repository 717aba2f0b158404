/*
 * Computes the geometry of the Appearance page and finds the element under a point. Free functions
 * give single rectangles from the panel and the page's texts; `lay_out` gathers them into a
 * `Layout`, and `hit` reads that together with the drag and font list state. Row 0 is the font row
 * and slider k lies in row k + 1, a shift that recurs throughout. While the font list is open the
 * sliders have no geometry and the list's rows take the place of the page's rows.
 */
#include "ui/overlays/palette/pages/appearance/appearance_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {

namespace {

// Also the top of the font list's first row, so both views start at the same height.
constexpr float kAppearanceRowTop = 60;
constexpr float kAppearanceRowHeight = 40;
constexpr float kFontRowHeight = 28;

}  // namespace

Rect appearance_back_rect(const AppearancePage& page, const Rect& panel) {
  return {panel.x + 14, panel.y + 8, text::text_width(page.back) + 28, 36};
}

Rect appearance_row_rect(const Rect& panel, std::size_t row) {
  return {panel.x + 8, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(row), panel.width - 16, kAppearanceRowHeight};
}

Rect appearance_toggle_rect(const Rect& panel, std::size_t row) {
  // Ends 14 inside the row's right edge: in a panel 500 wide the toggle spans 444 to 478. The 11
  // centres a height of 18 in a row of 40.
  return {panel.x + 8 + (panel.width - 16) - 14 - 34, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(row) + 11,
          34, 18};
}

Rect appearance_reset_rect(const AppearancePage& page, const Rect& panel) {
  const float w = text::text_width(page.reset) + 20;
  // The ten rows end at 60 + 400 = 460, and the button starts 7 below that, at 467. The 400 is
  // written out, so a change of row count or row height has to be made here as well.
  return {panel.x + 8 + (panel.width - 16) - 14 - w, panel.y + 52 + 8 + 400 + 7, w, 26};
}

// One width for all sliders, so their label columns agree. It is at least 96 and grows with the
// longest row label.
float appearance_label_column(const AppearancePage& page) {
  float widest = 96;
  for (const text::TextLayout& l : page.row_labels) widest = std::max(widest, text::text_width(l));
  return widest;
}

std::optional<AppearanceSliderRow> appearance_slider_row(const AppearancePage& page, const Rect& panel,
                                                         AppearanceSliderKind kind) {
  if (page.font_list) return std::nullopt;
  const auto k = static_cast<std::size_t>(kind);
  // Value texts narrower than 52 are laid out as if 52 wide, so the track doesn't shift while a
  // short number changes.
  const float value_width = std::max(text::text_width(page.slider_values[k]), 52.0F);
  const SliderRowLayout layout =
      slider_row_layout(panel.x + 8, panel.width - 16, appearance_label_column(page), value_width);
  // The centre line of the slider's row: slider 1 is in row 2, which spans 140 to 180, so its
  // centre is at 160.
  return AppearanceSliderRow{layout, panel.y + kAppearanceRowTop + kAppearanceRowHeight * static_cast<float>(k + 1) + 20};
}

std::optional<Rect> appearance_slider_track(const AppearancePage& page, const Rect& panel,
                                            AppearanceSliderKind kind) {
  // A family with fewer than two weights leaves nothing to slide. Having no track also stops
  // presses, since `slider_row_hit` then reports the plain row and `appearance_slider_value_at`
  // gives none.
  if (kind == AppearanceSliderKind::font_weight && font_weight_step_count(kind) < 2) return std::nullopt;
  const std::optional<AppearanceSliderRow> row = appearance_slider_row(page, panel, kind);
  if (!row) return std::nullopt;
  return Rect{row->layout.track_x, row->centre_y - 2, row->layout.track_width, 4};
}

std::optional<float> appearance_slider_value_at(const AppearancePage& page, const Rect& panel,
                                                AppearanceSliderKind kind, float px) {
  const std::optional<Rect> track = appearance_slider_track(page, panel, kind);
  if (!track) return std::nullopt;
  // The fraction isn't limited here: on a track from 200 to 300, a pointer at 150 gives -0.5. The
  // minimum width of 1 avoids dividing by zero in a very narrow panel.
  return appearance_value_at_fraction(kind, (px - track->x) / std::max(track->width, 1.0F));
}

std::size_t font_list_visible_rows(const Rect& panel) {
  const float room = panel.height - 52 - 16;
  // Without this, a panel of 68 or less could turn a negative number into an unsigned count. A
  // panel 400 high has room for 332 / 28, so 11 whole rows.
  if (!(room > 0)) return 0;
  return static_cast<std::size_t>(std::floor(room / kFontRowHeight));
}

// `n` counts the rows on screen from the top, not the names in the list.
Rect font_list_row_rect(const Rect& panel, std::size_t n) {
  return {panel.x + 8, panel.y + kAppearanceRowTop + kFontRowHeight * static_cast<float>(n), panel.width - 16, kFontRowHeight};
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

SettingsElement font_list_hit(const Appearance::Layout& layout, float px, float py) {
  const Rect& p = layout.panel;
  if (py <= p.y + kPaletteHeaderHeight) {
    const auto [qx, qw] = palette_query_field_span(p);
    if (px >= qx && px <= qx + qw) return element(EK::QueryField);
    // Everything left of the query field goes back, not just the button's own rectangle.
    if (px < qx) return element(EK::AppearanceBack);
    return element(EK::Panel);
  }
  for (const Appearance::Layout::FontRow& row : layout.font_rows) {
    // The index is the place among the filtered names, scrolling included, which is what
    // `take_font_choice` expects.
    if (point_in_rect(row.rect, px, py)) return element(EK::FontListRow, row.index);
  }
  return element(EK::Panel);
}

// `row` must be a slider row, from 1 to the slider count, because `row - 1` indexes the tracks.
SettingsElement slider_row_hit(const Appearance::Layout& layout, std::size_t row, float px, float py) {
  const auto kind = static_cast<AppearanceSliderKind>(row - 1);
  const std::optional<Rect>& track = layout.tracks[row - 1];
  if (!track) return element(EK::AppearanceRow, row);
  const float centre = track->y + 2;
  // The knob is placed by the stored setting, not by the raw value of a drag.
  const float knob = track->x + track->width * appearance_slider_fraction(kind, appearance_slider_value(kind));
  // The knob's square reaches past the ends of the track, so a knob at either end can still be
  // grabbed by its outer half.
  const bool near_knob = std::abs(px - knob) <= 10.5F && std::abs(py - centre) <= 10.5F;
  const bool on_track = px >= track->x && px <= track->x + track->width && std::abs(py - centre) <= 10;
  if (near_knob || on_track) return element_a(EK::AppearanceSlider, static_cast<std::uint8_t>(kind));
  return element(EK::AppearanceRow, row);
}

}  // namespace

Appearance::Layout Appearance::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout;
  layout.panel = panel;
  layout.window_width = frame.window_width;
  layout.window_height = frame.window_height;
  layout.back = appearance_back_rect(page, panel);
  // The rows are filled in even with the font list open, so `hit` has to ask for the list before
  // it tests them.
  for (std::size_t row = 0; row < kAppearanceRowCount; ++row) layout.rows[row] = appearance_row_rect(panel, row);
  layout.subpixel_toggle = appearance_toggle_rect(panel, kSubpixelRow);
  layout.animations_toggle = appearance_toggle_rect(panel, kAnimationsRow);
  layout.reset = appearance_reset_rect(page, panel);
  for (std::size_t k = 0; k < kAppearanceSliderCount; ++k) {
    const auto kind = static_cast<AppearanceSliderKind>(k);
    layout.sliders[k] = appearance_slider_row(page, panel, kind);
    layout.tracks[k] = appearance_slider_track(page, panel, kind);
  }
  if (page.font_list) {
    const FontList& list = *page.font_list;
    const std::size_t rows = font_list_visible_rows(panel);
    // Stops at the panel's room or at the end of the names, whichever comes first: 11 rows from
    // position 20 of 25 names gives 5.
    for (std::size_t i = 0; i < rows && list.first_visible + i < list.filtered.size(); ++i) {
      layout.font_rows.push_back({list.first_visible + i, font_list_row_rect(panel, i)});
    }
  }
  return layout;
}

SettingsElement Appearance::hit(const State& page, const PaletteState&, const Layout& layout, float px, float py) {
  const Rect& p = layout.panel;
  if (!point_in_rect(p, px, py)) return element(EK::Outside);
  // A held slider keeps the pointer anywhere in the panel, so other elements don't light up or
  // answer when a drag strays over them.
  if (page.drag_kind < kAppearanceSliderCount) return element_a(EK::AppearanceSlider, page.drag_kind);
  if (py <= p.y + kPaletteHeaderHeight && in_palette_close_zone(p, px, py)) return element(EK::Close);
  if (page.font_list) return font_list_hit(layout, px, py);
  if (py <= p.y + kPaletteHeaderHeight) {
    return point_in_rect(layout.back, px, py) ? element(EK::AppearanceBack) : element(EK::Panel);
  }
  for (std::size_t row = 0; row < kAppearanceRowCount; ++row) {
    if (!point_in_rect(layout.rows[row], px, py)) continue;
    // Slider rows have their own test for knob and track. A switch row outside its toggle falls
    // through to the plain row.
    if (row >= 1 && row <= kAppearanceSliderCount) return slider_row_hit(layout, row, px, py);
    if (row == kSubpixelRow && point_in_rect(layout.subpixel_toggle, px, py)) {
      return element(EK::AppearanceSubpixelToggle);
    }
    if (row == kAnimationsRow && point_in_rect(layout.animations_toggle, px, py)) {
      return element(EK::AppearanceAnimationsToggle);
    }
    return element(EK::AppearanceRow, row);
  }
  if (point_in_rect(layout.reset, px, py)) return element(EK::AppearanceReset);
  return element(EK::Panel);
}

std::optional<ShownList> Appearance::list(const State& page, const PageFrame& frame) {
  if (!page.font_list) return std::nullopt;
  const FontList& list = *page.font_list;
  const std::size_t rows = font_list_visible_rows(frame.panel);
  // Filtering can leave fewer names than the scroll position. The limit keeps the subtraction
  // below from wrapping round.
  const std::size_t first = std::min(list.first_visible, list.filtered.size());
  return ShownList{list.filtered.size(), std::min(rows, list.filtered.size() - first), first};
}

void Appearance::wheel(State& page, const PageFrame&, std::size_t first) {
  if (page.font_list) page.font_list->first_visible = first;
}

std::size_t Appearance::max_first(const State& page, const PageFrame& frame) {
  const std::optional<ShownList> shown = list(page, frame);
  return shown && shown->total > shown->shown ? shown->total - shown->shown : 0;
}

}  // namespace quorin::ui::pages
