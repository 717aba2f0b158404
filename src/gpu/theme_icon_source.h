#pragma once

#include <memory>

#include "gpu/icon_atlas.h"
#include "platform/desktop/icon_theme.h"

namespace quorin::gpu {

// System pictures from the desktop's icon theme: the folder icon, the
// picture of an extension's MIME type (a drawn page when the theme has
// none), a drive for a path of its own, a program's icon from the
// program-icon table. Files with their own icons have no picture on this
// system.
SystemIconSource theme_icon_source(std::shared_ptr<const platform::IconTheme> theme);

}  // namespace quorin::gpu
