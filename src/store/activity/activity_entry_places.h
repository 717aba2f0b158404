#pragma once

#include <optional>
#include <string_view>

#include "store/activity/activity_entry.h"

namespace quorin::store {

// The folder an entry took place in: its own folder when set, otherwise the
// folder holding its first item; none without items or when that item has
// no parent folder (the root folder). A view into the entry.
std::optional<std::string_view> activity_entry_folder(const ActivityEntry& entry);

// The entry's label, or the empty text.
std::string_view activity_entry_label(const ActivityEntry& entry);

// The folder worth opening for an entry: its folder, for the kinds whose
// items are still somewhere to look at (copies, moves, deletions to the
// Trash, new folders, tags given or taken, …); none for every other kind.
std::optional<std::string_view> activity_entry_subject(const ActivityEntry& entry);

}  // namespace quorin::store
