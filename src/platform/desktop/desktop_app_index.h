#pragma once

// The programs that desktop entries offer for file types, found by our own
// reading of the "applications" folders and the mimeapps.list files, so
// that every one of those files goes through the bounded reader: a named
// pipe or a device in their place costs only itself.

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/desktop_apps.h"
#include "platform/desktop/key_file.h"

namespace quorin::platform {

// Where the entries and lists are looked for, each list most important
// first, and what picks among them.
struct DesktopAppFolders {
  std::vector<std::string> data_dirs;    // each holds an "applications" folder
  std::vector<std::string> config_dirs;  // each may hold mimeapps.list
  std::vector<std::string> desktops;     // $XDG_CURRENT_DESKTOP in lower case, for "<desktop>-mimeapps.list"
  std::vector<std::string> languages;    // "de_AT", "de", … for the Name[…] keys
  // The folders of this user's session.
  static DesktopAppFolders for_user();
};

// The "Name[…]" suffixes a locale asks for, most exact first
// ("de_AT.UTF-8@euro" gives de_AT@euro, de_AT, de@euro, de); nothing for
// "C" or "POSIX".
std::vector<std::string> locale_name_keys(std::string_view locale);

class DesktopAppIndex {
 public:
  // Reads every desktop entry under the "applications" folders (an id found
  // in an earlier folder hides the same id later on) and every mimeapps.list.
  static DesktopAppIndex load(const DesktopAppFolders& folders);

  // The programs for a type given with its parents (nearest first): the
  // lists' added associations, then the entries that declare the type,
  // less what a list removes; the default is the lists' first installed
  // default for the nearest type that has one, else the first program.
  DesktopAppsForType apps_for_types(std::span<const std::string> types) const;

  // The .desktop file of an installed entry id; none when it is not
  // installed.
  std::optional<std::string> entry_file(std::string_view id) const;

 private:
  struct Entry {
    std::string id;
    DesktopApp app;
    std::vector<std::string> types;
    bool hidden = false;  // Hidden=true, or not a runnable program: hides the id
  };
  const Entry* installed(std::string_view id) const;

  std::vector<Entry> entries_;  // folder order, then id order
  std::map<std::string, std::size_t, std::less<>> by_id_;
  std::vector<KeyFile> lists_;  // the mimeapps.list files, most important first
};

}  // namespace quorin::platform
