#pragma once

#include <optional>
#include <string_view>

#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"
#include "ui/chrome/sidebar/bookmark_drop.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

struct UiState;

// Where a tab showing a sidebar section (its `location`) would dock when
// let go at the window point: the section's kind and the slot among the
// sidebar's panels. None for any other tab or off the sidebar. The release
// docks there; each move keeps it for the frame to show.
struct SectionDock {
  SidebarSectionKind kind = SidebarSectionKind::None;
  SectionDropTarget target{};
};
std::optional<SectionDock> section_dock_at(const UiState& ui, const PaneArea& area, std::string_view location, float x,
                                           float y);

// A move of a started tab drag: its docking slot, kept in the drag's
// companions. True when it changed.
bool track_section_dock(UiState& ui, const PaneArea& area, const capture::TabMove& move);

// A move of a started quick-bar item drag: when the item is a favourite,
// where it would land among the sidebar's bookmarks, kept in the drag's
// companions. True when it changed.
bool track_bookmark_drop_slot(UiState& ui, const capture::QuickBarItemDrag& drag, float window_width,
                              float window_height);

// The kept marks as the sidebar knows them.
SectionDock section_dock_of(const SectionDockMark& mark);
SidebarBookmarkSlot bookmark_slot_of(const BookmarkSlotMark& mark);

}  // namespace quorin::ui
