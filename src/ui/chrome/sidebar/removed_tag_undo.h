#pragma once

#include <cstdint>
#include <string>

#include "store/tags/removed_tag.h"

namespace quorin::ui {

// After a tag was deleted: keeps it for undo (dropping the copy kept
// before) and records a "tag_del" entry with its name and `count`.
void remember_removed_tag(store::RemovedTag removed, std::string name, std::uint64_t count);

}  // namespace quorin::ui
