/*
 * Follows a press held on a popup row until it turns out to be a click or a drag to another place
 * in the tree. Arming notes the item and the press point, moves update the pointer and the drop
 * slot, and the release either replays the press or passes the slot to drop_bookmark_on_row. These
 * steps share `pressed`, `dragging` and `row_drag`, and do nothing unless a row was armed first.
 */
#include "ui/overlays/bookmarks/bookmarks_popup_drag.h"

#include <algorithm>
#include <vector>

#include "store/bookmarks/bookmark_tree_rows.h"
#include "ui/chrome/sidebar/bookmark_row_drop.h"
#include "ui/kit/paint/animated_run.h"
#include "ui/chrome/sidebar/bookmark_drop.h"

namespace quorin::ui {

namespace {

// The square of 5 px, which spares a square root: a move of 3 px across and 4 px down gives 9 + 16
// = 25 and starts the drag.
constexpr float kStartDistanceSquared = 25;

BookmarkItemRef item_of(const BookmarksPopupRow& row) {
  return BookmarkItemRef{.folder_id = row.is_folder() ? row.folder_id : 0,
                         .path = row.is_folder() ? std::nullopt : std::optional(row.path)};
}

// One entry for each popup row in the same order, so a row index means the same in both lists.
std::vector<BookmarkRowRef> row_refs(const BookmarksPopup& popup) {
  std::vector<BookmarkRowRef> refs;
  refs.reserve(popup.rows.size());
  for (const BookmarksPopupRow& row : popup.rows) {
    refs.push_back(BookmarkRowRef{.path = row.is_folder() ? std::nullopt : std::optional(row.path),
                                  .folder = row.is_folder(),
                                  .folder_id = row.folder_id,
                                  .depth = row.depth});
  }
  return refs;
}

// The popup's rows as the shared drop operation reads them.
std::vector<store::BookmarkTreeRow> dragged_tree_rows(const BookmarksPopup& popup) {
  std::vector<store::BookmarkTreeRow> rows;
  rows.reserve(popup.rows.size());
  for (const BookmarksPopupRow& row : popup.rows) {
    rows.push_back(store::BookmarkTreeRow{
        .kind = row.is_folder() ? store::BookmarkRowKind::folder : store::BookmarkRowKind::bookmark,
        .name = row.name,
        .path = row.path,
        .id = row.folder_id,
        .parent = std::nullopt,
        .depth = row.depth});
  }
  return rows;
}

// Needs `pressed` to be set, which the caller checks. `fraction` is how far down the row the
// pointer is, 0 at its top and 1 at its bottom.
std::optional<BookmarksPopupDropSlot> slot_on(const BookmarksPopup& popup, std::size_t row, float fraction) {
  const DraggedBookmarkItem item{.path = popup.pressed->path,
                                 .folder = popup.pressed->path ? std::nullopt : std::optional(popup.pressed->folder_id)};
  const std::vector<BookmarkRowRef> refs = row_refs(popup);
  const auto zone = bookmark_drop_zone(refs, item, row, fraction);
  if (!zone) return std::nullopt;
  // The zone is carried over by number, so the values 0, 1 and 2 of Zone must stay equal to those
  // of the zone returned here.
  return BookmarksPopupDropSlot{.zone = static_cast<BookmarksPopupDropSlot::Zone>(*zone), .row = row};
}

}  // namespace

bool bookmarks_popup_arm_row_drag(BookmarksPopup& popup, float width, float height, float x, float y) {
  // Search results are a flat list that does not show where items sit in the tree, so no row can
  // be dragged while a query is in force.
  if (!popup.open || !popup.built_query.empty()) return false;
  const BookmarksPopupHit hit = bookmarks_popup_hit_test(popup, width, height, x, y);
  if (hit.part != BookmarksPopupPart::Row) return false;
  const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, hit.row);
  if (row == nullptr || bookmarks_popup_is_renaming_row(popup, *row)) return false;
  popup.pressed = item_of(*row);
  popup.dragging = false;
  popup.row_drag = BookmarksPopupRowDrag{.press_x = x, .press_y = y, .x = x, .y = y};
  return true;
}

std::optional<BookmarksPopupDropSlot> bookmarks_popup_drop_slot(const BookmarksPopup& popup, float width,
                                                                float height, float x, float y) {
  if (!popup.pressed || popup.rows.empty()) return std::nullopt;
  const Rect p = bookmarks_popup_rect(popup, width, height);
  const float list_top = p.y + kBookmarksPopupListTop;
  if (x < p.x || x >= p.x + p.width || y < list_top) return std::nullopt;
  const AnimatedRun run = bookmarks_popup_expand_anim(popup);
  const float h = kBookmarksPopupRowHeight;
  if (y < list_top + kBookmarksPopupListHeight) {
    // Adds the offset of the first shown row, so the position counts from the top of the whole
    // list and not of the visible part.
    const float in_list = y - list_top + animated_row_y(run, popup.first_row, h);
    const auto index = animated_row_at(run, popup.rows.size(), in_list, h);
    if (index && *index >= popup.first_row && *index < popup.rows.size()) {
      const Rect r = bookmarks_popup_row_rect(popup, p, *index - popup.first_row);
      // A pointer 6 px into a 23 px row gives about 0.26. The clamp keeps the value in range when
      // an animated row is not at its full height or place.
      return slot_on(popup, *index, std::clamp((y - r.y) / h, 0.0F, 1.0F));
    }
  }
  // Below the last row: the end, while the list shows its last rows.
  const std::size_t last = popup.rows.size() - 1;
  // With 15 rows and 11 visible, first row 3 gives 14 and is refused, while first row 4 gives 15
  // and shows the end.
  if (popup.first_row + kBookmarksPopupVisibleRows < popup.rows.size()) return std::nullopt;
  const Rect r = bookmarks_popup_row_rect(popup, p, last - popup.first_row);
  // Accepts a strip of half a row, 11.5 px, under the last row and treats it as that row's bottom
  // edge.
  if (y < r.y + h || y >= r.y + h + h / 2) return std::nullopt;
  return slot_on(popup, last, 1);
}

// Empty when no row is held, false while the press is still a click or the pointer has not moved,
// true when a drag moved.
std::optional<bool> bookmarks_popup_drag_move(BookmarksPopup& popup, float width, float height, float x, float y) {
  if (!popup.row_drag || !popup.pressed) return std::nullopt;
  BookmarksPopupRowDrag& d = *popup.row_drag;
  const bool moved = d.x != x || d.y != y;
  d.x = x;
  d.y = y;
  if (!popup.dragging) {
    const float dx = x - d.press_x;
    const float dy = y - d.press_y;
    if (dx * dx + dy * dy < kStartDistanceSquared) return false;
    popup.dragging = true;
    popup.hover.reset();
  }
  d.slot = bookmarks_popup_drop_slot(popup, width, height, x, y);
  return moved;
}

std::optional<BookmarksPopupAction> bookmarks_popup_release(BookmarksPopup& popup, text::FontContext& fonts,
                                                            float width, float height, bool new_tab) {
  if (!popup.row_drag || !popup.pressed) return std::nullopt;
  // Copied out because the popup's drag state is cleared before either outcome runs.
  const BookmarksPopupRowDrag drag = *popup.row_drag;
  const BookmarkItemRef held = *popup.pressed;
  const bool started = popup.dragging;
  popup.row_drag.reset();
  popup.pressed.reset();
  popup.dragging = false;
  // Uses the press point, not the release point, so a click that drifts by less than 5 px still
  // acts on the spot first pressed.
  if (!started) return bookmarks_popup_press(popup, fonts, width, height, drag.press_x, drag.press_y, new_tab);
  if (drag.slot) {
    const std::vector<store::BookmarkTreeRow> rows = dragged_tree_rows(popup);
    const BookmarkRef dragged = held.path ? BookmarkRef(*held.path) : BookmarkRef(held.folder_id);
    if (drop_bookmark_on_row(rows, dragged, static_cast<BookmarkDropMode>(drag.slot->zone), drag.slot->row)) {
      bookmarks_popup_rebuild(popup, fonts);
    }
  }
  // A drag that ends without a slot changes nothing, but still returns an action of kind None,
  // unlike the empty result for no held row.
  return BookmarksPopupAction{};
}

}  // namespace quorin::ui
