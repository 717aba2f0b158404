#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/overlays/palette/catalogue/palette_entry.h"

namespace quorin::ui {

// The indices, ascending, of the entries that are rows of `section`: every
// entry of that section but its header. Nothing else is looked at.
std::vector<std::size_t> section_rows(std::span<const PaletteEntry> entries, std::uint8_t section);

}  // namespace quorin::ui
