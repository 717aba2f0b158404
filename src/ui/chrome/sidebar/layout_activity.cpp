/*
 * Records one finished layout command in the activity log; with an empty name the payload goes out
 * with neither names nor detail.
 */
#include "ui/chrome/sidebar/layout_activity.h"

#include <string>

#include "ops/jobs/record_activity.h"

namespace quorin::ui {

void record_layout_activity(store::ActivityKind kind, std::string_view name) {
  ops::ActivityPayload payload;
  if (!name.empty()) {
    payload.names = {std::string(name)};
    payload.detail = std::string(name);
  }
  ops::record_activity(kind, 1, 0, std::move(payload));
}

}  // namespace quorin::ui
