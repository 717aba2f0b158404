#pragma once

#include <future>
#include <memory>

#include "platform/desktop/icon_theme.h"

namespace quorin::app {

// The user's icon theme, read once per program. Reading it walks every
// folder of the theme and of the themes it inherits (tens of milliseconds),
// so start-up begins it on a thread of its own, and the first frame, which
// needs the file icons, finds it read.
using IconThemeLoad = std::shared_future<std::shared_ptr<const platform::IconTheme>>;

// Starts reading the theme on its own thread; when no thread can be
// started, reads it here.
IconThemeLoad start_icon_theme_load();

// The theme, waiting for the read when it is still running; a load never
// started is done here and kept in `load`.
std::shared_ptr<const platform::IconTheme> loaded_icon_theme(IconThemeLoad& load);

}  // namespace quorin::app
