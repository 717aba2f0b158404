#pragma once

#include <optional>
#include <string>

namespace quorin::ops {

// The item a new-item worker just made, for the window that asked for it
// to select and open for naming. One slot: a newer item replaces one not
// yet taken; taking empties it.
void post_created_item(std::string path);
std::optional<std::string> take_created_item();

}  // namespace quorin::ops
