#pragma once

#include <string_view>

#include "store/session/window_snapshot.h"

namespace quorin::store {

// A tab record showing `location` with everything else as a new tab has
// it (every view size level at 100).
TabSnapshot blank_tab_record(std::string_view location);

// One pane holding one such tab.
WindowSnapshot one_tab_snapshot(std::string_view location);

}  // namespace quorin::store
