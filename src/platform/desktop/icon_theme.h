#pragma once

// File-type and place icons from the freedesktop data: the MIME type of a
// name from shared-mime-info's globs, the icon names of a MIME type, and
// the picture files of the user's icon theme.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/icon_theme_set.h"
#include "platform/desktop/mime_database.h"
#include "platform/window/rgba_image.h"

namespace quorin::platform {

class IconTheme {
 public:
  // Reads "<dir>/mime/globs2", "icons" and "generic-icons" of each data
  // folder (earlier folders win) and the theme `theme_name` with what it
  // inherits from the icon base folders (see icon_base_dirs).
  static IconTheme load(std::vector<std::string> data_dirs, std::vector<std::string> icon_dirs,
                        std::string_view theme_name);
  // The same for this user: the default data folders, their icon folders
  // and the theme the desktop chose.
  static IconTheme load_for_user();

  // "" when no glob matches. Extensions compare without case unless the
  // glob asks for case.
  std::string mime_type_for_name(std::string_view file_name) const;
  std::string mime_type_for_extension(std::string_view extension) const;
  // The theme names to try for a type, most specific first.
  std::vector<std::string> icon_names_for_mime(std::string_view mime) const;
  // The file of the first name that the nearest theme has, in the folder
  // that serves `size` or else the nearest one (see IconThemeSet).
  std::optional<std::string> find_icon(std::span<const std::string> names, std::uint32_t size) const;

  std::optional<RgbaImage> extension_icon(std::string_view extension, std::uint32_t size) const;
  std::optional<RgbaImage> named_icon(std::span<const std::string> names, std::uint32_t size) const;

 private:
  MimeDatabase types_;
  IconThemeSet themes_;
};

// Reads a PNG or SVG picture as size × size at most (SVGs are drawn at that
// size; PNGs keep their own).
std::optional<RgbaImage> load_icon_file(const std::string& path, std::uint32_t size);

}  // namespace quorin::platform
