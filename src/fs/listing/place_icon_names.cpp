/*
 * Gathers the session's special folders, then matches a path against them to choose theme icon
 * names. The gathered places are passed in, so matching a path does not look them up again. The
 * tests run in a fixed order and the first match wins, with the plain folder added after whichever
 * matched.
 */
#include "fs/listing/place_icon_names.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "fs/locations/location.h"
#include "platform/desktop/user_dirs.h"
#include "platform/files/trash.h"

namespace quorin::fs {

namespace {

struct UserFolderKind {
  std::string_view key;           // in user-dirs.dirs
  std::string_view usual_name;    // in the home folder, where the file names none
  std::string_view icon;
};

// When two kinds share one folder, the earlier row decides the icon, as the search stops at the
// first match.
constexpr std::array kUserFolders{
    UserFolderKind{"XDG_DESKTOP_DIR", "Desktop", "user-desktop"},
    UserFolderKind{"XDG_DOCUMENTS_DIR", "Documents", "folder-documents"},
    UserFolderKind{"XDG_DOWNLOAD_DIR", "Downloads", "folder-download"},
    UserFolderKind{"XDG_MUSIC_DIR", "Music", "folder-music"},
    UserFolderKind{"XDG_PICTURES_DIR", "Pictures", "folder-pictures"},
    UserFolderKind{"XDG_VIDEOS_DIR", "Videos", "folder-videos"},
    UserFolderKind{"XDG_TEMPLATES_DIR", "Templates", "folder-templates"},
    UserFolderKind{"XDG_PUBLICSHARE_DIR", "Public", "folder-publicshare"},
};

// A lone "/" is kept, so the root does not turn into an empty path.
std::string_view without_trailing_slash(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  return path;
}

// Empty never matches, not even empty: a place that was not found must not claim the empty
// location.
bool same(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() && without_trailing_slash(a) == without_trailing_slash(b);
}

// The closing slash in each prefix leaves out "/media" itself and names such as "/media2".
bool removable(std::string_view root) { return root.starts_with("/media/") || root.starts_with("/run/media/"); }

}  // namespace

KnownPlaces known_places() {
  KnownPlaces places;
  const auto home = platform::home_dir();
  if (home) places.home = home->string();
  for (const UserFolderKind& kind : kUserFolders) {
    std::optional<std::filesystem::path> folder = platform::user_dir(kind.key);
    // Without a home folder there is nothing to put the usual name in, so that kind is left out.
    if (!folder && home) folder = *home / kind.usual_name;
    if (folder) places.user_folders.push_back({folder->string(), std::string(kind.icon)});
  }
  if (const auto trash = platform::home_trash_folder()) places.trash = trash->string();
  return places;
}

std::vector<std::string> place_icon_names(std::string_view path, const KnownPlaces& places,
                                          const std::vector<std::string>& volume_roots) {
  std::vector<std::string> names;
  const std::string_view trash = without_trailing_slash(places.trash);
  // Only a device's root gets a device icon; a folder inside it has a non-empty `inner` and goes
  // on to the later tests.
  if (const auto device = parse_device_location(path); device && device->inner.empty()) {
    // Cameras are reached over PTP, everything else (phones, players) over MTP.
    names.emplace_back(device->device_id.starts_with("gphoto2:") ? "camera-photo" : "phone");
  } else if (same(path, trash) || (!trash.empty() && same(path, std::string(trash) + "/files"))) {
    names.emplace_back("user-trash");
  } else if (same(path, places.home)) {
    // Tested before the user folders, so a user folder that is set to the home folder itself still
    // shows the home icon.
    names.emplace_back("user-home");
  } else if (const auto folder = std::ranges::find_if(places.user_folders,
                                                      [&](const KnownPlaces::UserFolder& f) { return same(path, f.path); });
             folder != places.user_folders.end()) {
    names.push_back(folder->icon);
  } else if (const auto root = std::ranges::find_if(volume_roots, [&](const std::string& r) { return same(path, r); });
             root != volume_roots.end()) {
    // Removable volumes get both names, the more specific first, so a theme lacking it can still
    // use the hard disk's.
    if (removable(*root)) names.emplace_back("drive-removable-media");
    names.emplace_back("drive-harddisk");
  }
  names.emplace_back("folder");
  return names;
}

}  // namespace quorin::fs
