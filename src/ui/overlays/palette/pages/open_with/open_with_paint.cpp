/*
 * Paints the Open With page from its prepared texts and the rectangles of its layout, changing
 * neither the page nor the palette state. The paint method draws the header and then either the
 * picker's list or the cards with the page's rows, which are drawn by kind. Hover is looked up by
 * element kind and index, the same pair that a press carries, so the indices used here have to
 * agree with the ones the input code expects. The button, chip and segment rectangles come from
 * the shared geometry functions, which keeps the drawing in line with hit-testing.
 */
#include <algorithm>

#include "gpu/shapes.h"
#include "ui/overlays/palette/paint/icon_button.h"
#include "ui/overlays/palette/pages/open_with/open_with_geometry.h"
#include "ui/overlays/palette/subpage/subpage_cards.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// A pin row lights up while the pointer is over one of its buttons; the rest of the row is not
// tested.
bool pin_row_hovered(const PaletteState& s, std::size_t row) {
  return palette_hovered(s, EK::OpenWithMove, row) || palette_hovered(s, EK::OpenWithRemove, row);
}

// A pin row's button: muted at rest, faint and never lit when it cannot act.
void draw_pin_button(const PalettePainter& p, const Rect& r, VectorIcon icon, bool enabled, bool hovered) {
  draw_icon_button(p, r, icon, enabled, hovered, IconButtonLook{.disabled_alpha = 0.35F, .muted_at_rest = true});
}

void draw_pin_row(const PaletteState& s, const PalettePainter& p, const OpenWithPage& page, const Rect& r,
                  std::size_t row) {
  // Translates the page row into the pin's place within the scope, which picks the texts and
  // decides which arrows can act. Hover still goes by the page row.
  const std::size_t pin = page.values[row];
  if (pin >= page.pins.size()) return;
  if (pin_row_hovered(s, row)) p.draw_row_fill(r, 0);
  // The 112 px are 14 on the left, 14 before the buttons, 70 for the buttons and 14 after them: in
  // a 400 px row the name ends at 302 and the buttons start at 316. The path below runs nearly the
  // full width, as the buttons stay in the upper 40 px.
  p.text_truncated(page.pins[pin].name, p.colors.text, r.x + 14, std::max(r.width - 112, 0.0F), r.y + 23);
  p.text_truncated(page.pins[pin].path, p.colors.text_muted, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 42, 0.9F,
                   true);
  const std::array<Rect, 3> buttons = pin_button_rects(r);
  const bool over_move = palette_hovered(s, EK::OpenWithMove, row);
  // The first pin cannot move up and the last cannot move down. Both arrows share one element
  // kind, so `a` tells them apart: 1 is up, 0 is down.
  draw_pin_button(p, buttons[0], VectorIcon::ArrowUp, pin > 0, over_move && s.hovered.a == 1);
  draw_pin_button(p, buttons[1], VectorIcon::ArrowDown, pin + 1 < page.pins.size(), over_move && s.hovered.a == 0);
  draw_pin_button(p, buttons[2], VectorIcon::Cross, true, palette_hovered(s, EK::OpenWithRemove, row));
}

void draw_scope_row(const PaletteState& s, const PalettePainter& p, const OpenWithPage& page, const Rect& r) {
  const std::vector<Rect> chips = open_with_chip_rects(page, r);
  // The last rectangle is the add chip, so the loop stops one short of it; the others match scopes
  // and scope_labels by position. A typed scope that has no pins yet leaves every chip unselected.
  for (std::size_t i = 0; i + 1 < chips.size(); ++i) {
    p.draw_option_pill(chips[i], page.scope_labels[i], page.scopes[i] == page.scope,
                       palette_hovered(s, EK::OpenWithExtChip, i));
  }
  const Rect& add = chips.back();
  if (page.input == OpenWithInput::extension) {
    // The text area of 104 px with 8 px on either side fills the 120 px that the add chip takes
    // while an extension is typed.
    p.draw_pill_field(add);
    p.draw_field(s.query, p.colors.control_text, p.colors.selected_fill, &page.extension_placeholder, add.x + 8, 104,
                 add.y + add.height / 2, true);
  } else {
    p.draw_option_pill(add, page.add_extension, false, palette_hovered(s, EK::OpenWithAddExt));
  }
}

void draw_max_row(const PaletteState& s, const PalettePainter& p, const OpenWithPage& page, const Rect& r) {
  // Reserves the chip group and its 14 px margin, the same amount the note was wrapped for; a
  // change to one needs the other.
  p.draw_title_description_row(r, page.max_title, &page.max_note, page.max_group_width + 14);
  const Rect group = open_with_max_group_rect(page, r);
  p.fill(group, p.colors.track, 12);
  const float chip_width = group.width / static_cast<float>(OpenWithPage::kMaxValues.size());
  for (std::size_t i = 0; i < OpenWithPage::kMaxValues.size(); ++i) {
    const Rect chip{group.x + chip_width * static_cast<float>(i), group.y, chip_width, group.height};
    // Compared by value, so a stored maximum outside the four choices leaves no chip selected. The
    // selected chip does not take the hover fill.
    const bool current = OpenWithPage::kMaxValues[i] == page.max_assoc;
    if (current) {
      p.fill(chip, p.colors.selected_fill, 12);
    } else if (palette_hovered(s, EK::OpenWithMaxSegment, i)) {
      p.fill(chip, p.colors.hover_fill, 12);
    }
    const float w = text::text_width(page.max_labels[i]);
    // Centres the label in its chip: a 7 px label in a 27 px chip starts 10 px in.
    p.text(page.max_labels[i], current ? p.colors.chip_selected_text : p.colors.text_muted,
           chip.x + (chip.width - w) / 2, chip.y + 16.32F);
  }
}

void draw_page_row(const PaletteState& s, const PalettePainter& p, const OpenWithPage& page, const Rect& r,
                   std::size_t row) {
  switch (page.list.rows[row].kind) {
    case OpenWithPage::kCaptionRow: p.draw_row_note(r, page.caption); break;
    case OpenWithPage::kScopeRow: draw_scope_row(s, p, page, r); break;
    case OpenWithPage::kPinRow: draw_pin_row(s, p, page, r, row); break;
    case OpenWithPage::kEmptyRow: p.draw_muted_description(r, page.empty_text); break;
    case OpenWithPage::kAddProgramRow:
      if (palette_hovered(s, EK::OpenWithAddProgram, row)) p.draw_row_fill(r, 0);
      p.text_truncated(page.add_program, p.colors.accent, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 0.64F * 40);
      break;
    case OpenWithPage::kOptionsHeadRow: p.draw_row_note(r, page.options_head); break;
    case OpenWithPage::kRecommendedRow: {
      const bool over = palette_hovered(s, EK::OpenWithRecommended, row);
      if (over) p.draw_row_fill(r, 0);
      p.draw_title_description_row(r, page.recommended, &page.recommended_note, 48);
      // A 34 x 18 switch ending 14 px inside the row; these add up to the 48 px kept free beside
      // the texts. It is centred in the first 40 px, so it starts 11 px down and stays by the
      // title however many lines the note has.
      const Rect toggle{r.x + r.width - 14 - 34, r.y + (std::min(r.height, 40.0F) - 18) / 2, 34, 18};
      // Takes the eased position if the palette has one stored, else goes straight to the on or
      // off end.
      p.draw_toggle_switch(toggle, over, s.fades.stored(open_with_assoc_switch_key()).value_or(page.show_assoc ? 1 : 0));
      break;
    }
    case OpenWithPage::kMaxRow: draw_max_row(s, p, page, r); break;
    case OpenWithPage::kHintRow: p.draw_muted_description(r, page.hint); break;
    default: break;
  }
}

void draw_picker(const PaletteState& s, const PalettePainter& p, const OpenWithPage& page,
                 const pages::OpenWith::Layout& layout) {
  const Rect& panel = layout.panel;
  // No match, or no programs at all, shows a message in place of the list.
  if (page.filtered.empty()) {
    const Rect under{panel.x + 14, layout.content_top, panel.width - 28, 40};
    p.draw_muted_description(under, page.picker_empty);
    return;
  }
  // Programs may match while none has a row in the layout; front and back below need at least one.
  if (layout.rows.empty()) return;
  const Rect& first = layout.rows.front().rect;
  const Rect& last = layout.rows.back().rect;
  const gpu::Color fill = p.fade(p.colors.field_bg);
  const gpu::Color border = p.fade(p.colors.border);
  const float bottom = last.y + last.height;
  // One background spans from the first shown row to the last, so the list looks like a single
  // card however many rows it has.
  p.list.rects.push_back(gpu::rect_instance(fill, first.x, first.y, first.width, bottom - first.y, 10));
  gpu::outline_into(border, p.list.rects, first.x, first.y, first.width, bottom - first.y, 1, 10);
  // The edges are marked as cut when programs continue beyond them: with 20 matches, 6 rows shown
  // and the first at 3, both edges are, since 3 > 0 and 9 < 20.
  if (page.list.first_visible > 0) draw_card_cut_band(p.list.rects, first.y, first.x, first.width, fill, border);
  if (page.list.first_visible + layout.rows.size() < page.filtered.size()) {
    draw_card_cut_band(p.list.rects, bottom - 10, first.x, first.width, fill, border);
  }
  for (const pages::OpenWith::Layout::Row& shown : layout.rows) {
    const Rect& r = shown.rect;
    const std::size_t row = shown.index;
    const OpenWithProgram* program = open_with_program_of_row(page, row);
    if (program == nullptr) break;
    // Goes by the place in the filtered list, so a scrolled list has a separator above its top
    // shown row too.
    if (row > 0) p.draw_row_separator(r);
    if (palette_hovered(s, EK::OpenWithPickerRow, row)) p.draw_row_fill(r, 0);
    p.text_truncated(program->name, p.colors.text, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 23);
    p.text_truncated(program->path_text, p.colors.text_muted, r.x + 14, std::max(r.width - 28, 0.0F), r.y + 42,
                     0.9F, true);
  }
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

// The header, the scope chips, pinned programs and options in their cards,
// or the program picker's list.
void OpenWith::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  const bool picker = page.input == OpenWithInput::picker;
  p.draw_subpage_header(panel, layout.back, page.back, picker ? page.picker_title : page.title,
                        palette_hovered(s, EK::OpenWithBack), palette_hovered(s, EK::Close));
  // The picker takes the place of the page's rows, which are neither drawn nor given cards while
  // it is open.
  if (picker) {
    draw_picker(s, p, page, layout);
    return;
  }
  // The cards are drawn before the rows that lie on them. The grouping function decides which
  // neighbouring rows share one.
  draw_subpage_cards(p, page.list, layout.rows.size(), panel, open_with_row_group);
  for (const Layout::Row& shown : layout.rows) draw_page_row(s, p, page, shown.rect, shown.index);
}

}  // namespace quorin::ui::pages
