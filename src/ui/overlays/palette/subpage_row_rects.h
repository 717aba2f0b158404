#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {


}  // namespace quorin::ui
