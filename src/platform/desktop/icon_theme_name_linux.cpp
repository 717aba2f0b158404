/*
 * Picks the icon theme in a fixed order: the name in the desktop settings, then the one in GTK 3's
 * settings.ini, then "Adwaita". An empty name counts as absent at both sources, so the result is
 * never empty.
 */
#include "platform/desktop/icon_theme_name.h"

#include "base/bounded_file.h"
#include "platform/desktop/key_file.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::platform {

std::optional<std::string> gtk_settings_icon_theme(std::string_view settings_ini) {
  const KeyFile file = KeyFile::parse(settings_ini);
  const auto name = file.value("Settings", "gtk-icon-theme-name");
  if (!name || name->empty()) return std::nullopt;
  // The value is a view into the local KeyFile, so it is copied before that goes away.
  return std::string(*name);
}

std::string choose_icon_theme_name(const DesktopSettings& desktop,
                                   const std::optional<std::filesystem::path>& config_home) {
  if (desktop.icon_theme_name && !desktop.icon_theme_name->empty()) return *desktop.icon_theme_name;
  if (config_home) {
    const auto text = base::read_bounded_file(*config_home / "gtk-3.0" / "settings.ini", base::FileKind::DesktopSettings);
    // An unreadable file counts as empty text, which holds no name and leads to the default.
    if (auto name = gtk_settings_icon_theme(text.value_or(std::string()))) return *name;
  }
  return "Adwaita";
}

std::string user_icon_theme_name() { return choose_icon_theme_name(desktop_settings(), config_home()); }

}  // namespace quorin::platform
