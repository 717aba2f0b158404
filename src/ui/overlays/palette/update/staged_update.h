#pragma once

#include <optional>
#include <string>

namespace quorin::ui {

// Records the version of an installed update that waits for a restart: an
// update is staged while a version is present. Safe from any thread.
void set_staged_update(std::optional<std::string> version);
bool update_staged();
std::optional<std::string> staged_update_text();

}  // namespace quorin::ui
