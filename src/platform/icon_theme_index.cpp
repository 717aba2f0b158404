/*
 * Reads a theme's index text into its list of picture folders and rates a folder for a wanted
 * size. parse_index_theme keeps the folders with a positive size and a path inside the theme;
 * directory_matches_size tells whether one serves a size as it is, and directory_size_distance how
 * many pixels off it is, for choosing the nearest when none matches.
 */
#include "platform/desktop/icon_theme_index.h"

#include <charconv>
#include <algorithm>

#include "platform/desktop/key_file.h"

namespace quorin::platform {

namespace {

// The whole value must be a number that fits an int: "48px" or "+48" gives none, just like a
// missing key.
std::optional<int> read_int(const KeyFile& file, std::string_view group, std::string_view key) {
  const auto text = file.value(group, key);
  if (!text) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc{} || end != text->data() + text->size()) return std::nullopt;
  return value;
}

IconDirType read_type(const KeyFile& file, std::string_view group) {
  const auto type = file.value(group, "Type");
  if (type == "Fixed") return IconDirType::Fixed;
  if (type == "Scalable") return IconDirType::Scalable;
  return IconDirType::Threshold;
}

// A folder name that would leave the theme folder is not a folder of it.
bool inside_theme(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (std::size_t start = 0; start <= path.size();) {
    // min turns npos into the end of the path, so the last part is checked too: "a/.." is refused,
    // "..a" is not.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (path.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

std::optional<IconThemeIndex> parse_index_theme(std::string_view text) {
  const KeyFile file = KeyFile::parse(text);
  constexpr std::string_view kMain = "Icon Theme";
  if (!file.has_group(kMain)) return std::nullopt;
  IconThemeIndex out;
  out.inherits = split_list(file.value(kMain, "Inherits").value_or(""));
  for (const char* list : {"Directories", "ScaledDirectories"}) {
    for (std::string& path : split_list(file.value(kMain, list).value_or(""))) {
      const auto size = read_int(file, path, "Size");
      if (!size || *size <= 0 || !inside_theme(path)) continue;
      IconDir dir;
      dir.size = *size;
      dir.scale = std::max(1, read_int(file, path, "Scale").value_or(1));
      dir.type = read_type(file, path);
      dir.min_size = read_int(file, path, "MinSize").value_or(*size);
      dir.max_size = read_int(file, path, "MaxSize").value_or(*size);
      dir.threshold = read_int(file, path, "Threshold").value_or(2);
      // The path is also the name of the folder's group, so it may be moved from only after the
      // last read above.
      dir.path = std::move(path);
      out.dirs.push_back(std::move(dir));
    }
  }
  return out;
}

bool directory_matches_size(const IconDir& dir, int size, int scale) {
  if (dir.scale != scale) return false;
  switch (dir.type) {
    case IconDirType::Fixed:
      return dir.size == size;
    case IconDirType::Scalable:
      return dir.min_size <= size && size <= dir.max_size;
    case IconDirType::Threshold:
      return dir.size - dir.threshold <= size && size <= dir.size + dir.threshold;
  }
  return false;
}

// Works in pixels, size times scale, so it can be 0 for a folder that directory_matches_size
// refuses: size 24 at scale 2 wants 48, just what a Fixed 48 folder of scale 1 holds. A Scalable
// folder of 16 to 64 at scale 2 covers 32 to 128, so a wanted 24 is 8 away.
std::int64_t directory_size_distance(const IconDir& dir, int size, int scale) {
  const std::int64_t want = std::int64_t{size} * scale;
  // The pixel range the folder serves without scaling.
  std::int64_t low = std::int64_t{dir.size} * dir.scale, high = low;
  if (dir.type == IconDirType::Scalable) {
    low = std::int64_t{dir.min_size} * dir.scale;
    high = std::int64_t{dir.max_size} * dir.scale;
  } else if (dir.type == IconDirType::Threshold) {
    low = (std::int64_t{dir.size} - dir.threshold) * dir.scale;
    high = (std::int64_t{dir.size} + dir.threshold) * dir.scale;
  }
  if (want < low) return low - want;
  if (want > high) return want - high;
  return 0;
}

}  // namespace quorin::platform
