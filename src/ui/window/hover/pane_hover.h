#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/scrollbars/scrollbar_key.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/tab_hover.h"
#include "ui/window/state/hover_marks.h"

namespace quorin::ui {

// The pointer over one pane: the layout it belongs to, the pane's
// rectangle, the window width (for the tab strip's insets) and the
// pointer in pane-local coordinates.
struct PanePoint {
  const PaneLayout& layout;
  const PaneRect& rect;
  std::uint32_t window_width = 0;
  float x = 0.0F;
  float y = 0.0F;
};

// The tab strip's hovers of the pane under the pointer: the tab, its
// close button, the new-tab button. True when one changed.
bool hover_tab_strip(Pane& pane, const PanePoint& p);

// Whether the pointer is on the pane's number badge, where the badge shows.
bool on_pane_badge(const PanePoint& p);

// The navigation band's element under the pointer (none on a pane that
// shows only the start page). True when it changed.
bool hover_pane_header(Pane& pane, const PanePoint& p);

// The footer's element under the pointer; none on its empty part.
HoverTarget toolbar_hover_target(const Pane& pane, const PanePoint& p);

// The footer's side-panel toggle and its dock chooser. True when changed.
bool hover_dock_chooser(Pane& pane, const PanePoint& p);

// What the body of a pane shows under the pointer: the details list's
// header, scrollbar, group headers and rows, an icons view's group headers
// and items, a columns view's scrollbars, entries and group headers, or a
// gallery strip's item.
struct ListHover {
  ColumnHover edge{};
  ColumnHover header{};
  std::optional<ScrollbarKey> scrollbar;
  std::optional<GroupHeaderHover> group;
  std::optional<std::size_t> row;
  std::optional<ui::ColumnsCell> columns_entry;
  std::optional<ui::ColumnsCell> columns_group;
  // The columns view's active column edge (the pointer on it or on its
  // resize grip).
  std::optional<std::size_t> columns_edge;
};
ListHover list_hover(const Pane& pane, const PanePoint& p);

// Where the file list of the pane's active tab lies beside its docked
// details panel, pane-local (the pane has tabs).
ListArea pane_list_area(const Pane& pane, const PanePoint& p);

}  // namespace quorin::ui
