/*
 * Runs the press, drag and release of a quick bar item and the sliding of the items around it. The
 * press stores a capture, moves turn it into a started drag once it has gone far enough, and the
 * release either activates the item, reorders the bar, files a bookmark in the sidebar or opens
 * it. The slides live in the quick bar and are stepped by animate_quick_bar_slides, both during a
 * drag and after it.
 */
#include "ui/window/drag/quick_bar_item_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_signals.h"
#include "ui/chrome/quickbar/quick_bar_drag.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_slides.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "ui/chrome/sidebar/bookmark_row_drop.h"
#include "ui/chrome/sidebar/bookmark_drop.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

const Rect* rect_of(const QuickBarLayout& layout, std::size_t cell) {
  // Searched by cell number, because a cell's position in the layout list need not equal its
  // number. The pointer is valid only as long as the layout.
  const auto it = std::ranges::find(layout.items, cell, &QuickBarItemRect::cell);
  return it == layout.items.end() ? nullptr : &it->rect;
}

std::optional<std::string_view> bookmark_path(const QuickBar& bar, std::size_t cell) {
  if (cell >= bar.items.size()) return std::nullopt;
  if (const auto* bookmark = std::get_if<store::QuickBarBookmark>(&bar.items[cell])) return bookmark->path;
  return std::nullopt;
}

// A favourite let go over the sidebar's Bookmarks tab moves to the top
// level; over its rows it moves relative to the row under the pointer.
// True when the pointer was over either.
bool drop_on_sidebar_bookmarks(const UiState& ui, std::string path, float width, float height) {
  // The item takes a copy of the path, since the original is moved away further down.
  const DraggedBookmarkItem item{.path = path, .folder = std::nullopt};
  const auto slot = sidebar_bookmark_slot(*ui.sidebar, item, current_sidebar_metrics(), width, height,
                                          static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  if (!slot) return false;
  if (slot->top_level) {
    const store::LockedBookmarkStore store = store::lock_bookmark_store();
    if (store::move_bookmark(*store, path, std::nullopt, std::nullopt)) store::mark_settings_changed();
    // True even if the store moved nothing: the pointer was over the tab, and false would make the
    // caller open the favourite as well.
    return true;
  }
  drop_bookmark_on_row(shown_bookmark_tree_rows(*ui.sidebar), BookmarkRef{std::move(path)},
                       static_cast<BookmarkDropMode>(slot->row.zone), slot->row.row);
  return true;
}

}  // namespace

void press_quick_bar_item(UiState& ui, const QuickBarLayout& layout, std::size_t cell, float x, float y) {
  const Rect* rect = rect_of(layout, cell);
  // The grab offset is the press point within the item: an item at x 200 pressed at 212 gives 12.
  // It stays 0 when the cell is not laid out.
  ui.pointer.capture = capture::QuickBarItemDrag{.item = cell,
                                                 .press_x = x,
                                                 .press_y = y,
                                                 .grab_x = rect != nullptr ? x - rect->x : 0.0F,
                                                 .grab_y = rect != nullptr ? y - rect->y : 0.0F};
}

bool quick_bar_item_drag_moved(const UiState& ui, capture::QuickBarItemDrag& drag) {
  if (drag.started) return true;  // the dragged item follows the pointer
  const float dx = static_cast<float>(ui.pointer_x) - drag.press_x;
  const float dy = static_cast<float>(ui.pointer_y) - drag.press_y;
  // Compares squares to avoid a root: a move of 3 across and 4 down counts as 25. Once started is
  // set, coming back to the press point does not unset it.
  if (dx * dx + dy * dy < kDragStartDistanceSquared) return false;
  drag.started = true;
  return true;
}

bool finish_quick_bar_item_drag(UiState& ui, const capture::QuickBarItemDrag& drag,
                                const QuickBarReleaseServices& services) {
  QuickBar& bar = ui.quick_bar;
  const std::size_t cell = drag.item;
  ui.pointer.companions.bookmark_drop_slot.reset();
  // A press that never became a drag is a click, so the item is activated. Without that service
  // nothing happens and the result is false.
  if (!drag.started) return services.activate && services.activate(QuickBarHitKind::item, cell);
  const QuickBarLayout layout = window_quick_bar_layout(ui, services.window_width);
  const QuickBarView view{
      .bar = bar, .layout = layout, .width = services.window_width, .metrics = current_quick_bar_metrics()};
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  // Worked out before any reordering, while the cell number still matches the layout; it is used
  // at the end as the start of the item's slide.
  const auto drawn = quick_bar_drag_pos(view, cell, x, y, drag.grab_x, drag.grab_y);
  const auto [kind, value] = quick_bar_drop_target(view, cell, x, y);
  std::size_t home = cell;
  if (kind == QuickBarDropKind::among_tools) {
    const auto slot = static_cast<std::size_t>(value);
    if (store::move_quickbar_item(cell, slot)) {
      store::mark_settings_changed();
      // The slot is a gap counted with the item still in place. Moving cell 1 to slot 4 ends at 3,
      // because taking the item out shifts the later ones down; moving cell 3 to slot 0 ends at 0.
      home = cell < slot ? slot - 1 : slot;
      // Slides are kept by cell number, so they have to follow the new order or they would move
      // the wrong items.
      renumber_quick_bar_slides(bar, cell, home);
    }
  } else if (kind == QuickBarDropKind::away) {
    if (const auto path = bookmark_path(bar, cell)) {
      // Over the sidebar's bookmarks it is filed there; elsewhere it opens
      // in the pane under the pointer.
      if (!drop_on_sidebar_bookmarks(ui, std::string(*path), services.window_width, services.window_height) && services.open_at_pointer) {
        services.open_at_pointer(*path);
      }
    }
  }
  // Lets the item glide home from where it was let go instead of jumping. If it was not reordered,
  // home is still its old cell.
  if (drawn) set_quick_bar_slide_pos(bar, home, drawn->first, drawn->second);
  close_quick_bar_popups(bar);
  return true;
}

bool animate_quick_bar_slides(UiState& ui, float width, float dt) {
  QuickBar& bar = ui.quick_bar;
  const QuickBarLayout layout = window_quick_bar_layout(ui, width);
  const QuickBarView view{.bar = bar, .layout = layout, .width = width, .metrics = current_quick_bar_metrics()};
  const QuickBarDropSlot slot = quick_bar_drop_slot(ui.pointer.capture, static_cast<float>(ui.pointer_x),
                                                    static_cast<float>(ui.pointer_y), LaidOutQuickBar(view));
  // Slides are created only when a drag has none yet, so a running animation is not restarted on
  // each step. The step below also runs without a drag, which lets the items settle after the
  // release.
  if (slot.kind != QuickBarDropKind::no_drag && !bar.slide) start_quick_bar_slides(bar, layout);
  return step_quick_bar_slides(bar, layout.items, slot, dt);
}

}  // namespace quorin::ui
