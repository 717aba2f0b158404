/*
 * Scans the entries once and returns positions, not copies, so the result holds only while the
 * list stays unchanged.
 */
#include "ui/overlays/palette/catalogue/section_rows.h"

namespace quorin::ui {

std::vector<std::size_t> section_rows(std::span<const PaletteEntry> entries, std::uint8_t section) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != 0 && entries[i].section == section) rows.push_back(i);
  }
  return rows;
}

}  // namespace quorin::ui
