#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/visibility/visibility_page.h"

namespace quorin::ui {

// The Visibility page's rectangles inside the palette panel, used alike by
// painting, hit-testing and scrolling.

// How many rows, from the first visible one, fit the panel whole.
std::size_t visibility_visible_rows(const VisibilityPage& page, const Rect& panel);
Rect visibility_back_rect(const VisibilityPage& page, const Rect& panel);
// The three mode buttons of the mode row, adjacent, the last ending 14 px
// inside the row.
std::array<Rect, 3> visibility_mode_buttons(const VisibilityPage& page, const Rect& row);
// The preset row's switch, and a storage row's.
Rect visibility_row_toggle(const Rect& row);

// A rule row cut into its controls: the upper part holds the action and
// syntax pills, the pattern and the remove box; the lower part the scope
// line.
struct VisibilityRuleParts {
  Rect upper;
  std::array<Rect, 2> action;
  std::array<Rect, 2> syntax;
  Rect pattern;
  Rect remove;
  Rect scope;
};
VisibilityRuleParts visibility_rule_parts(const VisibilityPage& page, const Rect& row);
// The scope drop-down under a rule row, and the item a point in it names.
Rect visibility_scope_dropdown(const Rect& row);
std::size_t visibility_scope_item_at(const Rect& dropdown, float py);

}  // namespace quorin::ui
