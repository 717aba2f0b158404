/*
 * Builds a DropSource from dragged paths, finding parent folders from the path text alone without
 * reading the disk.
 */
#include "ui/window/drag/drop_source.h"

#include <algorithm>
#include <filesystem>

namespace quorin::ui {

DropSource make_drop_source(std::vector<std::string> items, float x, float y, std::uint32_t target,
                            std::uint8_t flag) {
  DropSource source{.folders = {}, .items = {}, .x = x, .y = y, .target = target, .flag = flag, .resolved = 0};
  std::vector<std::filesystem::path> seen;
  for (const std::string& item : items) {
    std::filesystem::path path = std::filesystem::path(item).lexically_normal();
    // A trailing slash leaves no file name: "/a/b/" is cut to "/a/b" first, so its parent comes
    // out as "/a".
    if (!path.has_filename()) path = path.parent_path();
    const std::filesystem::path parent = path.parent_path();
    // A bare name has an empty parent and the root is its own.
    if (parent.empty() || parent == path) continue;
    if (std::ranges::find(seen, parent) != seen.end()) continue;
    seen.push_back(parent);
    source.folders.push_back(parent.string());
  }
  source.items = std::move(items);
  return source;
}

}  // namespace quorin::ui
