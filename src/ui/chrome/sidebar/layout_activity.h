#pragma once

#include <string_view>

#include "store/activity/activity_entry.h"

namespace quorin::ui {

// The activity entry of a layout command: one done, none failed, naming
// the layout by its shown name (the toast made from it names it too).
void record_layout_activity(store::ActivityKind kind, std::string_view name);

}  // namespace quorin::ui
