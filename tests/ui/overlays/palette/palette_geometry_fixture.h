#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "store/settings/settings_reset.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::testing {

inline PaletteEntry geometry_entry(std::uint8_t id, std::uint8_t kind, std::uint8_t section = 0,
                                   std::uint8_t extra = 0) {
  PaletteEntry e;
  e.id = id;
  e.extra = extra;
  e.kind = kind;
  e.section = section;
  e.label_text = "row " + std::to_string(id);
  return e;
}

inline PaletteEntry geometry_header(std::uint8_t section) { return geometry_entry(0, 0, section, section); }

// A description laid out in the given number of lines.
inline text::TextLayout description_lines(std::size_t lines) {
  text::TextLayout layout;
  layout.text = "description";
  for (std::size_t i = 0; i < lines; ++i) {
    layout.runs.push_back({static_cast<std::uint32_t>(i), 0, 0, 0, 0, 22.0F * static_cast<float>(i), 0, 0});
  }
  return layout;
}

// An opened settings view, settings at their defaults, showing section 0.
class PaletteGeometryTest : public ::testing::Test {
 protected:
  PaletteGeometryTest() { store::reset_all_settings_for_tests(); }
  ~PaletteGeometryTest() override { store::reset_all_settings_for_tests(); }

  // Fills the palette: every section gets its header and rail row.
  void show(std::vector<PaletteEntry> entries) {
    state.entries = std::move(entries);
    state.categories.clear();
    for (const PaletteEntry& e : state.entries) {
      if (e.kind == 0) state.categories.push_back({e.section, {}});
    }
    state.initialised = true;
    state.shown = true;
    state.current_section = 0;
    filter_palette(state);
  }

  PaletteState state;
};

}  // namespace quorin::ui::testing
