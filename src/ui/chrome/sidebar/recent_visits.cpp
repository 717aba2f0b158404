#include "ui/chrome/sidebar/recent_visits.h"

#include <algorithm>
#include <cstdint>

#include "fs/locations/location.h"
#include "store/recents/recent_folders.h"

namespace quorin::ui {

void record_recent_visit(std::string_view location, const base::Clock& clock) {
  if (location.empty() || fs::is_tag_location(location) || fs::is_welcome_location(location)) return;
  // A clock that reads before the epoch counts as the epoch.
  const auto now = static_cast<std::uint64_t>(std::max<std::int64_t>(clock.unix_seconds(), 0));
  store::add_recent_visit(location, now);
}

}  // namespace quorin::ui
