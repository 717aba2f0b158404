/*
 * Turns the popup's anchor, scroll position and folder animation into rectangles, and a pointer
 * position back into the part under it. The popup's own rectangle comes first, and the search
 * field, rows and caret are placed from it. Painting and tooltips use the same functions as the
 * hit test, so an offset changed here moves what is drawn and what is clicked together. Visible
 * row numbers count from first_row, not from the start of rows.
 */
#include <algorithm>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/bookmarks/anchored_popup_rect.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"

namespace quorin::ui {

namespace {


}  // namespace

Rect bookmarks_popup_rect(const BookmarksPopup& popup, float width, float height) {
  return anchored_popup_rect(popup.anchor, width, height);
}

Rect bookmarks_popup_search_rect(const Rect& p) { return Rect{p.x + 8, p.y + 8, p.width - 16, 23}; }

Rect bookmarks_popup_row_rect(const BookmarksPopup& popup, const Rect& p, std::size_t visible) {
  const AnimatedRun run = bookmarks_popup_expand_anim(popup);
  const float h = kBookmarksPopupRowHeight;
  // Subtracting the first shown row's animated position keeps visible row 0 at the list's top,
  // whatever the scroll position or animation.
  const float offset =
      animated_row_y(run, popup.first_row + visible, h) - animated_row_y(run, popup.first_row, h);
  return Rect{p.x + 8, p.y + kBookmarksPopupListTop + offset, p.width - 16, h};
}

Rect bookmarks_popup_row_button_rect(const Rect& row) {
  return Rect{row.x + row.width - 20, row.y + (row.height - 18) / 2, 18, 18};
}

float bookmarks_popup_label_x(const Rect& row, std::uint8_t depth) {
  // Indent, chevron cell, icon cell and gap: at depth 2 the label starts 4 + 26 + 14 + 16 + 7 = 67
  // px into the row.
  return row.x + 4 + static_cast<float>(depth) * 13 + 14 + 16 + 7;
}

std::optional<Rect> bookmarks_popup_caret_rect(const BookmarksPopup& popup, float width, float height) {
  if (!popup.open) return std::nullopt;
  const Rect p = bookmarks_popup_rect(popup, width, height);
  if (popup.rename) {
    // Ends at the first null row; if the renamed row was not met, the caret falls back to the
    // search field.
    for (std::size_t v = 0; const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, v); ++v) {
      if (!bookmarks_popup_is_renaming_row(popup, *row)) continue;
      const Rect r = bookmarks_popup_row_rect(popup, p, v);
      const float lx = bookmarks_popup_label_x(r, row->depth);
      const float box_w = std::max(20.0F, r.x + r.width - lx - 4);
      return Rect{lx + 6, r.y + 2, std::max(box_w - 12, 0.0F), r.height - 4};
    }
  }
  const Rect s = bookmarks_popup_search_rect(p);
  return Rect{s.x + 7, s.y, std::max(s.width - 14, 0.0F), s.height};
}

BookmarksPopupHit bookmarks_popup_hit_test(const BookmarksPopup& popup, float width, float height, float x, float y) {
  if (!popup.open) return {};
  const Rect p = bookmarks_popup_rect(popup, width, height);
  if (holds_point(bookmarks_popup_search_rect(p), x, y)) return {BookmarksPopupPart::Search, 0};
  const Rect list{p.x + 8, p.y + kBookmarksPopupListTop, p.width - 16, kBookmarksPopupListHeight};
  if (holds_point(list, x, y)) {
    const AnimatedRun run = bookmarks_popup_expand_anim(popup);
    const float h = kBookmarksPopupRowHeight;
    // Adds the height scrolled off above, so the position is measured from row 0 as the returned
    // index is.
    const float in_list = y - list.y + animated_row_y(run, popup.first_row, h);
    const std::optional<std::uint64_t> index = animated_row_at(run, popup.rows.size(), in_list, h);
    // Without this check a smaller index would wrap around in the unsigned subtraction below.
    if (index && *index >= popup.first_row) {
      const std::size_t visible = *index - popup.first_row;
      if (const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, visible)) {
        const Rect r = bookmarks_popup_row_rect(popup, p, visible);
        const bool button = !row->is_folder() && !bookmarks_popup_is_renaming_row(popup, *row) &&
                            holds_point(bookmarks_popup_row_button_rect(r), x, y);
        return {button ? BookmarksPopupPart::RowButton : BookmarksPopupPart::Row, visible};
      }
    }
    return {BookmarksPopupPart::Inside, 0};
  }
  if (holds_point(p, x, y)) return {BookmarksPopupPart::Inside, 0};
  return {};
}

}  // namespace quorin::ui
