#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/text_layout.h"

namespace quorin::ui {

// One row of the settings list (or a section header of it).
struct PaletteEntry {
  text::TextLayout label;
  std::optional<text::TextLayout> description;
  std::string label_text;
  std::uint8_t id = 0;       // the setting; 0 for a section header
  std::uint8_t extra = 0;    // the id's payload (a header's section number)
  std::uint8_t kind = 0;     // the entry's kind; 0 marks a section header
  std::uint8_t section = 0;  // 0-9
};

}  // namespace quorin::ui
