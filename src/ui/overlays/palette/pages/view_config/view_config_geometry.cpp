/*
 * Places the View Configuration page in the panel and finds the element under the pointer.
 * `lay_out` turns the panel into header rectangles and placed rows, and `hit` walks that same
 * layout from the outside in: panel, header, row, then the boxes within a row. The element it
 * returns carries the row index, which the press handler uses to find the row again.
 */
#include "ui/overlays/palette/pages/view_config/view_config_geometry.h"

#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/pages/view_config/view_config.h"
#include "ui/overlays/palette/subpage/right_aligned_chips.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using ConfigRow = ViewConfigRow;

// `index` must be valid for `page.rows`. Places that do nothing answer with Panel, so a press
// there is not taken for one outside the palette.
SettingsElement view_config_row_hit(const ViewConfigPage& page, const Rect& r, std::size_t index, float px,
                                    float py) {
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
      // The remove box and the switch lie inside the row, so they are tested first; otherwise an
      // editable row would swallow their presses.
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
  return even_rows_fit({panel, ViewConfigPage::kRowHeight}, page.rows.size());
}

// Exactly four chips are read without a size check, so `page.chips` has to yield at least four
// rectangles.
std::array<Rect, 4> view_config_chip_rects(const ViewConfigPage& page, const Rect& row) {
  const std::vector<Rect> chips = right_aligned_chips(page.chips, row);
  return {chips[0], chips[1], chips[2], chips[3]};
}

Rect view_level_remove_rect(const Rect& row) { return Rect{row.x + row.width - 10 - 22, row.y + 6, 22, 22}; }

// The terms are the margin, the remove box, the gap and the switch's own width. For a row at x 8,
// 600 wide, the box starts at 576 and the switch covers 534 to 568. The place stays the same on
// rows without a remove box.
Rect view_level_switch_rect(const Rect& row) {
  return Rect{row.x + row.width - 10 - 22 - 8 - 34, row.y + 8, 34, 18};
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

ViewConfig::Layout ViewConfig::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  return Layout{{panel, view_config_back_rect(page, panel), view_config_reset_rect(page, panel)},
                even_rows_shown({panel, ViewConfigPage::kRowHeight}, page.first_visible, page.rows.size(),
                                view_config_visible_rows(page, panel))};
}

SettingsElement ViewConfig::hit(const State& page, const PaletteState&, const Layout& layout, float px, float py) {
  if (!point_in_rect(layout.header.panel, px, py)) return element(EK::Outside);
  if (const auto header = reset_header_hit(layout.header, {EK::ViewConfigBack, EK::ViewConfigReset}, true, px, py)) {
    return *header;
  }
  for (const PlacedRow& row : layout.rows) {
    if (point_in_rect(row.rect, px, py)) return view_config_row_hit(page, row.rect, row.index, px, py);
  }
  return element(EK::Panel);
}

}  // namespace quorin::ui::pages
