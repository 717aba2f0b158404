#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
};

}  // namespace quorin::fs
