/*
 * Builds an activity payload from item paths, keeping at most kActivityMaxNames of them.
 */
#include "ops/jobs/activity_payload.h"

#include <algorithm>

namespace quorin::ops {

ActivityPayload payload_of_items(std::span<const std::filesystem::path> items) {
  ActivityPayload payload;
  for (const auto& item : items.first(std::min(items.size(), store::kActivityMaxNames))) {
    payload.names.push_back(item.string());
  }
  // The check guards front(), which must not be called on an empty span.
  if (!items.empty()) payload.folder = items.front().parent_path().string();
  return payload;
}

}  // namespace quorin::ops
