#pragma once

#include <span>
#include <string>
#include <string_view>

#include "store/layouts/layout_library.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// The first of `base`, "base 2", "base 3", … that no entry is named; the
// unsaved-scene entry's empty name never collides.
std::string unique_layout_name(std::span<const LayoutEntry> entries, std::string_view base);

// A tab record showing `path` with every other field as a new tab has it.
TabSnapshot blank_tab_record(std::string_view path);

}  // namespace quorin::store
