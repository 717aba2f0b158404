#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/folder_views/folder_view.h"

namespace quorin::store {

// The process-wide memory of folder views, behind a reader-writer lock, by
// folder key (the listing layer turns a location into its key and decides
// whether views are remembered at all). Empty until loaded.

std::optional<FolderView> lookup_folder_view_by_key(std::string_view key);

// Remembers `view` for the key at `stamp`. An equal view changes nothing
// (the old stamp stays); a new key may push the oldest entry out. True when
// the memory changed; it is then marked dirty.
bool store_folder_view_by_key(std::string_view key, const FolderView& view, std::uint64_t stamp);

std::size_t folder_view_count();
// Rises with every change.
std::uint64_t folder_view_revision();

// Forgets every folder; false (and nothing changes) when there was none.
bool clear_folder_views();

// Replaces the memory by folder-views.ini (empty when the file is missing)
// at revision 0.
void load_folder_views();

// Writes folder-views.ini when something changed since the last save. A
// failed write is logged and keeps the change pending, so the next save (at
// the latest the one at exit) tries again.
void save_folder_views();
bool folder_views_dirty();

// Tests: an empty, clean memory at revision 0.
void reset_folder_views_for_tests();

}  // namespace quorin::store
