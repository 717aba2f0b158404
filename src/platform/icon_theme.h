#pragma once

// File-type and place icons from the freedesktop data: the MIME type of a
// name from shared-mime-info's globs, the icon names of a MIME type, and
// the picture files of the icon themes.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rgba_image.h"

namespace quorin::platform {

class IconTheme {
 public:
  // Reads "<dir>/mime/globs2", "icons" and "generic-icons" and finds the
  // themes under "<dir>/icons" of each data folder (earlier folders win).
  static IconTheme load(std::vector<std::string> data_dirs, std::vector<std::string> themes = {"Adwaita", "hicolor"});
  // $XDG_DATA_HOME, then $XDG_DATA_DIRS (default /usr/local/share, /usr/share).
  static std::vector<std::string> default_data_dirs();

  // "" when no glob matches. Extensions compare without case unless the
  // glob asks for case.
  std::string mime_type_for_name(std::string_view file_name) const;
  std::string mime_type_for_extension(std::string_view extension) const;
  // The theme names to try for a type, most specific first.
  std::vector<std::string> icon_names_for_mime(std::string_view mime) const;
  // The file of the first name that some theme has, in the size folder
  // nearest to `size` (a larger one before a smaller one, scalable last).
  std::optional<std::string> find_icon(std::span<const std::string> names, std::uint32_t size) const;

  std::optional<RgbaImage> extension_icon(std::string_view extension, std::uint32_t size) const;
  std::optional<RgbaImage> named_icon(std::span<const std::string> names, std::uint32_t size) const;

 private:
  struct Glob {
    int weight = 0;
    std::string mime;
    bool case_sensitive = false;
  };
  struct SizeDir {
    std::string path;      // ".../Adwaita/48x48"
    std::uint32_t size = 0;  // 0: scalable
  };
  std::map<std::string, Glob> extension_globs_;  // key lower-cased unless case-sensitive
  std::map<std::string, std::string> icons_, generic_icons_;
  std::vector<std::vector<SizeDir>> themes_;  // per theme, its size folders
};

// Reads a PNG or SVG picture as size × size at most (SVGs are drawn at that
// size; PNGs keep their own).
std::optional<RgbaImage> load_icon_file(const std::string& path, std::uint32_t size);

}  // namespace quorin::platform
