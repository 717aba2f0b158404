/*
 * Places the parts of the View Configuration page and finds the element under a pointer position.
 * The rect functions work from the panel or from one row's rect, so a part moves with its row.
 * view_config_hit_test narrows the position from panel to header or row, and row_hit then settles
 * which part of that row was hit.
 */
#include "ui/overlays/palette/view_config_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/row_page_hooks.h"
#include "ui/overlays/palette/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using ConfigRow = ViewConfigRow;

constexpr float kConfigRow = ViewConfigPage::kRowHeight;

// The index is the row's place in page.rows, not on screen. Space that does nothing, such as the
// gaps between chips, answers Panel rather than Outside.
SettingsElement row_hit(const ViewConfigPage& page, const Rect& r, std::size_t index, float px, float py) {
  const ConfigRow& row = page.rows[index];
  switch (row.kind) {
    case ConfigRow::kOwnership: {
      const auto chips = view_config_chip_rects(page, r);
      for (std::uint8_t i = 0; i < chips.size(); ++i) {
        if (point_in_rect(chips[i], px, py)) return element_a(EK::ViewOwnershipSegment, i, index);
      }
      return element(EK::Panel);
    }
    case ConfigRow::kClear: return element(EK::ClearFolderViews, index);
    case ConfigRow::kLevel:
      // The small targets lie inside the row, so they are tested before the row itself; otherwise
      // an editable row would swallow their clicks.
      if (row.removable && point_in_rect(view_level_remove_rect(r), px, py)) return element(EK::ViewLevelRemove, index);
      if (row.hd != ConfigRow::Hd::none && point_in_rect(view_level_switch_rect(r), px, py)) {
        return element(EK::ViewLevelFullRes, index);
      }
      return row.editable ? element(EK::ViewLevelRow, index) : element(EK::Panel);
    case ConfigRow::kAdd: return row.can_add ? element(EK::ViewLevelAdd, index) : element(EK::Panel);
    default: return element(EK::Panel);
  }
}

}  // namespace

Rect view_config_back_rect(const ViewConfigPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect view_config_reset_rect(const ViewConfigPage& page, const Rect& panel) { return key_page_reset_rect(page.reset, panel); }

std::size_t view_config_visible_rows(const ViewConfigPage& page, const Rect& panel) {
  const float room = panel.height - kPaletteHeaderHeight - 16;
  // Stops a negative height from reaching the unsigned cast below. The floor then leaves out a
  // last row that would be cut off.
  if (room <= 0) return 0;
  return std::min(page.rows.size(), static_cast<std::size_t>(std::floor(room / kConfigRow)));
}

// Here n counts from the first row shown, so callers add page.first_visible to get the row itself.
Rect view_config_row_rect(std::size_t n, const Rect& panel) {
  return Rect{panel.x + 8, panel.y + kPaletteListTop + kConfigRow * static_cast<float>(n), std::max(panel.width - 16, 0.0F),
              kConfigRow};
}

std::array<Rect, 4> view_config_chip_rects(const ViewConfigPage& page, const Rect& row) {
  // Four entries are read unchecked, so page.chips must yield at least four rects.
  const std::vector<Rect> chips = right_aligned_chips(page.chips, row);
  return {chips[0], chips[1], chips[2], chips[3]};
}

// With row.x 0 and width 300 the button spans 268 to 290, leaving 10 px at the right.
Rect view_level_remove_rect(const Rect& row) { return Rect{row.x + row.width - 10 - 22, row.y + 6, 22, 22}; }

// Ends 8 px left of the remove button's place, which stays reserved in rows without one: for a row
// 300 wide at x 0 it spans 226 to 260.
Rect view_level_switch_rect(const Rect& row) {
  return Rect{row.x + row.width - 10 - 22 - 8 - 34, row.y + 8, 34, 18};
}

SettingsElement view_config_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t,
                                     float px, float py) {
  // Dereferenced unchecked, so this page must be the open one.
  const ViewConfigPage& page = *state.page<ViewConfigPage>();
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(view_config_back_rect(page, panel), px, py)) return element(EK::ViewConfigBack);
    if (point_in_rect(view_config_reset_rect(page, panel), px, py)) return element(EK::ViewConfigReset);
    return element(EK::Panel);
  }
  const std::size_t visible = view_config_visible_rows(page, panel);
  // The second condition ends the loop at the last row when the list is scrolled, since the
  // visible count ignores first_visible.
  for (std::size_t n = 0; n < visible && page.first_visible + n < page.rows.size(); ++n) {
    const Rect r = view_config_row_rect(n, panel);
    if (point_in_rect(r, px, py)) return row_hit(page, r, page.first_visible + n, px, py);
  }
  return element(EK::Panel);
}

void register_view_config_page_hooks() {
  register_settings_page(
      SettingsPage::view_configuration,
      row_page_hooks<ViewConfigPage, view_config_visible_rows>(view_config_hit_test));
}

}  // namespace quorin::ui
