#pragma once

#include <string_view>

#include "base/clock.h"

namespace quorin::ui {

// Records a visit of the location in the recent folders, which every
// window's Recents section shows. This PC, tags and the start page are not
// folders one returns to and are left out.
void record_recent_visit(std::string_view location, const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
