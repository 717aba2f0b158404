#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "fs/locations/location.h"

namespace quorin::fs {

// The locations of a tab header's trail, from This PC (the empty location)
// down to the location: ancestors of a path; the container, root and inner
// folders of an archive; the root and inner folders of a device.
std::vector<Location> breadcrumb_parts_for(std::string_view location);

// How many leading parts to show: up to the first part that is a local path
// (not a network path) and no longer an existing folder; all when none is.
std::size_t breadcrumb_shown_count(std::span<const Location> parts);

}  // namespace quorin::fs
