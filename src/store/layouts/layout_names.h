#pragma once

#include <span>
#include <string>
#include <string_view>

#include "store/layouts/layout_library.h"

namespace quorin::store {

// The first of `base`, "base 2", "base 3", … that no entry is named
// (compared byte for byte); the unnamed slot's empty name never collides.
std::string unique_layout_name(std::span<const LayoutEntry> entries, std::string_view base);

// A fresh name for a new layout, built from "Layout" in the interface
// language.
std::string default_layout_name(std::span<const LayoutEntry> entries);

}  // namespace quorin::store
