#pragma once

#include <string_view>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// Puts the cursor on the entry with exactly this path (in the columns view
// with the column stack down to it), for the view to bring into view;
// nothing when no entry has the path. A tab still loading its folder keeps
// a path in that folder for when the listing lands.
void set_cursor_to_path(FileTab& tab, std::string_view path);

// Applies the tab's waiting selection, cursor and anchor to the entries it
// names. What is still missing keeps waiting.
void apply_pending_reveal_to_all(FileTab& tab);

// Puts the cursor on an item of the tab's folder once it is listed: a tab
// still loading keeps the path for the landing; a path in another folder is
// ignored.
void reveal_after_listing(FileTab& tab, std::string_view path);

}  // namespace quorin::fs
