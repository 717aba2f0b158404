#pragma once

// The icon themes one lookup searches: the chosen theme, the themes it
// inherits (depth first, each once) and "hicolor" last, each read from the
// icon base folders once, with the picture files of its folders listed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/desktop/icon_theme_index.h"

namespace quorin::platform {

// Where icon themes live, earlier folders first: ~/.icons, then "icons" in
// each data folder, then /usr/share/pixmaps.
std::vector<std::string> icon_base_dirs(const std::optional<std::filesystem::path>& home,
                                        std::span<const std::string> data_dirs);

class IconThemeSet {
 public:
  // A theme found in no base folder is skipped, so an unknown name leaves
  // hicolor alone.
  static IconThemeSet load(std::vector<std::string> base_dirs, std::string_view theme_name);

  // The themes in search order.
  std::vector<std::string> theme_names() const;

  // The picture for the first of `names` that the nearest theme has: in
  // each theme every name is tried before the next theme. Within a theme a
  // folder that serves the size wins, else the folder nearest to it. Last,
  // a picture of the name lying directly in a base folder.
  std::optional<std::string> find_icon(std::span<const std::string> names, int size, int scale = 1) const;

 private:
  struct Found {
    std::uint16_t dir = 0;   // index into the theme's folders
    std::uint16_t base = 0;  // index into base_dirs_
    std::uint8_t ext = 0;    // index into the picture extensions
    auto operator<=>(const Found&) const = default;
  };
  struct Theme {
    std::string name;
    std::vector<std::string> inherits;
    std::vector<IconDir> dirs;
    // Per icon name, its files in the order the lookup visits them.
    std::unordered_map<std::string, std::vector<Found>> icons;
  };

  static std::optional<Theme> read_theme(std::span<const std::string> base_dirs, const std::string& name);
  std::string file_path(const Theme& theme, const std::string& name, Found found) const;
  std::optional<std::string> find_in_theme(const Theme& theme, const std::string& name, int size, int scale) const;

  std::vector<std::string> base_dirs_;
  std::vector<Theme> themes_;
};

}  // namespace quorin::platform
