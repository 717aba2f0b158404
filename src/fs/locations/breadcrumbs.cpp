/*
 * Splits a location into the trail of locations leading to it, and finds how much of that trail
 * still exists. Archives and devices build theirs from the top down, adding inner folders one by
 * one; a plain path is climbed from the bottom and then reversed. An archive first takes the trail
 * of whatever holds it.
 */
#include "fs/locations/breadcrumbs.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>

#include "fs/locations/volume_kind.h"

namespace quorin::fs {

namespace {

// The folder holding a path, textually; none at the root or for a bare name.
std::optional<std::string> parent_path(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos || path == "/") return std::nullopt;
  // "/home" gives "/", while "/home/a" gives "/home".
  return std::string(slash == 0 ? std::string_view("/") : path.substr(0, slash));
}

// The location, then one location per "/"-separated component of `inner`,
// each adding the next component.
template <typename Make>
void append_inner_parts(std::vector<Location>& parts, std::string_view inner, Make make) {
  std::string prefix;
  std::size_t start = 0;
  while (start < inner.size()) {
    std::size_t end = inner.find('/', start);
    if (end == std::string_view::npos) end = inner.size();
    // Doubled slashes make empty components, which are skipped: "a//b" gives "a" and then "a/b".
    if (end > start) {
      if (!prefix.empty()) prefix += '/';
      prefix += inner.substr(start, end - start);
      if (auto part = make(prefix)) parts.push_back(std::move(*part));
    }
    start = end + 1;
  }
}

// `stat` follows links, so a link to a folder counts as one; any failure counts as no folder.
bool is_existing_folder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<Location> breadcrumb_parts_for(std::string_view location) {
  if (const auto archive = parse_archive_location(location)) {
    std::vector<Location> parts;
    // An archive inside another archive recurses, so the outer one's trail comes first. Otherwise
    // the trail is that of the folder holding the archive file.
    if (is_archive_location(archive->archive)) {
      parts = breadcrumb_parts_for(archive->archive);
    } else if (const auto parent = parent_path(archive->archive)) {
      parts = breadcrumb_parts_for(*parent);
    } else {
      parts = {Location()};
    }
    if (auto root = archive_location(archive->archive, "")) parts.push_back(std::move(*root));
    append_inner_parts(parts, archive->inner, [&](const std::string& inner) { return archive_location(archive->archive, inner); });
    return parts;
  }
  if (const auto device = parse_device_location(location)) {
    std::vector<Location> parts = {Location(), device_location(device->device_id, "")};
    append_inner_parts(parts, device->inner, [&](const std::string& inner) {
      return std::optional<Location>(device_location(device->device_id, inner));
    });
    return parts;
  }
  std::vector<Location> chain = {Location(location)};
  if (!location.empty() && !is_virtual_location(location)) {
    while (const auto parent = parent_path(chain.back())) {
      // Stops the climb if a parent is empty or no shorter, which would otherwise loop forever.
      if (parent->empty() || *parent == chain.back()) break;
      chain.push_back(*parent);
    }
  }
  // The empty location is already This PC, so it is not added twice.
  if (!location.empty()) chain.push_back(Location());
  std::reverse(chain.begin(), chain.end());
  return chain;
}

std::size_t breadcrumb_shown_count(std::span<const Location> parts) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Location& part = parts[i];
    if (part.empty() || is_virtual_location(part) || is_network_path(part)) continue;
    // For This PC, "/", "/home" and a deleted "/home/a" this returns 3, leaving out the deleted
    // folder and whatever follows it.
    if (!is_existing_folder(part)) return i;
  }
  return parts.size();
}

}  // namespace quorin::fs
