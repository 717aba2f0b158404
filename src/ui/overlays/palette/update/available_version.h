#pragma once

#include <optional>
#include <string>

namespace quorin::ui {

// The newer version the update check found, shared by every window: the
// rail shows its notice while one is known. Safe from any thread.
std::optional<std::string> available_version();

}  // namespace quorin::ui
