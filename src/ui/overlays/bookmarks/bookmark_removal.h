#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/activity/activity_entry.h"
#include "store/bookmarks/bookmark_store.h"

namespace quorin::ui {

// Records an activity entry of the kind naming one bookmark.
void record_bookmark_activity(store::ActivityKind kind, std::string name);

// Removes the path's bookmark from the store; when there was one the
// settings are marked for saving and a "bm_del" entry names it (its own
// name, else its file name). The removed bookmark, if any.
std::optional<store::Bookmark> remove_bookmark_recorded(std::string_view path);

}  // namespace quorin::ui
