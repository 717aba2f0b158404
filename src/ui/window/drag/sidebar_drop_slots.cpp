/*
 * Works out where a dragged tab or favourite would land in the sidebar and remembers it between
 * pointer moves. The two track functions compute the slot under the pointer, flatten it into a
 * mark of plain numbers and store it in the pointer's companions, reporting whether it changed.
 * The two `_of` functions turn a stored mark back into the sidebar's own types for whoever reads
 * it later. Each conversion pair has to agree field by field.
 */
#include "ui/window/drag/sidebar_drop_slots.h"

#include <string>
#include <utility>
#include <variant>

#include "fs/locations/location.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Storing none over an earlier mark counts as a change, so leaving a slot is reported just like
// entering one; staying within the same slot is not.
template <typename T>
bool store_if_changed(std::optional<T>& field, std::optional<T> value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

}  // namespace

std::optional<SectionDock> section_dock_at(const UiState& ui, const PaneArea& area, std::string_view location, float x,
                                           float y) {
  const std::optional<std::uint8_t> slot = fs::parse_sidebar_section_location(location);
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  // A location that names no sidebar section ends here before the sidebar is hit-tested or laid
  // out.
  if (!slot || !point_in_sidebar(*ui.sidebar, width, height, x, y)) return std::nullopt;
  const SidebarSectionKind kind = sidebar_slot_kind(*slot);
  const SidebarFrame f = sidebar_frame(*ui.sidebar, current_sidebar_metrics(), width, height);
  const std::optional<SectionDropTarget> target = section_drop_target(f, kind, x, y);
  if (!target) return std::nullopt;
  return SectionDock{kind, *target};
}

bool track_section_dock(UiState& ui, const PaneArea& area, const capture::TabMove& move) {
  // Stays none when the pane is gone, the tab index is past the end or no slot is under the
  // pointer; storing it then clears the previous mark.
  std::optional<SectionDockMark> mark;
  const Pane* pane = find_pane_cached(ui, move.pane_id);
  if (pane != nullptr && move.tab_index < pane->tabs.size()) {
    const auto dock = section_dock_at(ui, area, pane->tabs[move.tab_index].location,
                                      static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
    if (dock) {
      // The enums are narrowed to bytes here and widened again in `section_dock_of`; a new field
      // has to be added in both places.
      mark = SectionDockMark{.section_kind = static_cast<std::uint8_t>(dock->kind),
                             .slot_kind = static_cast<std::uint8_t>(dock->target.kind),
                             .panel = dock->target.panel,
                             .position = dock->target.position};
    }
  }
  return store_if_changed(ui.pointer.companions.section_drop_slot, mark);
}

bool track_bookmark_drop_slot(UiState& ui, const capture::QuickBarItemDrag& drag, float window_width,
                              float window_height) {
  std::optional<BookmarkSlotMark> mark;
  const QuickBar& bar = ui.quick_bar;
  // An index past the bar's items, or an item that is not a bookmark, gives null and so clears any
  // kept slot.
  const auto* bookmark =
      drag.item < bar.items.size() ? std::get_if<store::QuickBarBookmark>(&bar.items[drag.item]) : nullptr;
  if (bookmark != nullptr) {
    const DraggedBookmarkItem item{.path = bookmark->path, .folder = std::nullopt};
    const auto slot = sidebar_bookmark_slot(*ui.sidebar, item, current_sidebar_metrics(), window_width, window_height,
                                            static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
    if (slot) {
      mark = BookmarkSlotMark{
          .top_level = slot->top_level, .zone = static_cast<std::uint8_t>(slot->row.zone), .row = slot->row.row};
    }
  }
  return store_if_changed(ui.pointer.companions.bookmark_drop_slot, mark);
}

// Casts the stored numbers straight back to enums, so they must be ones that `track_section_dock`
// wrote.
SectionDock section_dock_of(const SectionDockMark& mark) {
  return SectionDock{.kind = static_cast<SidebarSectionKind>(mark.section_kind),
                     .target = SectionDropTarget{.kind = static_cast<SectionDropTarget::Kind>(mark.slot_kind),
                                                 .panel = mark.panel,
                                                 .position = mark.position}};
}

// The inverse of the mark built in `track_bookmark_drop_slot`. With `top_level` set, the drawing
// code ignores the row part.
SidebarBookmarkSlot bookmark_slot_of(const BookmarkSlotMark& mark) {
  return SidebarBookmarkSlot{
      .top_level = mark.top_level,
      .row = BookmarkDropTarget{.zone = static_cast<BookmarkDropZone>(mark.zone), .row = mark.row}};
}

}  // namespace quorin::ui
