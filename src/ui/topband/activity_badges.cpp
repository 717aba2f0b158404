#include "ui/topband/activity_badges.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "store/activity/activity_log.h"

namespace quorin::ui {

namespace {

// Kind codes whose entries the user cannot take back; an unread one shows
// the failure dot like a failed operation does.
constexpr std::array<std::uint32_t, 4> kNotUndoableKinds = {15, 17, 18, 53};
// Codes from here on are not shown as activity.
constexpr std::uint32_t kShownKindLimit = 56;

bool not_undoable(std::uint32_t code) {
  return std::find(kNotUndoableKinds.begin(), kNotUndoableKinds.end(), code) != kNotUndoableKinds.end();
}

}  // namespace

ActivityBadges activity_badges(const std::deque<store::ActivityEntry>& entries) {
  ActivityBadges badges;
  for (const store::ActivityEntry& entry : entries) {
    if (entry.seen) continue;
    const auto code = static_cast<std::uint32_t>(entry.kind);
    if (entry.failed > 0 || not_undoable(code)) {
      badges.unread_failure = true;
    } else if (code < kShownKindLimit) {
      badges.unread_other = true;
    }
    if (badges.unread_failure && badges.unread_other) break;
  }
  return badges;
}

ActivityBadges current_activity_badges() {
  ActivityBadges badges;
  store::view_activity_log([&](const store::ActivityLog& log) { badges = activity_badges(log.entries); });
  return badges;
}

}  // namespace quorin::ui
