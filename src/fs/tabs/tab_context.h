#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fs/listing/dir_listing.h"

namespace quorin::fs {

// What the tab operations need from the window and the stores around them.
// A missing function means the service is not there: tags have no names,
// no archive listing is cached, breadcrumb parts take the display names.
struct TabContext {
  // The display name of a tag by id.
  std::function<std::optional<std::string>(std::uint32_t tag_id)> tag_name;
  // Whether the cached listing of an archive was cut short; none when the
  // archive has no cached listing.
  std::function<std::optional<bool>(std::string_view archive_location)> archive_listing_incomplete;
  // The short title of a breadcrumb part; the tab's display name rule when
  // empty.
  std::function<std::string(std::string_view location)> location_title;
  // Folders on disk are listed on a worker that navigation and new tabs
  // wait for this long; a listing that takes longer leaves the tab loading
  // until it lands through the tab's window. None: folders are listed on
  // the calling thread (network paths list in the background either way).
  std::optional<std::chrono::milliseconds> listing_patience;
  // How such a worker lists a folder; load_dir_listing when empty.
  std::function<DirListing(std::string_view location)> background_list;
};

}  // namespace quorin::fs
