#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/clock.h"
#include "fs/listing/child_loads.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

enum class ExpandChange : std::uint8_t {
  Collapsed,  // the folder's subtree is hidden, its in-flight child load cancelled
  Expanded,   // the folder's children are shown under it, or will be once listed
};

struct ExpandResult {
  ExpandChange change = ExpandChange::Collapsed;
  // The listing of the folder's children, registered in the tab's in-flight
  // loads, for the caller to start; none when they are known or loading.
  std::optional<ChildLoadRequest> load;
};

// Shows or hides a folder's children under its row in the details tree;
// the rows and count labels are made again. Children not known yet arrive
// later through the tab's sub-folder loads.
ExpandResult toggle_expanded(FileTab& tab, const TabContext& ctx, std::string_view folder,
                             const base::Clock& clock = base::system_clock());

}  // namespace quorin::fs
