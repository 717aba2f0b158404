/*
 * Draws the vim keys page from rectangles and texts prepared beforehand. VimKeys::paint draws the
 * header, then the notes, then each laid-out row. draw_row finishes group headers and the empty
 * row itself and passes the others to draw_chord_row or draw_key_row, which return the left edge
 * of what they drew so that the name can be cut off before it. The index in a VimRowLayout must
 * address the same row in page.rows and in the texts.
 */
#include <algorithm>

#include "i18n/text_lookup.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using VimRowKind = VimKeysPage::RowKind;

// An error is whatever is not one of the two prompts, so a further prompt must be added here or it
// is painted in the danger colour. Only the front line counts: a warning behind the second prompt
// does not turn it red.
bool hint_is_error(const VimKeysPage& page) {
  return !page.hint.empty() && page.hint.front() != i18n::tr(i18n::TextId::vk_press_hint) &&
         page.hint.front() != i18n::tr(i18n::TextId::vk_press_hint2);
}

// The buttons and shortcut chips are elements of their own, so they are listed here to keep the
// row highlighted while the pointer is on one of them.
bool vim_row_hovered(const PaletteState& s, std::size_t index) {
  return s.hovered.index == index &&
         (s.hovered.kind == EK::VimItemRow || s.hovered.kind == EK::VimRestoreDefault ||
          s.hovered.kind == EK::VimUnbind || s.hovered.kind == EK::VimShortcutPeer ||
          s.hovered.kind == EK::VimChordRelease);
}

void draw_header(const VimKeysPage& page, const PaletteState& s, const PalettePainter& p,
                 const VimKeys::Layout& layout) {
  const VimPageTexts& t = *page.texts;
  const Rect& panel = layout.header.panel;
  // Back and Reset All are dereferenced unchecked in this function; paint returns early when
  // either is missing.
  const Rect& back = *layout.header.back;
  p.draw_pill_button(back, t.labels.back, palette_hovered(s, EK::VimBack, 0));
  p.text_truncated(t.labels.title, p.colors.text, back.x + back.width + 10, layout.title_room, panel.y + 32.24F);
  p.fill({panel.x + 1, panel.y + 52, panel.width - 2, 1}, p.colors.border, 0);
  p.draw_close_button(palette_hovered(s, EK::Close, 0), panel.x, panel.y, panel.width);
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    if (!layout.tabs[i]) continue;
    // The current scope's tab keeps its selected fill whether or not it is hovered.
    if (static_cast<std::size_t>(page.scope) == i) {
      p.draw_button(*layout.tabs[i], t.scope_tabs[i], p.colors.selected_fill, p.colors.text);
    } else {
      const bool over = palette_hovered(s, EK::VimScopeTab, i);
      p.draw_button(*layout.tabs[i], t.scope_tabs[i], over ? std::optional(p.colors.hover_fill) : std::nullopt,
                    p.colors.control_text);
    }
  }
  p.draw_pill_button(*layout.header.reset, t.labels.reset_all, palette_hovered(s, EK::VimResetAll, 0));
}

// A chord entry: its "Unbind shortcut" button, its chip and its note; the
// note's left edge.
float draw_chord_row(const VimKeysPage& page, const PaletteState& s, const PalettePainter& p, const VimRowLayout& l) {
  const VimPageTexts& t = *page.texts;
  const VimRowTexts& r = t.rows[l.index];
  const float chip_top = l.row.y + (l.row.height - 20) / 2;
  if (l.buttons.unbind) {
    const bool over = palette_hovered(s, EK::VimChordRelease, l.index);
    p.draw_button(*l.buttons.unbind, t.release, over ? p.colors.selected_hover_fill : p.colors.hover_fill,
                  r.note_error ? p.colors.danger : (over ? p.colors.text : p.colors.control_text));
  }
  // A labelled chord is shaped as a single chip, so the first one is all there is to draw.
  if (!r.keys.chips.empty()) p.draw_chip(r.keys.chips[0], r.keys.chip_widths[0], !r.note, l.keys_left, chip_top);
  if (!r.note) return l.keys_left;
  // The note ends 10 before the chip: with keys_left at 400 and a note 90 wide it starts at 300,
  // which is returned as the new left edge.
  const float left = l.keys_left - 10 - text::text_width(*r.note);
  p.text(*r.note, r.note_error ? p.colors.danger : p.colors.text_muted, left, l.row.y + 0.64F * kKeyRowHeight);
  return left;
}

// A vim key row: its buttons, its keys (or the recording's hint) and the
// shortcut chips; the left edge of what it drew.
float draw_key_row(const VimKeysPage& page, const PaletteState& s, const PalettePainter& p, const VimRowLayout& l) {
  const VimPageTexts& t = *page.texts;
  const VimRowTexts& r = t.rows[l.index];
  const float baseline = l.row.y + 0.64F * kKeyRowHeight;
  const float chip_top = l.row.y + (l.row.height - 20) / 2;
  if (l.buttons.restore) {
    p.draw_small_row_button(*l.buttons.restore, t.labels.restore, palette_hovered(s, EK::VimRestoreDefault, l.index));
  }
  if (l.buttons.unbind) {
    const bool over = palette_hovered(s, EK::VimUnbind, l.index);
    p.draw_button(*l.buttons.unbind, l.yield ? t.labels.yield : t.labels.unbind,
                  over ? p.colors.selected_hover_fill : p.colors.hover_fill,
                  l.yield ? p.colors.danger : (over ? p.colors.text : p.colors.control_text));
  }
  // While this row records, the hint takes the place of its keys, from their left edge up to where
  // the buttons' text room ends.
  if (vim_row_recording(page, l.index) && !t.hint.empty()) {
    p.text_truncated(t.hint.front(), hint_is_error(page) ? p.colors.danger : p.colors.accent, l.keys_left,
                     l.buttons.text_right - l.keys_left, baseline);
  } else if (r.keys.secondary) {
    p.text(*r.keys.secondary, p.colors.text_muted, l.keys_left, baseline, 0.9F);
  } else {
    // Chips run left to right with gaps of 4: widths 20 and 26 from 300 start at 300 and 324.
    float x = l.keys_left;
    for (std::size_t i = 0; i < r.keys.chips.size(); ++i) {
      p.draw_chip(r.keys.chips[i], r.keys.chip_widths[i], true, x, chip_top);
      x += r.keys.chip_widths[i] + 4;
    }
  }
  if (!l.peer) return l.keys_left;
  // l.peer may be set only for a row whose texts hold a peer, since r.peer is dereferenced without
  // a check.
  p.draw_peer_chips(*r.peer, palette_hovered(s, EK::VimShortcutPeer, l.index), l.keys_left - 18, l.row.y,
                    l.row.height);
  return l.peer->x;
}

void draw_row(const VimKeysPage& page, const PaletteState& s, const PalettePainter& p, const VimRowLayout& l) {
  const VimRowTexts& r = page.texts->rows[l.index];
  const VimRowKind kind = page.rows[l.index].kind;
  const float baseline = l.row.y + 0.64F * kKeyRowHeight;
  if (kind == VimRowKind::header) {
    // A group title sits lower in its row than other names, at 0.78 of the row height against
    // 0.64, and gets no highlight because it cannot be selected.
    p.text(r.name, p.colors.text_muted, l.row.x + 14, l.row.y + 0.78F * kKeyRowHeight);
    return;
  }
  const bool selected = l.index == page.selected;
  // The flash belongs to the selected row; other rows pass 0.
  p.draw_row_highlight(l.row, selected, vim_row_hovered(s, l.index), selected ? s.flash : 0);
  if (kind == VimRowKind::empty) {
    p.text(r.name, p.colors.text_muted, l.row.x + 14, baseline);
    return;
  }
  const float leftmost = kind == VimRowKind::chord ? draw_chord_row(page, s, p, l) : draw_key_row(page, s, p, l);
  // The name stops 10 before the drawn parts: with the row at 100 and leftmost at 400 it starts at
  // 114 and has 276. The limit of 0 covers rows with no room left.
  p.text_truncated(r.name, p.colors.text, l.row.x + 14, std::max(leftmost - 10 - (l.row.x + 14), 0.0F), baseline);
}

}  // namespace

void VimKeys::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  // Nothing is painted until the texts are shaped and the header is laid out; the functions above
  // depend on this check.
  if (!page.texts || !layout.header.back || !layout.header.reset) return;
  const VimPageTexts& t = *page.texts;
  draw_header(page, s, p, layout);
  std::size_t note = 0;
  // The counter gives each note its own place: the clash bar is note 1 below the off hint, or note
  // 0 when vim mode is on.
  if (!store::vim_mode()) p.draw_page_note(layout.header.panel, layout.notes_top, note++, t.off_hint, p.colors.text_muted);
  if (t.clash_bar) p.draw_page_note(layout.header.panel, layout.notes_top, note, *t.clash_bar, p.colors.danger);
  for (const VimRowLayout& l : layout.rows) draw_row(page, s, p, l);
}

}  // namespace quorin::ui::pages
