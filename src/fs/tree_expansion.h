#pragma once

#include <cstdint>
#include <string_view>

#include "base/clock.h"
#include "fs/file_tab.h"
#include "fs/tab_context.h"

namespace quorin::fs {

enum class ExpandChange : std::uint8_t {
  Collapsed,  // the folder's subtree is hidden, its in-flight child load cancelled
  Expanded,   // the folder's children are shown under it
  Unchanged,  // the folder could not be listed
};

// Shows or hides a folder's children under its row in the details tree. A
// folder whose children are not known yet is listed now, with the hidden-
// item rules in force, and its items join the tab's entries; a folder that
// cannot be listed stays collapsed. The rows and count labels are made
// again.
ExpandChange toggle_expanded(FileTab& tab, const TabContext& ctx, std::string_view folder,
                             const base::Clock& clock = base::system_clock());

}  // namespace quorin::fs
