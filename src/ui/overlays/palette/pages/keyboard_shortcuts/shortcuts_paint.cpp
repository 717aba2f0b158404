/*
 * Paints the shortcuts page from texts and a layout made beforehand. The header and its buttons
 * come first, then the clash note, then the laid-out rows. Within a row the highlight goes under
 * the buttons, the status text is placed against them, and the name gets the width that remains.
 */
#include <algorithm>

#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// Pointing at one of the row's own buttons still counts as hovering the row, so the highlight
// stays while the pointer moves across them.
bool shortcut_row_hovered(const PaletteState& s, std::size_t position) {
  return s.hovered.index == position &&
         (s.hovered.kind == EK::KeysItemRow || s.hovered.kind == EK::KeysRestoreDefault ||
          s.hovered.kind == EK::KeysUnbind || s.hovered.kind == EK::KeysVimPeer);
}

void draw_row(const KeyboardShortcutsPage& page, const PaletteState& s, const PalettePainter& p,
              const ShortcutRowLayout& l) {
  const ShortcutsPageTexts& t = *page.texts;
  // Texts are indexed by action id while selection and hover use the row's position, because
  // filtering reorders positions but not ids.
  const ShortcutRowTexts& r = t.rows[l.action];
  const bool selected = l.position == page.selected;
  p.draw_row_highlight(l.row, selected, shortcut_row_hovered(s, l.position), selected ? s.flash : 0);
  if (l.buttons.restore) {
    p.draw_small_row_button(*l.buttons.restore, t.labels.restore,
                            palette_hovered(s, EK::KeysRestoreDefault, l.position));
  }
  if (l.buttons.unbind) {
    const bool over = palette_hovered(s, EK::KeysUnbind, l.position);
    const gpu::Color label = l.yield ? p.colors.danger : (over ? p.colors.text : p.colors.control_text);
    p.draw_button(*l.buttons.unbind, l.yield ? t.labels.yield : t.labels.unbind,
                  over ? p.colors.selected_hover_fill : p.colors.hover_fill, label);
  }
  const float baseline = l.row.y + 0.64F * kKeyRowHeight;
  const bool recording = s.key_capture.active && selected;
  const ShortcutStatus status = shortcut_status(t, l, recording);
  gpu::Color colour = r.bound ? p.colors.control_text : p.colors.text_muted;
  // Recording overrides the bound and unbound colours; a refusal message turns the text to the
  // danger colour until it is gone.
  if (recording) colour = t.message ? p.colors.danger : p.colors.accent;
  p.text_truncated(*status.text, colour, status.left, l.buttons.text_right - status.left, baseline);
  float leftmost = status.left;
  if (status.peer) {
    p.draw_peer_chips(*r.vim_peer, palette_hovered(s, EK::KeysVimPeer, l.position), status.left - 18, l.row.y,
                      l.row.height);
    leftmost = status.peer->x;
  }
  // The name starts 14 px inside the row and ends 10 px before the status or the peer chips. With
  // row.x 0 and leftmost 300 it gets 276 px; a negative width becomes 0.
  p.text_truncated(r.name, p.colors.text, l.row.x + 14, std::max(leftmost - 10 - (l.row.x + 14), 0.0F), baseline);
}

}  // namespace

void KeyboardShortcuts::paint(const State& page, const PaletteState& s, const PalettePainter& p,
                              const Layout& layout) {
  const KeyPageHeader& header = layout.header;
  // draw_row dereferences page.texts without a test of its own, so this return has to come before
  // any row is drawn.
  if (!page.texts || !header.back || !header.reset) return;
  const ShortcutsPageTexts& t = *page.texts;
  p.draw_subpage_header(header.panel, *header.back, t.labels.back, t.labels.title, palette_hovered(s, EK::KeysBack, 0),
                        palette_hovered(s, EK::Close, 0));
  p.draw_button(*header.reset, t.labels.reset_all,
                palette_hovered(s, EK::KeysResetAll, 0) ? p.colors.selected_hover_fill : p.colors.hover_fill,
                p.colors.text);
  if (t.clash_bar) p.draw_page_note(header.panel, layout.notes_top, 0, *t.clash_bar, p.colors.danger);
  for (const ShortcutRowLayout& l : layout.rows) draw_row(page, s, p, l);
}

}  // namespace quorin::ui::pages
