#pragma once

// The programs the desktop offers for a file type: the type is guessed from
// a file name alone (shared-mime-info), the programs come from the desktop
// entries that declare it, ordered and defaulted by mimeapps.list.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// One program a desktop entry offers.
struct DesktopApp {
  std::string name;  // the entry's Name= in the user's language
  std::string path;  // the entry's .desktop file
  std::string icon;  // Icon=: a theme icon name or a picture path; empty for none
  bool operator==(const DesktopApp&) const = default;
};

struct DesktopAppsForType {
  std::vector<DesktopApp> apps;  // the system's order: the user's choices first
  std::optional<DesktopApp> default_app;
};

// Where the lists come from: the system's lookup, or a fake in tests. The
// argument is an extension without its dot ("txt").
using DesktopAppsSource = std::function<DesktopAppsForType(std::string_view extension)>;

// The system's lookup for files named "*.<extension>"; empty lists for a
// type no entry declares.
DesktopAppsForType system_apps_for_extension(std::string_view extension);

// The .desktop file of a desktop-entry id ("org.example.Editor.desktop") or
// of a path to one; none when no such entry exists.
std::optional<std::string> desktop_entry_file(const std::string& id_or_path);

}  // namespace quorin::platform
