#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where a tab let go at a point of the window would land.
struct TabDropTarget {
  enum class Kind : std::uint8_t {
    Strip = 0,   // into a pane's tab strip at `index`
    Pane = 1,    // appended to the pane (also where nothing useful lies: the focused pane)
    Split = 2,   // a new pane beside `pane_id`, on the `after` side in `direction`
    Chain = 3,   // a new pane joining the row or column of `divider`'s split
    None = 255,  // the point lies outside the window
  };
  Kind kind = Kind::None;
  std::uint32_t pane_id = 0;
  std::size_t index = 0;
  SplitDirection direction = SplitDirection::SideBySide;
  bool after = false;
  SplitDivider divider{};
  bool operator==(const TabDropTarget&) const = default;
};

// The target under the window point (where the dragged tab's label sits):
// a pane's tab strip band (its top edge to the strip's height, both
// included), else a divider, else the 30 % edge bands of a pane's body
// (top and bottom before left and right) or its middle; a gap between
// panes gives the focused pane.
TabDropTarget tab_drop_target(const UiState& ui, const PaneArea& area, float x, float y);

// Appends the tab to the pane (the folder picker's pane when it has the
// id, else the tree's; no such pane: the tree's first), makes it active and
// clears the strip's press. A start page shown alone gives way to it.
// Gives the receiving pane's id.
std::uint32_t push_tab_into_pane(UiState& ui, std::uint32_t pane_id, Tab tab);

// Puts the tab at the target and gives the pane that received it. A
// target that is gone (its pane or split closed) takes the tab into the
// focused pane instead, so a dropped tab is never lost. The caller focuses
// the receiving pane.
std::uint32_t place_dropped_tab(UiState& ui, const TabDropTarget& target, Tab tab, const PaneArea& area);

}  // namespace quorin::ui
