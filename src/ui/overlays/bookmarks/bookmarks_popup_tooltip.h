#pragma once

#include <optional>

#include "ui/kit/overlay/tooltip_content.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"

namespace quorin::ui {

// The tooltip of the popup's hovered part: "Search bookmarks" over the
// search field, a bookmark's path over its row, "Remove Bookmark" over its
// remove button, "Expand" or "Collapse" over a folder row.
std::optional<TooltipContent> bookmarks_popup_tooltip(const BookmarksPopup& popup, float window_width,
                                                      float window_height);

}  // namespace quorin::ui
