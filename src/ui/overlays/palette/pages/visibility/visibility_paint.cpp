/*
 * Paints the rows of a settings page that holds a mode selector, a preset switch, an editable rule
 * list and storage switches, plus a floating list of scopes. Visibility::paint draws the header
 * and cards, then sends each placed row through draw_visibility_row, which picks a drawer by the
 * row's kind. Page and palette state are only read: hover and the typed query come from
 * PaletteState, labels and the editing row from the page. paint_popovers is a separate pass that
 * lays the page out again to place the scope list. Switches look up their eased positions under
 * the keys defined here.
 */
#include "ui/overlays/palette/pages/visibility/visibility_paint.h"

#include <algorithm>
#include <functional>

#include "gpu/shapes.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/overlays/palette/pages/visibility/visibility_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_cards.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Multiplies the palette's alpha for the rule rows while page.mode is 2.
constexpr float kShowAllRuleAlpha = 0.45F;

bool hovered(const PaletteState& s, EK kind, std::size_t row) {
  return s.hovered.kind == kind && s.hovered.index == row;
}

bool any_rule_control_hovered(const PaletteState& s, std::size_t row) {
  for (EK kind : {EK::VisibilityActionPill, EK::VisibilitySyntaxPill, EK::VisibilityPattern, EK::VisibilityScope,
                  EK::VisibilityRuleRemove}) {
    if (hovered(s, kind, row)) return true;
  }
  return false;
}

// With no fade stored under the key the knob sits at its end, 1 for on and 0 for off, so a switch
// that is not moving still shows its value.
float switch_position(const PaletteState& s, std::uint64_t key, bool target) {
  return s.fades.stored(key).value_or(target ? 1.0F : 0.0F);
}

// The group runs from the first pill's left edge to the second's right edge, so the pills must lie
// side by side in that order. Pills at x 100 and 150, the second 40 wide, give a group 90 wide.
// The current pill keeps its selected fill under the pointer.
void draw_pill_group(const PalettePainter& p, const std::array<Rect, 2>& pills,
                     const std::array<text::TextLayout, 2>& labels, std::size_t current,
                     std::optional<std::size_t> over) {
  const Rect group{pills[0].x, pills[0].y, pills[1].x + pills[1].width - pills[0].x, pills[0].height};
  gpu::outline_into(p.fade(p.colors.border, 0.9F), p.list.rects, group.x, group.y, group.width, group.height, 1, 10);
  for (std::size_t i = 0; i < 2; ++i) {
    if (i == current) {
      p.fill(pills[i], p.colors.selected_fill, 10);
    } else if (over == i) {
      p.fill(pills[i], p.colors.chip_hover_fill, 10);
    }
    p.text(labels[i], i == current ? p.colors.chip_selected_text : p.colors.text_muted, pills[i].x + 8,
           pills[i].y + 14);
  }
}

// hovered.a tells which pill of the pair is under the pointer, and it counts only once kind and
// row match.
std::optional<std::size_t> hovered_pill(const PaletteState& s, EK kind, std::size_t row) {
  if (!hovered(s, kind, row)) return std::nullopt;
  return s.hovered.a;
}

void draw_rule_row(const PaletteState& s, const PalettePainter& p, const VisibilityPage& page, const Rect& r,
                   std::size_t row) {
  // row is a position in the page's list, and page.values turns it into a rule index. Hover,
  // editing and the scope picker are compared by row, but page.highlighted holds rule indices.
  const std::size_t index = page.values[row];
  if (index >= page.rules.size()) return;
  const VisibilityRuleLabel& label = page.rules[index];
  const VisibilityRuleParts parts = visibility_rule_parts(page, r);
  if (std::find(page.highlighted.begin(), page.highlighted.end(), index) != page.highlighted.end()) {
    p.fill({r.x + 4, r.y + 6, 2.5F, r.height - 12}, p.colors.accent, 1.25F);
  }
  const bool controls = any_rule_control_hovered(s, row);
  // An edited row keeps a fill without the pointer and takes a stronger step when one of its
  // controls is hovered; other rows are filled only on hover. This comes before the pills and text
  // so that they land on top.
  if (page.editing_row == row) {
    p.draw_row_fill(r, controls ? 2 : 1);
  } else if (controls) {
    p.draw_row_fill(r, 0);
  }
  draw_pill_group(p, parts.action, page.action_labels, label.show ? 1 : 0,
                  hovered_pill(s, EK::VisibilityActionPill, row));
  draw_pill_group(p, parts.syntax, page.syntax_labels, label.regex ? 1 : 0,
                  hovered_pill(s, EK::VisibilitySyntaxPill, row));
  const bool editing = page.editing_row == row;
  // The edited row shows the palette's query field in place of the pattern, so the text comes from
  // s.query and not from the rule's label.
  if (editing) {
    p.draw_field(s.query, p.colors.text, p.colors.selected_hover_fill, &page.placeholder, parts.pattern.x,
                 parts.pattern.width, parts.pattern.y + parts.pattern.height / 2, true);
  } else {
    p.text_truncated(label.pattern, label.valid ? p.colors.text : p.colors.danger, parts.pattern.x,
                     parts.pattern.width, r.y + 0.68F * parts.upper.height);
  }
  const float e = p.metrics.chevron;
  // The label's room is the row less 28 of margins, the chevron and a gap of 8, held at 0 for
  // narrow rows. A row 300 wide with a chevron of 10 leaves 254.
  const float label_room = std::max(std::max(r.width - 28, 0.0F) - e - 8, 0.0F);
  // The hover fill and the chevron follow the text as drawn, so a label wider than its room counts
  // only as wide as the room.
  const float shown = std::min(text::text_width(label.scope), label_room);
  const float lower_middle = parts.scope.y + parts.scope.height / 2;
  // The fill stays while this row's scope picker is open, even when the pointer has moved on to
  // the list.
  if (hovered(s, EK::VisibilityScope, row) || page.scope_picker_row == row) {
    p.fill({r.x + 9, parts.scope.y + 1, shown + e + 18, parts.scope.height - 2}, p.colors.hover_fill, 6);
  }
  p.text_truncated(label.scope, p.colors.text_muted, r.x + 14, label_room, parts.scope.y + 0.58F * parts.scope.height);
  draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::ChevronDown), p.fade(p.colors.text_muted, 0.8F),
                   r.x + 14 + shown + 6 + e / 2, lower_middle, p.metrics.icon);
  // A row being edited shows no remove cross.
  if (editing) return;
  const bool over_remove = hovered(s, EK::VisibilityRuleRemove, row);
  if (over_remove) p.fill(parts.remove, p.colors.selected_hover_fill, 6);
  draw_vector_icon(p.list, static_cast<std::uint8_t>(VectorIcon::Cross),
                   p.fade(over_remove ? p.colors.text : p.colors.text_muted), parts.remove.x + 11, parts.remove.y + 11,
                   p.metrics.icon);
}

void draw_add_rule_row(const PaletteState& s, const PalettePainter& p, const VisibilityPage& page, const Rect& r,
                       std::size_t row) {
  const bool over = hovered(s, EK::VisibilityAddRule, row);
  // While it is edited, the add row becomes the query field itself and its label is not drawn.
  if (page.editing_row == row) {
    p.draw_row_fill(r, over ? 2 : 1);
    p.draw_field(s.query, p.colors.text, p.colors.selected_hover_fill, &page.placeholder, r.x + 14,
                 std::max(r.width - 28, 0.0F), r.y + r.height / 2, true);
    return;
  }
  if (over) p.draw_row_fill(r, 0);
  p.text_truncated(page.add_rule, p.colors.accent, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 0.64F * r.height);
}

void draw_mode_row(const PaletteState& s, const PalettePainter& p, const VisibilityPage& page, const Rect& r,
                   std::size_t row) {
  // Holds back room on the right so that the title and description stop before the buttons. Labels
  // 40, 50 and 60 wide reserve 150 + 74 = 224.
  float reserved = 60 + 14;
  for (const auto& label : page.mode_labels) reserved += text::text_width(label);
  p.draw_title_description_row(r, page.mode_title, &page.mode_desc, reserved);
  const auto buttons = visibility_mode_buttons(page, r);
  // One track lies behind all three buttons, from the first one's left edge to the third one's
  // right edge, and is filled first so the selected button covers it.
  const Rect track{buttons[0].x, buttons[0].y, buttons[2].x + buttons[2].width - buttons[0].x, 24};
  p.fill(track, p.colors.track, 12);
  for (std::size_t i = 0; i < 3; ++i) {
    const bool current = page.mode == i;
    if (current) {
      p.fill(buttons[i], p.colors.selected_fill, 12);
    } else if (hovered(s, EK::VisibilityMode, row) && s.hovered.a == i) {
      p.fill(buttons[i], p.colors.hover_fill, 12);
    }
    const float w = text::text_width(page.mode_labels[i]);
    p.text(page.mode_labels[i], current ? p.colors.chip_selected_text : p.colors.text_muted,
           buttons[i].x + (buttons[i].width - w) / 2, buttons[i].y + 16.32F);
  }
}

// Rule rows, the empty-list text and the add row use rule_p, which may be dimmed; the other rows,
// the rules heading and description included, use p.
void draw_visibility_row(const PaletteState& s, const PalettePainter& p, const PalettePainter& rule_p,
              const VisibilityPage& page, const Rect& r, std::size_t row) {
  // Read before the kind is known, so page.values needs an entry for every row, also for kinds
  // that don't use it.
  const std::size_t value = page.values[row];
  switch (page.list.rows[row].kind) {
    case 0: draw_mode_row(s, p, page, r, row); break;
    case 1: {
      const bool over = hovered(s, EK::VisibilityPresetToggle, row);
      if (over) p.draw_row_fill(r, 0);
      p.draw_title_description_row(r, page.preset_title, &page.preset_desc, 48);
      p.draw_toggle_switch(visibility_row_toggle(r), over,
                           switch_position(s, visibility_preset_switch_key(), page.system_noise));
      break;
    }
    case 2: p.draw_row_note(r, page.rules_head); break;
    case 3: p.draw_text_block(page.rules_desc, p.fade(p.colors.text_muted, 0.85F), true, r.x + 14,
                              r.y + 1 + 0.78F * page.line_height);
      break;
    case VisibilityPage::kRuleRow:
      draw_rule_row(s, rule_p, page, r, row);
      break;
    case 5: rule_p.draw_muted_description(r, page.empty_text); break;
    case VisibilityPage::kAddRuleRow: draw_add_rule_row(s, rule_p, page, r, row); break;
    case 7: p.draw_muted_description(r, page.hint); break;
    case 8: p.draw_row_note(r, page.storage_head); break;
    case VisibilityPage::kStorageRow: {
      if (value >= page.storage.size()) break;
      const VisibilityStorageRow& item = page.storage[value];
      const bool over = hovered(s, EK::VisibilityStorageToggle, row);
      if (over) p.draw_row_fill(r, 0);
      const Rect toggle = visibility_row_toggle(r);
      // The switch shows whether the item is visible, so the hidden flag is inverted: a hidden
      // item rests at 0.
      p.draw_toggle_switch(toggle, over, switch_position(s, storage_switch_key(item.location), !item.hidden));
      // The name stops 14 before the switch. With r.x at 10 and the switch at 300 the room is 300
      // - 14 - 24 = 262.
      p.text_truncated(item.name, p.colors.text_secondary, r.x + 14, std::max(toggle.x - 14 - (r.x + 14), 0.0F),
                       r.y + 0.64F * r.height);
      break;
    }
    case 10: p.draw_muted_description(r, page.no_match); break;
    case 11: p.draw_muted_description(r, page.storage_desc); break;
    default: break;
  }
}

// The four scope choices under the rule row, sliding and fading with the
// palette.
void draw_scope_dropdown(const PaletteState& s, const VisibilityPage& page, const PopoverCanvas& c, std::size_t row,
                         const Rect& at) {
  using Role = store::PaletteEntry;
  // There is no PalettePainter here to apply the fade, so each colour has to be scaled by c.alpha
  // before it is drawn.
  const store::ThemePalette& palette = c.canvas.palette;
  gpu::DrawList& list = c.canvas.list();
  const auto fill = [&](gpu::Color colour, const Rect& r, float radius) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(colour, c.alpha), r.x, r.y, r.width, r.height, radius));
  };
  const Rect box{at.x, at.y + c.slide, at.width, at.height};
  fill(palette[Role::bg_float], box, 10);
  gpu::outline_into(gpu::scale_alpha(palette[Role::border], c.alpha), list.rects, box.x, box.y, box.width, box.height,
                    1, 10);
  for (std::size_t j = 0; j < page.scope_labels.size(); ++j) {
    // Choices are 26 high below a padding of 4, so the one at j = 2 starts 56 under the box's top.
    const float top = box.y + 4 + 26 * static_cast<float>(j);
    // index names the rule row the list belongs to and index2 the choice within it; both must
    // match.
    const bool over = s.hovered.kind == EK::VisibilityScopeItem && s.hovered.index == row && s.hovered.index2 == j;
    if (over) fill(palette[Role::accent_wash], {box.x + 3, top, 204, 26}, 6);
    draw_text_truncated(list, page.scope_labels[j], s.values.ellipsis, gpu::scale_alpha(palette[Role::text], c.alpha),
                        c.canvas.pixel_size, box.x + 12, 186, top + 17.68F);
  }
}

}  // namespace

// Setting the low bit makes the key odd, so it can't be 0.
std::uint64_t visibility_preset_switch_key() { return std::hash<std::string_view>{}("vis:preset") | 1; }

// The shift frees the low bit, which is then set: a hash of 5 becomes 11. The same location text
// gives the same key within a run, which is what lets a stored fade be found again.
std::uint64_t storage_switch_key(std::string_view location) {
  return (std::hash<std::string_view>{}(location) << 1) | 1;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

void Visibility::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  p.draw_subpage_header(layout.panel, layout.back, page.back, page.title, s.hovered.kind == EK::VisibilityBack,
                        s.hovered.kind == EK::Close);
  // Shares the draw list and colours with p and differs only in alpha: with p.alpha at 0.8 and
  // mode 2 it paints at 0.36.
  const PalettePainter rule_p{p.list, p.colors, p.metrics, p.ellipsis,
                              p.alpha * (page.mode == 2 ? kShowAllRuleAlpha : 1.0F)};
  // Cards go down before the rows so that row fills and text lie on them.
  draw_subpage_cards(p, page.list, layout.rows.size(), layout.panel, visibility_row_group);
  for (const PlacedRow& row : layout.rows) draw_visibility_row(s, p, rule_p, page, row.rect, row.index);
}

// The scope drop-down of a rule row floats over the panel, with the other
// drop-downs over the settings rows' choice pop-up.
void Visibility::paint_popovers(const State& page, const PaletteState& s, const PopoverCanvas& c, PopoverLayer layer) {
  // Of the pop-over layers only over_choice draws anything here, and only while a picker is open.
  if (layer != PopoverLayer::over_choice || !page.scope_picker_row) return;
  const std::size_t r = *page.scope_picker_row;
  // The picker's row is checked against the current list, because it may lie past the end or point
  // at a row that is no longer a rule.
  if (r >= page.list.rows.size() || page.list.rows[r].kind != VisibilityPage::kRuleRow) return;
  const auto width = static_cast<std::uint32_t>(c.canvas.width);
  const auto height = static_cast<std::uint32_t>(c.canvas.height);
  // The layout gives the list's place without the slide, which draw_scope_dropdown adds.
  const Layout layout = lay_out(page, {c.panel, width, height});
  if (!layout.scope_dropdown) return;
  draw_scope_dropdown(s, page, c, r, *layout.scope_dropdown);
}

}  // namespace quorin::ui::pages
