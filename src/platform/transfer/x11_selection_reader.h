#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin::platform {

// Asks the owner of the X11 CLIPBOARD selection for the first of `targets`
// (in order) that it gives, following INCR transfers. Returns that target's
// name and bytes; none when nobody owns the selection, it gives none of the
// targets, or the whole exchange takes longer than `limit` (an owner that
// hangs never blocks the caller for longer).
std::optional<std::pair<std::string, std::string>> read_clipboard_target(const std::vector<std::string>& targets,
                                                                         std::chrono::milliseconds limit);

}  // namespace quorin::platform
