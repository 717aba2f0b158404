#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/tabs/tab_label.h"

namespace quorin::fs {

// The shortcut hints a start page shows, as texts, and the key-map revision
// they were read at.
struct WelcomeHintTexts {
  std::vector<std::pair<std::string, std::string>> hints;  // (action label, chord label)
  std::uint64_t keymap_revision = 0;
};

// What the tab operations need from the window and the stores around them.
// A missing function means the service is not there: nothing is shaped,
// tags have no names, no hints are shown, no archive listing is cached.
struct TabContext {
  LabelShaper shape_label;
  // The labels of file rows and group headers, at the tab's item size.
  ItemLabelShaper shape_item_label;
  // The display name of a tag by id.
  std::function<std::optional<std::string>(std::uint32_t tag_id)> tag_name;
  // The hints for the bound ones of the actions Open Settings, New Tab and
  // Focus Sidebar Search, in that order.
  std::function<WelcomeHintTexts()> welcome_hints;
  // Whether the cached listing of an archive was cut short; none when the
  // archive has no cached listing.
  std::function<std::optional<bool>(std::string_view archive_location)> archive_listing_incomplete;
  // The short title of a breadcrumb part; the tab's display name rule when
  // empty.
  std::function<std::string(std::string_view location)> location_title;
};

}  // namespace quorin::fs
