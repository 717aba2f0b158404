#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>

#include "ui/overlays/menus/local_menu.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/window/geometry/top_band_hits.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Which menu a secondary press opens, decided from the window state and the
// point alone. Pane ids name panes of the window's tree.
namespace context_click {
// A modal layer is open (a dialog or the drop menu): nothing opens.
struct Blocked {};
// Nothing menu-worthy under the point.
struct Nothing {};
// An action or custom command of the quick bar, by its index in the stored
// item list.
struct QuickBarItem { std::size_t index = 0; };
// A favourite: the saved path it opens, and its cell's rectangle.
struct QuickBarPath {
  std::size_t cell = 0;
  Rect rect{};
};
// A bookmark folder of the quick bar.
struct QuickBarFolder { std::uint32_t folder_id = 0; };
// A sidebar row or a breadcrumb part with a path: the local menu it opens
// and the rectangle the menu keeps.
struct PathMenu {
  std::string path;
  LocalMenu menu = LocalMenu::folder_row;
  Rect rect{};
};
// A hit of the sidebar filter's list: its index, path and whether it is a
// folder.
struct FilterHit {
  std::size_t index = 0;
  std::string path;
  bool is_folder = false;
};
// The rest of the quick bar's band.
struct QuickBarBand {};
struct Tab {
  std::uint32_t pane_id = 0;
  std::size_t index = 0;
  bool operator==(const Tab&) const = default;
};
// The empty part of a pane's tab strip.
struct PaneBand { std::uint32_t pane_id = 0; };
// A pane's bookmark button: it toggles the pane's bookmarks popup, which
// drops from the button's rectangle (window-logical).
struct BookmarkButton {
  std::uint32_t pane_id = 0;
  Rect rect{};
};
// The content of a pane whose active tab runs a terminal.
struct Terminal { std::uint32_t pane_id = 0; };
// The details view's column header row.
struct ColumnChooser { std::uint32_t pane_id = 0; };
// The rest of a pane showing a folder view: its rows or blank area.
struct Body { std::uint32_t pane_id = 0; };
// The body of a preview tab, or a docked panel showing a text or a sheet:
// their text or cells have a menu of their own.
struct Preview { std::uint32_t pane_id = 0; };
}  // namespace context_click

using ContextClickTarget =
    std::variant<context_click::Blocked, context_click::Nothing, context_click::QuickBarItem,
                 context_click::QuickBarPath, context_click::QuickBarFolder, context_click::QuickBarBand,
                 context_click::PathMenu, context_click::FilterHit,
                 context_click::Tab, context_click::PaneBand, context_click::Terminal, context_click::ColumnChooser,
                 context_click::Body, context_click::Preview, context_click::BookmarkButton>;

// The first of these that lies under (x, y), window-logical: a modal layer,
// the quick bar, a sidebar row with a path or a filter hit, a tab (or its close button), the empty part of a tab
// strip, a pane's bookmark button, a terminal, the details column header, a
// preview tab's body, the pane body. The start page, sidebar-section tabs
// and archive locations offer no body menu.
ContextClickTarget context_click_target(const UiState& ui, const PaneArea& area, const TopBandGeometry& top_band,
                                        float x, float y);

}  // namespace quorin::ui
