#pragma once

#include <cstdint>

#include "i18n/text_id.h"
#include "store/keys/vim_entries.h"

namespace quorin::store {

// The groups the vim key page lists entries under, in the order they come.
enum class VimEntryGroup : std::uint8_t { move, navigate, select, file_actions, view_sort, panes_tabs, other };

VimEntryGroup vim_entry_group(VimScope scope, std::uint8_t entry);
// "Move", "Navigate", "Select", "File actions", "View & sort",
// "Panes & tabs", "Other".
i18n::TextId vim_group_title(VimEntryGroup group);

}  // namespace quorin::store
