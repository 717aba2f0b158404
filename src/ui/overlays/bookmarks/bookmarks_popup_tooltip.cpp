/*
 * Chooses a tooltip from the hover already stored in the popup, then recomputes that part's
 * rectangle for the current window size. It does no hit testing of its own, so the result is only
 * as fresh as the stored hover.
 */
#include "ui/overlays/bookmarks/bookmarks_popup_tooltip.h"

#include <string>

#include "i18n/text_lookup.h"

namespace quorin::ui {

std::optional<TooltipContent> bookmarks_popup_tooltip(const BookmarksPopup& popup, float window_width,
                                                      float window_height) {
  if (!popup.open || !popup.hover) return std::nullopt;
  const Rect box = bookmarks_popup_rect(popup, window_width, window_height);
  const BookmarksPopupHit& h = *popup.hover;
  if (h.part == BookmarksPopupPart::Search) {
    return text_tooltip(bookmarks_popup_search_rect(box), {std::string(i18n::tr(i18n::TextId::tip_bookmark_panel_search))});
  }
  if (h.part != BookmarksPopupPart::Row && h.part != BookmarksPopupPart::RowButton) return std::nullopt;
  // The stored row number is looked up again because the list may no longer have a row there.
  const BookmarksPopupRow* row = bookmarks_popup_row_at(popup, h.row);
  if (row == nullptr) return std::nullopt;
  const Rect rect = bookmarks_popup_row_rect(popup, box, h.row);
  if (row->is_folder()) {
    // A press on a folder row folds or unfolds it.
    if (!row->has_children) return std::nullopt;
    const auto id = row->expanded ? i18n::TextId::tip_chevron_collapse : i18n::TextId::tip_chevron_expand;
    return text_tooltip(rect, {std::string(i18n::tr(id))});
  }
  if (h.part == BookmarksPopupPart::RowButton) {
    return text_tooltip(bookmarks_popup_row_button_rect(rect), {std::string(i18n::tr(i18n::TextId::tip_bookmark_remove))});
  }
  // The row itself shows its label, so this gives the full path.
  return text_tooltip(rect, {row->path});
}

}  // namespace quorin::ui
