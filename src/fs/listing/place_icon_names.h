#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// The folders a desktop gives icons of their own: the home folder, the
// user folders of user-dirs.dirs (each with the theme name of its icon)
// and the Trash.
struct KnownPlaces {
  struct UserFolder {
    std::string path;
    std::string icon;
  };
  std::string home;
  std::vector<UserFolder> user_folders;
  std::string trash;
};

// The places of this session: the home folder, the folders user-dirs.dirs
// names (or the usual names in the home folder where it names none) and the
// home Trash.
KnownPlaces known_places();

// The theme's icon names for a folder shown as a place, best first: a
// phone or a camera for a device's root, the Trash's, the home's or a user
// folder's own icon, a drive for a volume root (one of `volume_roots`;
// removable media under /media or /run/media), and always the plain folder
// last. Paths compare without trailing slashes.
std::vector<std::string> place_icon_names(std::string_view path, const KnownPlaces& places,
                                          const std::vector<std::string>& volume_roots);

}  // namespace quorin::fs
