#pragma once

// One icon theme's "index.theme": the themes it inherits and its picture
// folders with the sizes each serves, and the rules that match a folder to
// the size asked for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

enum class IconDirType { Fixed, Scalable, Threshold };

struct IconDir {
  std::string path;  // relative to the theme folder, "48x48/mimetypes"
  int size = 0;
  int scale = 1;
  IconDirType type = IconDirType::Threshold;
  int min_size = 0;  // Scalable folders; Size when not given
  int max_size = 0;
  int threshold = 2;  // Threshold folders
  bool operator==(const IconDir&) const = default;
};

struct IconThemeIndex {
  std::vector<std::string> inherits;
  // "Directories" then "ScaledDirectories", in their order; folders
  // without a group or a Size are left out.
  std::vector<IconDir> dirs;
};

// None when the text has no "[Icon Theme]" group.
std::optional<IconThemeIndex> parse_index_theme(std::string_view text);

// Whether the folder serves pictures of `size` at `scale` as they are.
bool directory_matches_size(const IconDir& dir, int size, int scale);
// How many pixels the folder's pictures are away from size × scale.
std::int64_t directory_size_distance(const IconDir& dir, int size, int scale);

}  // namespace quorin::platform
