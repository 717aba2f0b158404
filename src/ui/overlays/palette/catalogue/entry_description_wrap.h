#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ui/overlays/palette/catalogue/palette_entry.h"

namespace quorin::ui {

// A description to wrap again: which entry (the running index counts the
// settings entries first, then the command entries), the width to wrap it
// at and its text.
struct DescriptionWrap {
  std::size_t entry = 0;
  float width = 0;
  std::string text;
};

// The wrap request of an entry that has a description: its text wrapped at
// the room the row leaves it (the row less 28, less 14 more for a
// dependent option, less the switch at its right), never under 60 px.
// Nothing for an entry without one.
std::optional<DescriptionWrap> entry_description_wrap(float row_width, std::size_t running_index,
                                                      const PaletteEntry& entry);

}  // namespace quorin::ui
