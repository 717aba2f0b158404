#pragma once

#include <memory>

#include "gpu/icon_atlas.h"
#include "platform/desktop/icon_theme.h"

namespace quorin::gpu {

// System pictures from the desktop's icon theme: the folder icon, the
// picture of an extension's MIME type (a drawn page when the theme has
// none), for a path of its own the icon of the place it is (a drive for a
// volume, the home, a user folder or the Trash, else a folder), a program's
// icon from the program-icon table. Files with their own icons have no picture on this
// system.
SystemIconSource theme_icon_source(std::shared_ptr<const platform::IconTheme> theme);

}  // namespace quorin::gpu
