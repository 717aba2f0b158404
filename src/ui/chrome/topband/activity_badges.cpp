#include "ui/chrome/topband/activity_badges.h"

#include "store/activity/activity_log.h"

namespace quorin::ui {

namespace {

// Kinds that only ever record something that went wrong (a theme that
// could not be read, a user command that failed): an unread one shows the
// failure dot like a failed operation does.
bool failure_kind(store::ActivityKind kind) {
  return kind == store::ActivityKind::theme_bad || kind == store::ActivityKind::usercmd_fail;
}

}  // namespace

ActivityBadges activity_badges(const std::deque<store::ActivityEntry>& entries) {
  ActivityBadges badges;
  for (const store::ActivityEntry& entry : entries) {
    if (entry.seen) continue;
    if (entry.failed > 0 || failure_kind(entry.kind)) {
      badges.unread_failure = true;
    } else {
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
