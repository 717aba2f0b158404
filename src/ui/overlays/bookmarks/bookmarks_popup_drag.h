#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"

namespace quorin::ui {

// A primary press on a row of the unfiltered list (not the one being
// renamed) holds the row: it is dragged once the pointer moves 5 px, and
// is clicked on the release otherwise. True when the press was held.
bool bookmarks_popup_arm_row_drag(BookmarksPopup& popup, float width, float height, float x, float y);

// Where the held row would land with the pointer at (x, y): on a row by the
// pointer's place in its height (a folder's middle half is "into"), or
// after the last row within half a row below it while the list shows its
// end; none outside the popup's width, above the list or where the row
// cannot go (onto itself, a folder into its own subtree).
std::optional<BookmarksPopupDropSlot> bookmarks_popup_drop_slot(const BookmarksPopup& popup, float width,
                                                                float height, float x, float y);

// A pointer move while a row is held: none when none is, else whether what
// the popup shows changed (the drag started, the slot or the floating
// label moved).
std::optional<bool> bookmarks_popup_drag_move(BookmarksPopup& popup, float width, float height, float x, float y);

// The release of a held row: a started drag moves the item to its slot in
// the bookmark store (nothing without a slot) and rebuilds the list; one
// that never started is a click on the row where it was pressed. None when
// no row was held.
std::optional<BookmarksPopupAction> bookmarks_popup_release(BookmarksPopup& popup, text::FontContext& fonts,
                                                            float width, float height, bool new_tab);

}  // namespace quorin::ui
