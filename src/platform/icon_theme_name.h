#pragma once

// Which icon theme the user chose: the desktop's XSETTINGS value, else
// GTK's settings.ini, else "Adwaita".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/desktop_settings.h"

namespace quorin::platform {

// gtk-icon-theme-name of the [Settings] group; none when absent or empty.
std::optional<std::string> gtk_settings_icon_theme(std::string_view settings_ini);

// The theme named by `desktop`, else by "<config_home>/gtk-3.0/settings.ini".
std::string choose_icon_theme_name(const DesktopSettings& desktop,
                                   const std::optional<std::filesystem::path>& config_home);

// The choice for this process, from the X server and the user's folders.
std::string user_icon_theme_name();

}  // namespace quorin::platform
