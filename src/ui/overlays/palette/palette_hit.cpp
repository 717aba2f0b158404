/*
 * Resolves a pointer position to one palette element and keeps the hovered element current. The
 * tests run from the topmost layer down and the first match wins: a scrollbar drag in progress,
 * the list's scrollbar, then either the open sub-page or the main view, where an open pop-up comes
 * before the panel. Rectangles come from the geometry functions, and a test that misses hands the
 * point on to the next one. The hit test leaves the state alone; the hover update writes it, and
 * the cursor reads what the last update stored.
 */
#include "ui/overlays/palette/palette_hit.h"

#include "ui/overlays/palette/pages/page_table.h"
#include <cmath>

#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr float kKnobReach = 10.5F;
constexpr float kTrackReach = 10;

bool in_header_band(const Rect& p, float py) { return in_subpage_header(p, py); }

// Right and bottom edges excluded.
bool point_in_rect_open_end(const Rect& r, float x, float y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

std::optional<SettingsElement> scrollbar_hit(const std::optional<PaletteScrollbar>& bar, float px, float py,
                                             EK thumb, EK track) {
  // No result, rather than an empty element, tells the caller to go on to the layer below. The
  // thumb needs a vertical test alone, since the track has already bounded px.
  if (!bar || !point_in_rect(bar->track, px, py)) return std::nullopt;
  const bool on_thumb = py >= bar->thumb.y && py <= bar->thumb.y + bar->thumb.height;
  return element(on_thumb ? thumb : track);
}

SettingsElement slider_hit(const PaletteState& state, std::uint32_t w, std::uint32_t h, ListSlider slider,
                           float px, float py) {
  const auto row = list_slider_row(state, w, h, slider);
  if (!row) return {};
  const float track_end = row->track.x + row->track.width;
  // With a track at 100, 200 wide, and a fraction of 0.25 the knob stands at 150 and is near for
  // px from 139.5 to 160.5.
  const float knob_x = row->track.x + row->track.width * list_slider_fraction(state, slider);
  const bool near_knob_x = std::abs(px - knob_x) <= kKnobReach;
  if (slider == ListSlider::ui_scale) {
    // The buttons are told apart by px alone, as the caller has already found the pointer inside
    // this row. The knob is tested before the track because it lies on it and would otherwise not
    // be reached.
    if (px >= row->minus.x && px <= row->minus.x + row->minus.width) return element(EK::ScaleMinus);
    if (px >= row->plus.x && px <= row->plus.x + row->plus.width) return element(EK::ScalePlus);
    if (near_knob_x && std::abs(py - row->centre_y) <= kKnobReach) return element(EK::ScaleKnob);
    if (px >= row->track.x && px <= track_end && std::abs(py - row->centre_y) <= kTrackReach) {
      return element(EK::ScaleTrack);
    }
    return {};
  }
  // The other sliders accept the row's full height. The 7 px margin also cuts the knob's reach at
  // the ends: at fraction 0 the knob starts 7 px left of the track, not 10.5.
  if (!(px >= row->track.x - 7 && px <= track_end + 7)) return {};
  switch (slider) {
    case ListSlider::icon_size: return element(near_knob_x ? EK::IconSizeKnob : EK::IconSizeTrack);
    case ListSlider::frame_rate: return element(near_knob_x ? EK::FrameRateKnob : EK::FrameRateTrack);
    case ListSlider::vram_budget:
    case ListSlider::text_budget:
      return element_a(near_knob_x ? EK::BudgetKnob : EK::BudgetTrack, slider == ListSlider::vram_budget ? 0 : 1);
    case ListSlider::ui_scale: break;
  }
  return {};
}

// A row of the main list under the pointer, by what its entry holds.
SettingsElement list_row_hit(const PaletteState& state, std::uint32_t w, std::uint32_t h, std::size_t position,
                             float px, float py) {
  if (is_header_row(state, position)) return element(EK::Panel);
  if (state.path_mode) return element(EK::ListRow, position);
  const PaletteEntry* e = row_entry(state, position);
  if (e == nullptr) return element(EK::ListRow, position);
  const SettingsKey key{e->id, e->extra};
  if (e->id != kCommandEntryId) {
    if (const auto slider = list_slider_of(e->id)) {
      const SettingsElement hit = slider_hit(state, w, h, *slider, px, py);
      // A miss beside the slider falls through, so the rest of the row can still resolve to a
      // link, a switch or the row itself.
      if (hit.kind != EK::None) return hit;
    }
    for (const Rect& link : description_link_rects(state, w, h, key)) {
      if (point_in_rect_open_end(link, px, py)) return {EK::DescriptionLink, key.id, key.extra, 0, 0};
    }
    if (const auto switch_element = entry_switch_element(key)) {
      const auto toggle = entry_toggle_rect(state, w, h, key);
      if (toggle && point_in_rect(*toggle, px, py)) return *switch_element;
    }
  }
  return element(EK::ListRow, position);
}

SettingsElement main_view_hit(const PaletteState& state, std::uint32_t w, std::uint32_t h, const Rect& p, float px,
                              float py) {
  // While a choice pop-up is open nothing beneath it can be hit: a point off its items counts as
  // outside, even over the panel.
  if (state.choice.kind != kNoChoicePopup) {
    const PopupPlacement placed = choice_popup_rect(state, state.choice.kind, w, h, p);
    const auto item = choice_popup_item_at(state.choice.option_count, state.choice.first_visible, px, py, placed.rect);
    if (item) return element_a(EK::ChoiceItem, state.choice.kind, *item);
    return element_a(EK::ChoiceOutside, state.choice.kind);
  }
  if (!point_in_rect(p, px, py)) return element(EK::Outside);
  // A dragged slider keeps the pointer over the whole panel, though not beyond it, since the
  // outside test comes first.
  if (state.ui_scale_dragging) return element(EK::ScaleTrack);
  if (state.icon_size_drag) return element(EK::IconSizeTrack);
  if (state.frame_rate_drag) return element(EK::FrameRateTrack);
  if (state.budget_drag) return element_a(EK::BudgetTrack, state.budget_drag->first);
  if (const auto header = palette_header_hit(state, px, py, p)) return element(*header);

  // The rail claims its whole column below the header, so a point between its rows ends as plain
  // panel and is not tried against the list.
  if (state.initialised && rail_shown(state) && px < p.x + rail_width(state)) {
    if (const auto bar = scrollbar_hit(rail_scrollbar_rect(state, w, h), px, py, EK::RailThumb, EK::RailTrack)) {
      return *bar;
    }
    const auto [first, end] = rail_visible_range(state, w, h);
    for (std::size_t j = first; j < end; ++j) {
      const Rect row = rail_row_rect(state, p, j, first);
      if (point_in_rect(row, px, py)) return element(EK::CategoryRow, j);
    }
    const auto link = update_link_rect(state, w, h, p.x, p.y);
    if (link && point_in_rect(*link, px, py)) return element(EK::UpdateLink);
    return element(EK::Panel);
  }

  const std::size_t visible = palette_visible_rows(state, w, h);
  for (std::size_t i = 0; i < visible; ++i) {
    const auto row = palette_row_rect(state, i, p);
    if (!row) break;
    if (point_in_rect(*row, px, py)) {
      // The loop counts from the top shown row, while entries are looked up by list position:
      // first_visible 5 and i 2 give position 7.
      return list_row_hit(state, w, h, static_cast<std::size_t>(state.first_visible) + i, px, py);
    }
  }
  return element(EK::Panel);
}

}  // namespace

bool in_palette_close_zone(const Rect& p, float px, float py) { return in_subpage_close_zone(p, px, py); }

bool point_in_rect(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

std::optional<ElementKind> palette_header_hit(const PaletteState& state, float px, float py, const Rect& p) {
  if (!in_header_band(p, py)) return std::nullopt;
  if (in_palette_close_zone(p, px, py)) return EK::Close;
  const auto [query_x, query_width] = palette_query_field_span(p);
  if (px >= query_x && px <= query_x + query_width) return EK::QueryField;
  if (state.path_mode) return EK::Panel;
  if (px < query_x) return any_sub_page_open(state) ? EK::HeaderBack : EK::Panel;
  return EK::Panel;
}

SettingsElement palette_hit_test(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                                 float px, float py) {
  if (!state.shown) return {};
  // A scrollbar drag owns the pointer wherever it goes, even off the panel; 0 stands for the
  // list's bar and 1 for the rail's.
  if (state.scrollbar_drag.which == 0) return element(EK::ListThumb);
  if (state.scrollbar_drag.which == 1) return element(EK::RailThumb);
  if (state.choice.kind == kNoChoicePopup) {
    const auto bar = list_scrollbar_rect(state, window_width, window_height);
    if (const auto hit = scrollbar_hit(bar, px, py, EK::ListThumb, EK::ListTrack)) return *hit;
  }
  const Rect panel = palette_rect(state, window_width, window_height);
  if (any_sub_page_open(state)) return page_hit(state, {panel, window_width, window_height}, px, py);
  return main_view_hit(state, window_width, window_height, panel, px, py);
}

bool update_palette_hover(PaletteState& state, std::uint32_t window_width, std::uint32_t window_height, float px,
                          float py) {
  const SettingsElement hit = palette_hit_test(state, window_width, window_height, px, py);
  bool changed = false;
  if (hit.kind == EK::ChoiceItem && state.choice.kind != kNoChoicePopup && state.choice.highlighted != hit.index) {
    state.choice.highlighted = hit.index;
    changed = true;
  }
  if (hit.kind == EK::SchemeBaseItem && state.scheme_base_open && state.scheme_base_highlight != hit.index) {
    state.scheme_base_highlight = hit.index;
    changed = true;
  }
  // The |= evaluates page_hover even when something has changed already; a short-circuiting ||
  // would skip the page's own hover update.
  changed |= page_hover(state, hit);
  // Kinds without hover are stored as the same empty element, so moving between two of them
  // changes nothing here.
  const SettingsElement stored = element_shows_hover(hit.kind) ? hit : SettingsElement{};
  if (!settings_element_eq(state.hovered, stored)) {
    state.hovered = stored;
    changed = true;
  }
  return changed;
}

PaletteCursor palette_cursor(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                             float px, float py) {
  if (palette_hit_test(state, window_width, window_height, px, py).kind == EK::QueryField) return PaletteCursor::text;
  // This relies on update_palette_hover having run for the same point; only the query field is
  // tested afresh.
  return element_cursor(state.hovered.kind);
}

}  // namespace quorin::ui
