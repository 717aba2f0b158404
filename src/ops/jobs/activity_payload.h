#pragma once

#include <filesystem>
#include <span>

#include "ops/jobs/record_activity.h"

namespace quorin::ops {

// The payload of an operation on items: the first item paths the entry
// keeps and the folder of the first item.
ActivityPayload payload_of_items(std::span<const std::filesystem::path> items);

}  // namespace quorin::ops
