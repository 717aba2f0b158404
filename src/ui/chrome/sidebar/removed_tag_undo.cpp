#include "ui/chrome/sidebar/removed_tag_undo.h"

#include <utility>

#include "ops/jobs/record_activity.h"

namespace quorin::ui {

void remember_removed_tag(store::RemovedTag removed, std::string name, std::uint64_t count) {
  store::remember_removed_tag_copy(std::move(removed));
  ops::ActivityPayload payload;
  // The detail is the name the toast and the activity panel say.
  payload.detail = name;
  payload.names.push_back(std::move(name));
  payload.extra = count;
  ops::record_activity(store::ActivityKind::tag_del, 1, 0, std::move(payload));
}

}  // namespace quorin::ui
