/*
 * Paints the settings palette and its choice pop-up into a draw list. draw_palette works out fade
 * and slide from the open position, lays down backdrop and panel, and passes a Frame to draw_view,
 * which paints either a page or the root view of header, rail and list. Each settings row goes
 * through draw_entry_row and draw_widget, which choose the control by the entry's id and kind.
 * Rects found from the window size are at rest and must be moved by Frame::offset, while those
 * found from Frame::panel already include it.
 */
#include "ui/overlays/palette/paint/palette_paint.h"

#include "ui/overlays/palette/pages/page_table.h"
#include <algorithm>
#include <array>
#include <cmath>

#include "base/app_version.h"
#include "fs/listing/icon_key.h"
#include "store/settings/display_scale.h"
#include "store/settings/view_levels.h"
#include "ui/kit/paint/item_label_paint.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Black at 140 of 255, about 0.55, before the palette's own fade.
constexpr gpu::Color kBackdrop = gpu::Color::from_bytes(0, 0, 0, 0x8C);
// Kept in rising order: ui_scale_buttons_enabled takes the first and last entries as the ends of
// the range.
constexpr std::array<float, 6> kPresetScales = {0.75F, 1.0F, 1.25F, 1.5F, 1.75F, 2.0F};

// One frame of painting: the state, the painter and the panel as drawn
// (moved by the slide).
struct Frame {
  // The first three members are references, so a Frame is valid only while draw_palette's locals
  // are alive.
  const PaletteState& state;
  const PalettePainter& p;
  const PalettePaintContext& context;
  std::uint32_t width;
  std::uint32_t height;
  // Already includes offset; subtract it to get the resting panel, as draw_palette_rail does.
  Rect panel;
  // Runs from -12 up to 0 as the palette opens. Add it once to rects at rest and not to those made
  // from panel.
  float offset;
};

Rect palette_moved(Rect r, float dy) {
  r.y += dy;
  return r;
}

bool palette_hovered(const PaletteState& s, const SettingsElement& e) { return settings_element_eq(s.hovered, e); }

// The rows' column: right of the rail while it shows.
Rect first_row_rect(const PaletteState& state, const Rect& panel) {
  const bool rail = state.initialised && rail_shown(state);
  const float rail_room = rail ? rail_width(state) : 0;
  // The column loses 8 on each side and the rail's width: a panel 600 wide with a rail of 150
  // leaves 434. The width is held at 0 for very narrow panels.
  return {panel.x + 8 + rail_room, panel.y + kPaletteListTop, std::max(panel.width - 16 - rail_room, 0.0F), 40};
}

void draw_root_header(const Frame& f) {
  const PaletteState& s = f.state;
  const PalettePainter& p = f.p;
  const Rect& panel = f.panel;
  const float centre = panel.y + 26;
  if (s.path_mode) {
    if (f.context.icons != nullptr) {
      // The icon count is noted first so that the loop recolours only what draw_sized_icon added
      // and leaves earlier icons alone.
      const std::size_t before = p.list.icons.size();
      draw_sized_icon(p.list, *f.context.icons, fs::IconKey{}, panel.x + 13, centre - 8, 16);
      for (std::size_t i = before; i < p.list.icons.size(); ++i) {
        const auto c = gpu::unpack_rgba(p.fade(p.colors.icon_plain));
        gpu::IconInstance& icon = p.list.icons[i];
        icon.r = c[0];
        icon.g = c[1];
        icon.b = c[2];
        icon.a = c[3];
      }
    }
  } else if (rail_shown(s)) {
    p.draw_magnifier(p.colors.text_muted, p.colors.panel_bg, panel.x + 21, centre);
  } else {
    // Without the rail the header shows a back arrow, made of two strokes that meet at its left
    // tip. Either of two hover elements lights it.
    const bool back = palette_hovered(s, EK::AppearanceBack) || palette_hovered(s, EK::HeaderBack);
    const gpu::Color c = back ? p.colors.text : p.colors.text_muted;
    p.draw_dot_line(c, panel.x + 21, centre, panel.x + 25.5F, centre - 4.5F, 1.9F);
    p.draw_dot_line(c, panel.x + 21, centre, panel.x + 25.5F, centre + 4.5F, 1.9F);
  }
  p.fill({panel.x + 1, panel.y + kPaletteHeaderHeight, panel.width - 2, 1}, p.colors.border, 0);
  p.draw_close_button(palette_hovered(s, EK::Close), panel.x, panel.y, panel.width);
  const auto [x, w] = palette_query_field_span(panel);
  p.draw_query_field(s.query, &s.placeholder, x, w, centre, f.context.query_focused);
}

void draw_palette_rail(const Frame& f) {
  const PaletteState& s = f.state;
  const PalettePainter& p = f.p;
  const Rect& panel = f.panel;
  p.fill({panel.x + rail_width(s), panel.y + kPaletteHeaderHeight, 1, std::max(panel.height - 53, 0.0F)},
         p.colors.border, 0, 0.7F);
  const std::optional<std::size_t> marked = current_category_position(s);
  // The scrollbar is looked up before the rows because its presence changes the room for their
  // titles.
  const std::optional<PaletteScrollbar> bar = rail_scrollbar_rect(s, f.width, f.height);
  const float title_room = rail_title_room(s, bar.has_value());
  const auto [first, end] = rail_visible_range(s, f.width, f.height);
  // m is also checked against the category count, so a range that ends past the list reads nothing
  // out of bounds.
  for (std::size_t m = first; m < end && m < s.categories.size(); ++m) {
    const Rect row = rail_row_rect(s, panel, m, first);
    const Rect fill{row.x, row.y + 2, row.width, 36};
    // A row with rail_focus looks the same as a hovered one, also when it is the marked row.
    const bool over = palette_hovered(s, element(EK::CategoryRow, m)) || s.rail_focus == m;
    if (marked == m) {
      p.fill(fill, over ? p.colors.selected_hover_fill : p.colors.selected_fill, 6);
    } else if (over) {
      p.fill(fill, p.colors.hover_fill, 6);
    }
    p.text_truncated(s.categories[m].title, marked == m ? p.colors.text : p.colors.text_muted, panel.x + 22,
                     title_room, row.y + 25.6F);
  }
  // The update link is looked up from the resting panel and offset is added when it is drawn.
  // Passing the moved panel would count the slide twice.
  const Rect rest = palette_moved(panel, -f.offset);
  if (s.update_hint.label) {
    if (const std::optional<float> line = update_link_line(s, f.width, f.height, rest.y)) {
      if (palette_hovered(s, EK::UpdateLink)) {
        if (const std::optional<Rect> r = update_link_rect(s, f.width, f.height, rest.x, rest.y)) {
          p.fill({r->x, r->y + 2 + f.offset, r->width, r->height - 4}, p.colors.hover_fill, 6);
        }
      }
      p.text_truncated(*s.update_hint.label, p.colors.accent, panel.x + 14, 120, *line + f.offset);
    }
  }
  if (bar) p.draw_scrollbar(*bar, f.offset, s.scrollbar_drag.which == 1);
}

float slider_tick_fraction_for_level(std::size_t level) {
  // Capped before the cast to one byte: level 300 becomes 255, where the cast alone would wrap it
  // to 44.
  return icon_size_fraction(static_cast<std::uint8_t>(std::min<std::size_t>(level, 255)));
}

// Returns tick places as fractions of the track. They need the same mapping as
// list_slider_fraction, or the knob would not meet a tick at that tick's value.
std::vector<float> slider_ticks(ListSlider slider) {
  std::vector<float> ticks;
  switch (slider) {
    case ListSlider::ui_scale:
      // The track covers 0.5 to 3.0, so a scale of 1.0 sits at 0.5 / 2.5 = 0.2 and 2.0 at 0.6.
      for (const float s : kPresetScales) ticks.push_back((s - 0.5F) / 2.5F);
      break;
    case ListSlider::icon_size: {
      const std::vector<std::uint16_t> levels = store::icon_view_levels();
      // One tick stands at the first level of each of the classes 0 to 3.
      for (std::uint8_t c = 0; c < 4; ++c) ticks.push_back(slider_tick_fraction_for_level(store::first_level_of_class(levels, c)));
      break;
    }
    case ListSlider::frame_rate:
      // The track covers 10 to 360, so 60 sits at 50 / 350, about 0.14.
      for (const float v : {30.0F, 60.0F, 120.0F}) ticks.push_back((v - 10) / 350);
      break;
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      // Both budget sliders share this path, with 0 for vram_budget and 1 for text_budget.
      // slider_active and the cache_values labels use the same numbering.
      const std::uint8_t which = slider == ListSlider::vram_budget ? 0 : 1;
      for (const std::uint32_t t : cache_slider_range(which).ticks) ticks.push_back(cache_slider_fraction(which, t));
      break;
    }
  }
  return ticks;
}

// A slider stays active through a drag even when the pointer leaves its track, and otherwise while
// its track or knob is hovered.
bool slider_active(const PaletteState& s, ListSlider slider) {
  switch (slider) {
    case ListSlider::ui_scale: return s.ui_scale_dragging || palette_hovered(s, EK::ScaleTrack) || palette_hovered(s, EK::ScaleKnob);
    case ListSlider::icon_size:
      return s.icon_size_drag.has_value() || palette_hovered(s, EK::IconSizeTrack) || palette_hovered(s, EK::IconSizeKnob);
    case ListSlider::frame_rate:
      return s.frame_rate_drag.has_value() || palette_hovered(s, EK::FrameRateTrack) || palette_hovered(s, EK::FrameRateKnob);
    case ListSlider::vram_budget:
    case ListSlider::text_budget: {
      const std::uint8_t which = slider == ListSlider::vram_budget ? 0 : 1;
      // One drag field serves both budgets, so the index stored in it must match or both knobs
      // would light up.
      return (s.budget_drag && s.budget_drag->first == which) || palette_hovered(s, element_a(EK::BudgetTrack, which)) ||
             palette_hovered(s, element_a(EK::BudgetKnob, which));
    }
  }
  return false;
}

// Returns a reference into the state, so the label must not be kept beyond it.
const text::TextLayout& slider_value_label(const PaletteState& s, ListSlider slider) {
  switch (slider) {
    case ListSlider::ui_scale: return s.ui_scale_label;
    case ListSlider::icon_size: return s.values.icon_size;
    case ListSlider::frame_rate: return s.values.frame_rate_custom;
    case ListSlider::vram_budget: return s.values.cache_values[0];
    case ListSlider::text_budget: return s.values.cache_values[1];
  }
  return s.ui_scale_label;
}

// The preset nearest the stored scale (the lower one on a tie).
std::size_t nearest_preset(float scale) {
  // Compares whole percents to keep float noise out. A scale of 1.1 becomes 110, which is 10 from
  // 100 and 15 from 125, so index 1 wins.
  const long pct = std::lround(scale * 100);
  std::size_t best = 0;
  for (std::size_t i = 1; i < kPresetScales.size(); ++i) {
    const long d = std::labs(std::lround(kPresetScales[i] * 100) - pct);
    if (d < std::labs(std::lround(kPresetScales[best] * 100) - pct)) best = i;
  }
  return best;
}

void draw_scale_button(const Frame& f, const Rect& button, float centre, bool plus, bool enabled) {
  const PalettePainter& p = f.p;
  // A disabled button ignores the pointer and is drawn in the muted colour.
  if (enabled && palette_hovered(f.state, plus ? EK::ScalePlus : EK::ScaleMinus)) {
    p.fill({button.x + 2, centre - 11, button.width - 4, 22}, p.colors.hover_fill, 6);
  }
  const gpu::Color c = enabled ? p.colors.text : p.colors.text_muted;
  const float cx = button.x + button.width / 2;
  p.fill({cx - 4.5F, centre - 0.75F, 9, 1.5F}, c, 0.7F);
  // The plus is the minus bar with an upright bar of the same size across its centre.
  if (plus) p.fill({cx - 0.75F, centre - 4.5F, 1.5F, 9}, c, 0.7F);
}

void draw_list_slider(const Frame& f, ListSlider slider) {
  const std::optional<ListSliderRow> row = list_slider_row(f.state, f.width, f.height, slider);
  // Nothing is drawn when list_slider_row gives no place for this slider.
  if (!row) return;
  const PalettePainter& p = f.p;
  const Rect track = palette_moved(row->track, f.offset);
  const float centre = row->centre_y + f.offset;
  p.fill(track, p.colors.track, 2);
  const float fraction = list_slider_fraction(f.state, slider);
  // Skipped at fraction 0, where the filled part would have no width.
  if (fraction * track.width > 0) p.fill({track.x, track.y, fraction * track.width, 4}, p.colors.accent, 2, 0.8F);
  for (const float t : slider_ticks(slider)) {
    // Half the dot's size is taken off to centre it: on a track at x 100 and 200 wide, a tick at
    // 0.2 is centred on 140 and starts at 138.5. Ticks lie over the accent fill and under the
    // knob.
    p.fill({track.x + t * track.width - 1.5F, centre - 1.5F, 3, 3}, p.colors.text_muted, 1.5F, 0.7F);
  }
  const float knob = track.x + fraction * track.width;
  // The knob is centred on its value, so at fraction 0 it reaches 7 left of the track.
  // draw_entry_row leaves that room when it cuts the label.
  p.fill({knob - 7, centre - 7, 14, 14}, slider_active(f.state, slider) ? p.colors.accent : p.colors.control_text, 7);
  const text::TextLayout& value = slider_value_label(f.state, slider);
  p.text(value, p.colors.control_text, row->value_right - text::text_width(value), centre + 5);
  if (slider == ListSlider::ui_scale) {
    // Whether the buttons are enabled follows from the effective scale in the store and not from
    // the palette state.
    const auto [minus, plus] = ui_scale_buttons_enabled(store::effective_ui_scale());
    draw_scale_button(f, palette_moved(row->minus, f.offset), centre, false, minus);
    draw_scale_button(f, palette_moved(row->plus, f.offset), centre, true, plus);
  }
}

void draw_folder_input(const Frame& f, const Rect& row, float baseline) {
  const std::optional<Rect> span = custom_folder_input_rect(f.state, f.width, f.height);
  if (!span) return;
  const PalettePainter& p = f.p;
  const Rect box = palette_moved(*span, f.offset);
  const float middle = row.y + row.height / 2;
  const std::optional<Rect> button = custom_folder_button_rect(f.state, f.width, f.height);
  // While a folder field exists it replaces the label and takes the whole box.
  if (f.state.folder_field) {
    p.draw_field(*f.state.folder_field, p.colors.text, p.colors.selected_hover_fill, nullptr, box.x, box.width, middle,
                 true);
  } else {
    // The label ends 8 before the button: a button at 400 and a box at 200 leave 192. The button
    // is still at rest here, but the slide changes only y, so the x values can be mixed.
    const float room = button ? std::max(button->x - 8 - box.x, 0.0F) : box.width;
    const PaletteValueLabels& v = f.state.values;
    p.text_truncated(v.custom_folder, v.custom_folder_is_hint ? p.colors.text_muted : p.colors.control_text, box.x,
                     room, baseline, v.custom_folder_is_hint ? 0.85F : 1.0F);
  }
  if (button) {
    const Rect b = palette_moved(*button, f.offset);
    // The border is made by two fills, the inner one inset by 1 with a radius smaller by 1, so the
    // order matters.
    p.fill(b, p.colors.border, 6);
    p.fill({b.x + 1, b.y + 1, b.width - 2, b.height - 2}, p.colors.button_bg, 5);
    draw_folder_glyph(p.list.rects, p.fade(p.colors.text_secondary), b.x + b.width / 2, b.y + b.height / 2);
  }
}

// Lists the rows whose choice value is drawn with no left limit. draw_widget handles rows 1 and 14
// before it asks, and a choice row that is not listed goes on to its later cases.
bool choice_with_value(std::uint8_t id) {
  switch (id) {
    case 15: case 16: case 17: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 30: case 32: case 33: case 34: case 35: case 37: case 39: case 41: case 46: case 47:
      return true;
    default: return false;
  }
}

// Tries the controls in a fixed order and stops at the first that fits: switch, slider, choice
// value, special ids, then the chevron of a page entry. A new kind of control has to be placed
// with that order in mind.
void draw_widget(const Frame& f, const PaletteEntry& e, const Rect& r, float label_x, float label_max,
                 float baseline) {
  const PaletteState& s = f.state;
  const PalettePainter& p = f.p;
  const SettingsKey key{e.id, e.extra};
  if (const std::optional<SettingsElement> sw = entry_switch_element(key)) {
    const std::optional<Rect> rect = entry_toggle_rect(s, f.width, f.height, key);
    const std::optional<bool> on = settings_switch_on(e.id, e.extra);
    // A switch row ends here even when its place or value is missing, so it can't fall through to
    // another control.
    if (rect && on) {
      // The stored fade gives the knob its place while it moves; without one it rests at 1 for on
      // or 0 for off.
      const float position = s.fades.stored(palette_switch_key(key)).value_or(*on ? 1.0F : 0.0F);
      p.draw_toggle_switch(palette_moved(*rect, f.offset), palette_hovered(s, *sw), position);
    }
    return;
  }
  if (const std::optional<ListSlider> slider = list_slider_of(e.id)) {
    draw_list_slider(f, *slider);
    return;
  }
  const std::optional<std::uint8_t> kind = choice_kind_of_row(e.id);
  if (kind && (e.id == 1 || e.id == 14)) {
    // These two rows pass a left limit just after the label. The label's width is capped at
    // label_max because it is cut there: label_x 24 and a width of 80 give 24 + 80 + 12 = 116.
    const float left = label_x + std::min(text::text_width(e.label), label_max) + 12;
    p.draw_choice_value(s.values.choice_values[*kind], std::pair{left, 40.0F}, r.x, r.width, baseline);
    return;
  }
  if (kind && choice_with_value(e.id)) {
    p.draw_choice_value(s.values.choice_values[*kind], std::nullopt, r.x, r.width, baseline);
    return;
  }
  switch (e.id) {
    // These ids have no control, and returning here also keeps them from getting the chevron
    // below.
    case 0: case 68: case 70: return;
    case 31: draw_folder_input(f, r, baseline); return;
    case 66:
    case 92: {
      const text::TextLayout& value = e.id == 66 ? s.values.spotlight : s.values.version;
      p.text(value, p.colors.text_muted, r.x + r.width - 14 - text::text_width(value), baseline);
      return;
    }
    default: break;
  }
  if (e.kind == static_cast<std::uint8_t>(SettingsEntryKind::page)) {
    const float f16 = p.metrics.icon / 16;
    // Works back from the right margin of 14 by half the chevron's width to find its centre. At an
    // icon size of 16 that is (1.6 + 3.5) / 2 = 2.55, so the centre is 16.55 from the row's edge.
    const float cx = r.x + r.width - 14 - (std::max(1.6F * f16, 1.2F) + 3.5F * f16) / 2;
    // Raised by about a third of the font size so that the chevron centres on the text and not on
    // its baseline.
    draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::ChevronRight), p.fade(p.colors.text_muted), cx,
                     baseline - 0.33F * static_cast<float>(p.metrics.font_px()), p.metrics.icon);
  }
}

void draw_description_with_link(const Frame& f, const PaletteEntry& e, float x, float y) {
  const PalettePainter& p = f.p;
  // The description must be present, as it is read without a check; draw_entry_row calls this only
  // when it is.
  const text::TextLayout& d = *e.description;
  const SettingsKey key{e.id, e.extra};
  const std::optional<std::pair<std::uint32_t, std::uint32_t>> link = entry_link_span(key);
  if (!link) {
    p.draw_text_block(d, p.colors.text_muted, true, x, y);
    return;
  }
  // Without runs there is no first baseline to measure from.
  if (d.runs.empty()) return;
  // Lines are placed relative to the first one, so y is the first line's baseline: runs at 12 and
  // 30 with y at 100 land on 100 and 118.
  const float first = d.runs.front().baseline;
  const gpu::Color muted = p.fade(p.colors.text_muted);
  const gpu::Color accent = p.fade(p.colors.accent);
  for (const text::LayoutRun& run : d.runs) {
    for (const text::PlacedGlyph& g : d.run_glyphs(run)) {
      // A glyph is coloured as link only when its whole text span is inside. With a link from 10
      // to 20, a glyph covering 18 to 21 stays muted.
      const bool in_link = g.start >= link->first && g.end <= link->second;
      p.list.glyphs.push_back(
          glyph_instance(g, in_link ? accent : muted, p.metrics.small_px(), x, y + run.baseline - first));
    }
  }
  for (const Rect& r : description_link_rects(f.state, f.width, f.height, key)) {
    // The underline rects come at rest, so offset is added, whereas the glyphs above use a y that
    // is already moved.
    p.fill({r.x, r.y + f.offset + 0.92F * r.height, r.width, 1}, p.colors.accent, 0);
  }
}

void draw_entry_row(const Frame& f, const PaletteEntry& e, const Rect& r) {
  const PalettePainter& p = f.p;
  const SettingsKey key{e.id, e.extra};
  const bool dependent = e.kind == static_cast<std::uint8_t>(SettingsEntryKind::dependent);
  const float label_x = r.x + 14 + (dependent ? 14 : 0);
  float label_max = row_label_width(e.kind, key, r.width, text::text_width(f.state.values.spotlight));
  if (const std::optional<ListSlider> slider = list_slider_of(e.id)) {
    if (const std::optional<ListSliderRow> row = list_slider_row(f.state, f.width, f.height, *slider)) {
      // On a slider row the label must end before the leftmost control: the minus button, or the
      // knob at its lowest value. With the track at 300 and label_x at 24 the room is 300 - 7 - 6
      // - 24 = 263.
      const float leftmost = *slider == ListSlider::ui_scale ? row->minus.x : row->track.x - 7;
      label_max = std::max(leftmost - 6 - label_x, 0.0F);
    }
  }
  // With a description the label takes a fixed upper line; alone it scales with the row, at 25.6
  // for a height of 40.
  const float baseline = e.description ? r.y + 23.2F : r.y + 0.64F * r.height;
  gpu::Color color = p.colors.text;
  if (e.kind == static_cast<std::uint8_t>(SettingsEntryKind::action)) color = p.colors.accent;
  if (e.kind == static_cast<std::uint8_t>(SettingsEntryKind::info)) color = p.colors.text_muted;
  p.text_truncated(e.label, color, label_x, label_max, baseline);
  if (e.description) draw_description_with_link(f, e, label_x, r.y + 41.76F);
  draw_widget(f, e, r, label_x, label_max, baseline);
}

void draw_section_card(const Frame& f, std::size_t visible) {
  const PaletteState& s = f.state;
  if (!(s.initialised && rail_shown(s) && current_category_position(s))) return;
  // first_visible is capped at the row count so that the unsigned subtraction can't wrap. With 12
  // rows, first_visible 9 and 8 visible slots, the card covers 3 rows.
  const std::size_t count = std::min(visible, list_row_count(s) - std::min<std::size_t>(s.first_visible, list_row_count(s)));
  if (count == 0) return;
  const std::optional<Rect> top = palette_row_rect(s, 0, f.panel);
  const std::optional<Rect> bottom = palette_row_rect(s, count - 1, f.panel);
  if (!top || !bottom) return;
  f.p.fill({top->x, top->y, top->width, bottom->y + bottom->height - top->y}, f.p.colors.card_bg, 6, 0.5F);
  // Starts at 1 because each divider sits on its row's top edge, and the first row's is the edge
  // of the card.
  for (std::size_t i = 1; i < count; ++i) {
    if (const std::optional<Rect> r = palette_row_rect(s, i, f.panel)) {
      f.p.fill({r->x + 12, r->y, r->width - 12, 1}, f.p.colors.border, 0, 0.55F);
    }
  }
}

void draw_list(const Frame& f) {
  const PaletteState& s = f.state;
  const PalettePainter& p = f.p;
  const std::size_t visible = palette_visible_rows(s, f.width, f.height);
  if (list_row_count(s) == 0) {
    // An empty list shows its message only outside path mode; in path mode the area stays blank.
    if (!s.path_mode) {
      const Rect r = first_row_rect(s, f.panel);
      draw_text_centered(p.list, s.empty_text, p.fade(p.colors.text_muted, 0.85F), p.metrics.font_px(), r.x, r.width,
                         r.y + 0.64F * r.height);
    }
    return;
  }
  // The card is filled before the rows so that highlights and text lie over it.
  draw_section_card(f, visible);
  for (std::size_t i = 0; i < visible; ++i) {
    const std::optional<Rect> rect = palette_row_rect(s, i, f.panel);
    if (!rect) break;
    const Rect& r = *rect;
    // i is the slot on screen and position the index in the list. Rects go by slot, while
    // selection, hover and lookups go by position.
    const std::size_t position = static_cast<std::size_t>(s.first_visible) + i;
    const PaletteEntry* entry = s.path_mode ? nullptr : row_entry(s, position);
    // In path mode a null entry is expected and the row comes from path_row; otherwise it means
    // there is nothing to draw in this slot.
    if (!s.path_mode && entry == nullptr) continue;
    if (entry != nullptr && entry->kind == static_cast<std::uint8_t>(SettingsEntryKind::header)) {
      p.text(entry->label, p.colors.text_muted, r.x + 14, r.y + 0.74F * r.height);
      // Headers leave the loop before the highlight, so they never look selected or hovered.
      continue;
    }
    if (entry != nullptr && entry->kind == static_cast<std::uint8_t>(SettingsEntryKind::dependent)) {
      // Filled before the highlight, which has to show on top of it.
      p.fill(r, p.colors.card_bg, 6, 0.55F);
    }
    p.draw_row_highlight(r, position == s.selected, palette_hovered(s, element(EK::ListRow, position)), s.flash);
    if (entry != nullptr) {
      draw_entry_row(f, *entry, r);
    } else if (const PathRow* row = path_row(s, position)) {
      ItemLabel label;
      // The label holds pointers into the row, the painter and the context, so it is filled and
      // drawn while all three are alive.
      label.icon = &row->icon;
      label.icons = f.context.icons;
      label.name = &row->shaped_name;
      label.ellipsis = &p.ellipsis;
      label.x = r.x;
      label.y = r.y;
      label.row_height = r.height;
      label.max_width = std::max(r.width - 34, 0.0F);
      label.fade = p.alpha;
      label.colour = p.colors.text;
      label.pixel_size = p.metrics.font_px();
      draw_item_label(p.list, label);
    }
  }
}

// The view inside the panel; false when it is a page without the panel
// scrollbar.
bool draw_view(const Frame& f) {
  const PaletteState& s = f.state;
  const Rect rest = palette_moved(f.panel, 0);
  // No look means that no page is open, and the root view below is painted.
  if (const std::optional<PageLook> look = page_look(s)) {
    // These pages keep the root header above their own content, and false tells draw_palette to
    // leave out the scrollbar.
    if (look->chrome == PageChrome::over_root) {
      draw_root_header(f);
      page_paint(s, f.p, {rest, f.width, f.height});
      return false;
    }
    page_paint(s, f.p, {rest, f.width, f.height});
    // Pages with other chrome get the input drawn after their content, and only those with subpage
    // chrome report true.
    draw_subpage_input(f.p, s, rest, &s.values.subpage_placeholder, f.context.query_focused);
    return look->chrome == PageChrome::subpage;
  }
  draw_root_header(f);
  if (s.initialised && rail_shown(s)) draw_palette_rail(f);
  draw_list(f);
  return true;
}

}  // namespace

// Returns minus, then plus. The nearest preset decides, so the scale need not be one: 0.8 is
// nearest to 0.75, the first, and turns minus off, while 2.0 is the last and turns plus off.
std::pair<bool, bool> ui_scale_buttons_enabled(float stored_scale) {
  const std::size_t preset = nearest_preset(stored_scale);
  return {preset > 0, preset + 1 < kPresetScales.size()};
}

// Bit 63 marks the key, the id starts at bit 8 and extra sits below it: id 15 with extra 2 gives
// 0xF02 plus the top bit. Code that stores a switch's fade must build its key this way for
// draw_widget to find it.
std::uint64_t palette_switch_key(SettingsKey key) {
  return (std::uint64_t{1} << 63) | (static_cast<std::uint64_t>(key.id) << 8) | key.extra;
}

void draw_palette(const PaletteState& state, gpu::DrawList& list, std::uint32_t window_width,
                  std::uint32_t window_height, const PalettePaintContext& context) {
  // Written as a negated comparison so that a NaN position also draws nothing.
  if (!(state.open_position > 0.001F)) return;
  const float a = std::min(state.open_position, 1.0F);
  const PalettePainter painter{list, overlay_colors(context.palette), context.metrics, context.ellipsis, a};
  // The backdrop fades with the palette but covers the window without sliding.
  painter.fill({0, 0, static_cast<float>(window_width), static_cast<float>(window_height)}, kBackdrop, 0);
  // The panel starts 12 above its place and settles as a reaches 1; at a = 0.5 the offset is -6.
  const float offset = (1 - a) * -12;
  const Rect resting = palette_rect(state, window_width, window_height);
  const Rect panel = palette_moved(resting, offset);
  // Uses the moved panel, so hover is blocked where the panel is drawn in this frame.
  occlude_hover(panel.x, panel.y, panel.width, panel.height);
  // The border is the outer fill left showing around the inset panel fill, so this one must come
  // first.
  painter.fill(panel, painter.colors.border, 12);
  painter.fill({panel.x + 1, panel.y + 1, panel.width - 2, panel.height - 2}, painter.colors.panel_bg, 11);
  const Frame frame{state, painter, context, window_width, window_height, panel, offset};
  if (!draw_view(frame)) return;
  if (const std::optional<PaletteScrollbar> bar = list_scrollbar_rect(state, window_width, window_height)) {
    painter.draw_scrollbar(*bar, offset, state.scrollbar_drag.which != 2);
  }
}

void draw_palette_choice_popup(const PaletteState& state, gpu::DrawList& list, std::uint32_t window_width,
                               std::uint32_t window_height, std::uint16_t pixel_size) {
  const std::uint8_t kind = state.choice.kind;
  // A kind at or past the limit draws nothing, which also keeps the choice_options index below in
  // range.
  if (kind >= kChoicePopupKinds || !(state.open_position > 0.001F)) return;
  const float a = std::min(state.open_position, 1.0F);
  const Rect panel = palette_rect(state, window_width, window_height);
  const PopupPlacement place = choice_popup_rect(state, kind, window_width, window_height, panel);
  // Kind 0 takes its labels from language_labels once these exist and from choice_options until
  // then. The span only refers to the state's labels and copies none.
  const std::span<const text::TextLayout> labels =
      kind == 0 && state.language_labels ? std::span<const text::TextLayout>(*state.language_labels)
                                         : std::span<const text::TextLayout>(state.values.choice_options[kind]);
  ChoicePopupPaint paint;
  paint.list = place.rect;
  // The pop-up is placed against the resting panel, so it gets the same slide as the palette here.
  paint.y_offset = (1 - a) * -12;
  paint.progress = state.choice.progress;
  // The opening direction is set only during the animation and follows the side on which the
  // pop-up was placed; at full progress the default stays.
  if (paint.progress < 1) paint.opening = place.upward ? PopupOpening::upward : PopupOpening::downward;
  paint.first_visible = state.choice.first_visible;
  paint.highlighted = state.choice.highlighted;
  paint.current = choice_popup_descriptor(kind, ChoiceContext::current(state.window_size, state.display_hz)).current;
  paint.alpha = a;
  paint.pixel_size = pixel_size;
  // An option_count of 0 stands for all the labels.
  const std::size_t count = state.choice.option_count > 0 ? state.choice.option_count : labels.size();
  draw_choice_popup(list, labels, count, paint);
}

}  // namespace quorin::ui
