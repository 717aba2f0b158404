#pragma once

#include <deque>

#include "store/activity/activity_entry.h"

namespace quorin::ui {

// The two dots on the activity button: an unread entry that went wrong (or
// cannot be undone), and any other unread entry.
struct ActivityBadges {
  bool unread_failure = false;
  bool unread_other = false;
  bool operator==(const ActivityBadges&) const = default;
};

ActivityBadges activity_badges(const std::deque<store::ActivityEntry>& entries);

// The same over the process-wide log, read under its lock.
ActivityBadges current_activity_badges();

}  // namespace quorin::ui
