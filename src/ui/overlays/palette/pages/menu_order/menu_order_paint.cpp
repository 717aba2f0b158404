/*
 * Draws the Context Menu Order page from its state and a finished layout, without changing either.
 * MenuOrder::paint draws the header and the reset button, then sends each laid out row through
 * draw_row to the painter for its kind. During a drag the dragged row is left out of that pass,
 * its neighbours shift to open a gap at the drop place, and the row is drawn last so that it lies
 * on top. The `floating` flag marks that last drawing and switches off hover and key capture
 * effects.
 */
#include <algorithm>

#include "store/settings/settings_table.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using OrderRow = MenuOrderRow;

constexpr float kFaint = 0.45F;

// Returns a painter with the same targets and a scaled alpha. The factor multiplies the present
// alpha, so a page that is itself half transparent, at 0.5, draws the faded part at 0.225 with
// kFaint.
PalettePainter faded(const PalettePainter& p, float factor) {
  return PalettePainter{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * factor};
}

bool over(const PaletteState& s, EK kind, std::size_t row) { return palette_hovered(s, kind, row); }

void draw_move_button(const PalettePainter& p, const Rect& box, VectorIcon icon, bool enabled, bool hovered,
                      bool floating) {
  gpu::Color colour = p.colors.control_text;
  float factor = 1;
  // The disabled case is tested first, so an arrow that leads nowhere gives no hover feedback even
  // with the pointer on it.
  if (!enabled) {
    colour = p.colors.text_muted;
    factor = kFaint;
  } else if (hovered && !floating) {
    p.fill(box, p.colors.selected_hover_fill, 6);
    colour = p.colors.text;
  }
  draw_vector_icon_centered(p.list, static_cast<std::uint8_t>(icon), box.x, box.y, box.width, box.height,
                            p.fade(colour, factor), p.metrics.icon);
}

void draw_accel_chip(const PaletteState& s, const PalettePainter& p, const MenuOrderPage& page, const OrderRow& row,
                     std::size_t index, const Rect& chip, bool floating) {
  // While a key is being typed, a caret one pixel wide replaces the key text. The early return
  // keeps the old key from being drawn beneath it.
  if (!floating && page.capture_row == index) {
    p.fill(chip, p.colors.selected_hover_fill, 6);
    p.fill({chip.x + chip.width / 2 - 0.5F, chip.y + 5, 1, chip.height - 10}, p.colors.text, 0);
    return;
  }
  if (!floating && over(s, EK::MenuOrderAccelKey, index)) {
    p.fill(chip, p.colors.selected_fill, 6);
  } else {
    p.fill(chip, p.colors.hover_fill, 6, 0.55F);
  }
  const float x = chip.x + (chip.width - text::text_width(row.chip)) / 2;
  const float baseline = chip.y + 0.72F * chip.height;
  if (row.key_set) {
    p.text(row.chip, p.colors.text, x, baseline, 0.9F);
  } else {
    p.text(row.chip, p.colors.text_muted, x, baseline, 0.8F);
  }
}

void draw_menu_entry_row(const PaletteState& s, const PalettePainter& p, const MenuOrderPage& page,
                         std::size_t index, const Rect& r, bool floating) {
  const OrderRow& row = page.rows[index];
  const bool selected = page.selected == index;
  // The row counts as hovered over its body and its two arrows, but not over the switch or the key
  // chip, which show their own hover state.
  const bool hovered = !floating && (over(s, EK::MenuOrderRow, index) || over(s, EK::MenuOrderMoveUp, index) ||
                                     over(s, EK::MenuOrderMoveDown, index));
  // The branches set a precedence: hover comes first and takes fill 2 on a selected row, fill 0
  // otherwise; then a floating row takes 2, and a selected row without the pointer takes 1.
  if (hovered) {
    p.draw_row_fill(r, selected ? 2 : 0);
  } else if (floating) {
    p.draw_row_fill(r, 2);
  } else if (selected) {
    p.draw_row_fill(r, 1);
  }
  const MenuEntryParts parts = menu_entry_parts(page, r);
  // The first shown entry cannot move up and the last cannot move down. With a count of 3,
  // position 2 fails 2 + 1 < 3 and its down arrow is drawn faint.
  draw_move_button(p, parts.up, VectorIcon::ArrowUp, row.position > 0, over(s, EK::MenuOrderMoveUp, index), floating);
  draw_move_button(p, parts.down, VectorIcon::ArrowDown, row.position + 1 < row.count,
                   over(s, EK::MenuOrderMoveDown, index), floating);
  const bool accel = store::menu_accel();
  if (accel) draw_accel_chip(s, p, page, row, index, parts.chip, floating);
  // The switch says whether the entry is shown, so a hidden entry has its knob at 0.
  p.draw_toggle_switch(parts.toggle, !floating && over(s, EK::MenuOrderItemToggle, index), row.hidden ? 0.0F : 1.0F);
  // The label stops 10 px before whatever control is leftmost. Without accelerator keys no chip is
  // drawn, and the label may run on as far as the up arrow.
  const float end = (accel ? parts.chip.x : parts.up.x) - 10;
  p.text_truncated(row.label, row.hidden ? p.colors.text_muted : p.colors.text, r.x + 26,
                   std::max(end - (r.x + 26), 0.0F), r.y + 0.64F * r.height);
}

void draw_option_row(const PaletteState& s, const PalettePainter& p, const MenuOrderPage& page, std::size_t index,
                     const Rect& r) {
  const OrderRow& row = page.rows[index];
  const bool accel = store::menu_accel();
  const float baseline = r.y + 0.64F * r.height;
  // This row has to be finished before the knob lookup below: its kind is 8, and 8 - 4 would index
  // past the four knobs.
  if (row.kind == OrderRow::kSearchKey) {
    if (accel) {
      p.text(row.label, p.colors.text, r.x + 26, baseline);
      draw_accel_chip(s, p, page, row, index, menu_entry_parts(page, r).chip, false);
    } else {
      p.text(row.label, p.colors.text, r.x + 26, baseline, kFaint);
    }
    return;
  }
  const bool dependent = row.kind == OrderRow::kAccelUpper || row.kind == OrderRow::kAccelCase;
  // Maps the kinds 4 to 7 onto the knobs 0 to 3, so kAccelCase reads knob 3.
  const float knob = page.knobs[row.kind - OrderRow::kDragLock];
  const float x = dependent ? r.x + 26 : r.x + 14;
  // The two dependent switches have no effect to show while accelerator keys are off. They are
  // drawn faint and without hover, but keep their knob position.
  if (dependent && !accel) {
    p.text(row.label, p.colors.text, x, baseline, kFaint);
    faded(p, kFaint).draw_toggle_switch(menu_option_toggle(r), false, knob);
    return;
  }
  // The index alone does not identify the switch, as other elements carry an index too; the
  // hovered kind must also be one of the four option switches.
  const bool hovered = s.hovered.kind != EK::None && s.hovered.kind != EK::Panel && s.hovered.index == index &&
                       (s.hovered.kind == EK::MenuOrderDragLock || s.hovered.kind == EK::MenuOrderAccel ||
                        s.hovered.kind == EK::MenuOrderAccelUpper || s.hovered.kind == EK::MenuOrderAccelCase);
  if (hovered) p.fill({r.x, r.y + 2, r.width, 30}, p.colors.hover_fill, 7);
  p.text(row.label, p.colors.text, x, baseline);
  p.draw_toggle_switch(menu_option_toggle(r), hovered, knob);
}

void draw_row(const PaletteState& s, const PalettePainter& p, const MenuOrderPage& page, std::size_t index,
              const Rect& r) {
  const OrderRow& row = page.rows[index];
  if (row.is_entry()) {
    draw_menu_entry_row(s, p, page, index, r, false);
  } else if (row.kind == OrderRow::kHeader) {
    p.text(row.label, p.colors.text_muted, r.x + 14, r.y + 0.78F * r.height);
  } else if (row.kind == OrderRow::kEmpty || row.kind == OrderRow::kNoMatch) {
    p.text(row.label, p.colors.text_muted, r.x + 26, r.y + 0.64F * r.height, 0.8F);
  } else {
    draw_option_row(s, p, page, index, r);
  }
}

// Where a shown row is painted while an entry is dragged: the rows between
// the dragged one's slot and the drop row move one row towards the slot.
float drag_shift(const MenuOrderDrag& drag, std::size_t drop, std::size_t index) {
  // Dragging row 5 to 8 moves rows 6, 7 and 8 up by 34 px; dragging it to 3 moves rows 3 and 4
  // down by 34 px. Rows outside that range, and all rows when the drop is the entry's own place,
  // stay put.
  if (drop > drag.row && index > drag.row && index <= drop) return -MenuOrderPage::kRowHeight;
  if (drop < drag.row && index >= drop && index < drag.row) return MenuOrderPage::kRowHeight;
  return 0;
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void MenuOrder::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  p.draw_subpage_header(panel, layout.back, page.back, page.title, palette_hovered(s, EK::MenuOrderBack),
                        palette_hovered(s, EK::Close));
  p.draw_button(layout.reset, page.reset,
                palette_hovered(s, EK::MenuOrderReset) ? p.colors.selected_hover_fill : p.colors.hover_fill,
                p.colors.text);
  for (const Layout::Row& row : layout.rows) {
    Rect r = row.rect;
    // layout.drop may be set only while page.drag is, since the drag is read here and below
    // without a test.
    if (layout.drop) {
      if (row.index == page.drag->row) continue;
      r.y += drag_shift(*page.drag, *layout.drop, row.index);
    }
    draw_row(s, p, page, row.index, r);
  }
  if (!layout.drop) return;
  // The floating row is held between the first and the last row of this range, so it cannot be
  // drawn beyond its group however far the pointer goes.
  const auto [first, last] = menu_order_group_rows(page, page.drag->row);
  const auto row_top = [&](std::size_t index) {
    // Both indices are converted before the subtraction, because the group may start above the
    // visible part. With first 6 and first_visible 8 the result is -2, or 68 px above the content,
    // where unsigned values would wrap around.
    const float shown = static_cast<float>(index) - static_cast<float>(page.first_visible);
    return input_page_content_top(panel.y) + MenuOrderPage::kRowHeight * shown;
  };
  const float y = std::clamp(page.drag->pointer_y - page.drag->grab_offset, row_top(first), row_top(last));
  draw_menu_entry_row(s, p, page, page.drag->row, Rect{panel.x + 8, y, panel.width - 16, MenuOrderPage::kRowHeight},
                      true);
}

}  // namespace quorin::ui::pages
