/*
 * Works out where the parts of the Visibility page lie and which element a point falls on. lay_out
 * collects Back, the rows in view and the open scope drop-down; hit then tests that layout from
 * the topmost layer down and asks visibility_row_hit about the row under the point. The parts
 * inside a row are not stored but computed again from its rectangle, so a change to
 * visibility_rule_parts or visibility_mode_buttons also moves the click targets. The last methods
 * report and set the scroll position.
 */
#include "ui/overlays/palette/pages/visibility/visibility_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/visibility/visibility.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Two pills side by side from x, centred in the upper part.
std::array<Rect, 2> pill_pair(const Rect& upper, float x, const std::array<text::TextLayout, 2>& labels) {
  const float y = upper.y + (upper.height - 20) / 2;
  // Each pill is its text plus 16, and the second starts where the first ends: texts 40 and 50
  // wide at x = 14 give 14 to 70 and 70 to 136.
  const float w0 = text::text_width(labels[0]) + 16;
  const float w1 = text::text_width(labels[1]) + 16;
  return {Rect{x, y, w0, 20}, Rect{x + w0, y, w1, 20}};
}

SettingsElement rule_row_hit(const VisibilityPage& page, const Rect& r, std::size_t row, float px, float py) {
  const VisibilityRuleParts parts = visibility_rule_parts(page, r);
  // The height alone decides between the two parts of a rule row; a point on the dividing line
  // belongs to the upper one.
  const bool upper = py <= parts.upper.y + parts.upper.height;
  if (upper) {
    if (point_in_rect(parts.remove, px, py)) return element(EK::VisibilityRuleRemove, row);
    for (std::uint8_t i = 0; i < 2; ++i) {
      if (point_in_rect(parts.action[i], px, py)) return element_a(EK::VisibilityActionPill, i, row);
    }
    for (std::uint8_t i = 0; i < 2; ++i) {
      if (point_in_rect(parts.syntax[i], px, py)) return element_a(EK::VisibilitySyntaxPill, i, row);
    }
  } else if (px >= r.x + 14 && px <= r.x + r.width - 14) {
    // The whole lower part inside the 14 margins opens the scope choice, not just its text.
    return element(EK::VisibilityScope, row);
  }
  if (point_in_rect(parts.pattern, px, py)) return element(EK::VisibilityPattern, row);
  // Gaps between the parts and the outer margins count as plain panel.
  return element(EK::Panel);
}

SettingsElement visibility_row_hit(const VisibilityPage& page, const Rect& r, std::size_t row, float px, float py) {
  switch (page.list.rows[row].kind) {
    case 0: {
      const auto buttons = visibility_mode_buttons(page, r);
      for (std::uint8_t i = 0; i < 3; ++i) {
        if (point_in_rect(buttons[i], px, py)) return element_a(EK::VisibilityMode, i, row);
      }
      // A point in the mode row beside the three buttons does nothing of its own.
      return element(EK::Panel);
    }
    case 1: return element(EK::VisibilityPresetToggle, row);
    case VisibilityPage::kRuleRow: return rule_row_hit(page, r, row, px, py);
    case VisibilityPage::kAddRuleRow: return element(EK::VisibilityAddRule, row);
    case VisibilityPage::kStorageRow: return element(EK::VisibilityStorageToggle, row);
    default: return element(EK::Panel);
  }
}

}  // namespace

std::size_t visibility_visible_rows(const VisibilityPage& page, const Rect& panel) {
  return subpage_visible_rows(page.list, panel);
}

Rect visibility_back_rect(const VisibilityPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

std::array<Rect, 3> visibility_mode_buttons(const VisibilityPage& page, const Rect& row) {
  std::array<Rect, 3> out{};
  float right = row.x + row.width - 14;
  // Only the first 40 of a taller row is used for centring, so the buttons stay near its top: the
  // offset is at most 8.
  const float y = row.y + (std::min(row.height, 40.0F) - 24) / 2;
  // Laid from the right edge inwards, with the index tested before it is lowered so that it cannot
  // wrap. In a row 400 wide at x = 0, texts 40, 50 and 60 wide put the buttons at 176, 236 and
  // 306, ending at 386.
  for (std::size_t i = 3; i-- > 0;) {
    const float w = text::text_width(page.mode_labels[i]) + 20;
    out[i] = Rect{right - w, y, w, 24};
    right -= w;
  }
  return out;
}

Rect visibility_row_toggle(const Rect& row) {
  return Rect{row.x + row.width - 14 - 34, row.y + (std::min(row.height, 40.0F) - 18) / 2, 34, 18};
}

VisibilityRuleParts visibility_rule_parts(const VisibilityPage& page, const Rect& row) {
  VisibilityRuleParts p;
  // Rounded to a whole number, with the rest left to the scope line: a row 64 high splits into 35
  // and 29.
  const float upper_height = std::round(0.55F * row.height);
  p.upper = Rect{row.x, row.y, row.width, upper_height};
  p.action = pill_pair(p.upper, row.x + 14, page.action_labels);
  p.syntax = pill_pair(p.upper, p.action[1].x + p.action[1].width + 10, page.syntax_labels);
  const float start = p.syntax[1].x + p.syntax[1].width + 10;
  // The pattern takes what is left between the syntax pills and the remove button, less the 14
  // margin, the button's 22 and a gap of 8. In a row 500 wide at x = 0 with start at 260 it is 196
  // wide; a narrow row gives 0, not a negative width.
  p.pattern = Rect{start, row.y, std::max(row.x + row.width - 14 - 22 - 8 - start, 0.0F), upper_height};
  p.remove = Rect{row.x + row.width - 14 - 22, row.y + (upper_height - 22) / 2, 22, 22};
  p.scope = Rect{row.x + 14, row.y + upper_height, std::max(row.width - 28, 0.0F), row.height - upper_height};
  return p;
}

// The height 112 is four items of 26 with 4 above and below; visibility_scope_item_at divides by
// the same numbers.
Rect visibility_scope_dropdown(const Rect& row) { return Rect{row.x + 14, row.y + row.height + 2, 210, 112}; }

std::size_t visibility_scope_item_at(const Rect& dropdown, float py) {
  // A point 35 below the top gives 31 / 26, item 1. The upper padding gives -1 and the lower one
  // 4, which the clamp turns into the first and last items.
  const float item = std::floor((py - dropdown.y - 4) / 26);
  return static_cast<std::size_t>(std::clamp(item, 0.0F, 3.0F));
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

Visibility::Layout Visibility::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel, visibility_back_rect(page, panel), subpage_rows_shown(page.list, panel), std::nullopt};
  if (page.scope_picker_row) {
    // The drop-down is placed only while its rule row is among the rows shown; once that is
    // scrolled away, hit treats the page as if none were open.
    for (const PlacedRow& row : layout.rows) {
      if (row.index == *page.scope_picker_row) layout.scope_dropdown = visibility_scope_dropdown(row.rect);
    }
  }
  return layout;
}

SettingsElement Visibility::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                                float py) {
  // An open scope drop-down takes every point.
  if (layout.scope_dropdown) {
    const Rect& box = *layout.scope_dropdown;
    if (point_in_rect(box, px, py)) {
      // The picker row is set here because lay_out places a drop-down only for one, so the layout
      // must come from the same page state.
      return {EK::VisibilityScopeItem, 0, 0, *page.scope_picker_row, visibility_scope_item_at(box, py)};
    }
    return element(EK::VisibilityScopeOutside);
  }
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // The header is tested before the filter line and the rows, and a point in it never reaches
  // them.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::VisibilityBack);
    return element(EK::Panel);
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  for (const PlacedRow& row : layout.rows) {
    if (point_in_rect(row.rect, px, py)) return visibility_row_hit(page, row.rect, row.index, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> Visibility::list(const State& page, const PageFrame& frame) {
  return ShownList{page.list.rows.size(), visibility_visible_rows(page, frame.panel), page.list.first_visible};
}

void Visibility::wheel(State& page, const PageFrame&, std::size_t first) {
  page.list.first_visible = first_row_within(first, page.list.rows.size());
}

std::size_t Visibility::max_first(const State& page, const PageFrame& frame) {
  return subpage_max_scroll(page.list, frame.panel);
}

}  // namespace quorin::ui::pages
