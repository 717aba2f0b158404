/*
 * Turns the state of the keyboard shortcuts page into rects, and answers hit tests and scroll
 * questions from them. A visible row n becomes a position in page.shown, that gives an index into
 * page.rows, and the action found there picks the shaped texts. Until page.texts is shaped, the
 * layout has a header without buttons and no rows. Only wheel changes the page, by storing the new
 * first visible row.
 */
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

float shortcuts_rows_top(const KeyboardShortcutsPage& page, const Rect& panel) {
  return input_page_content_top(panel.y) + (page.texts && page.texts->clash_bar ? 26.0F : 0.0F);
}

std::size_t shortcut_rows_shown(const KeyboardShortcutsPage& page, const Rect& panel) {
  // first_visible is clamped so that the unsigned subtraction below cannot wrap. With 40 shown
  // rows and a first of 38, at most 2 rows are left to lay out.
  const std::size_t first = std::min(page.first_visible, page.shown.size());
  return key_page_visible_rows(panel, shortcuts_rows_top(page, panel), page.shown.size() - first);
}

std::optional<ShortcutRowLayout> shortcut_row_layout(const KeyboardShortcutsPage& page, const Rect& panel,
                                                     std::size_t n) {
  if (!page.texts) return std::nullopt;
  const ShortcutsPageTexts& t = *page.texts;
  const std::size_t position = page.first_visible + n;
  if (position >= page.shown.size()) return std::nullopt;
  const std::uint8_t action = page.rows[page.shown[position]].action;
  // The texts are indexed by action, not by position, so filtering the list does not require
  // shaping them again.
  if (action >= t.rows.size()) return std::nullopt;
  const ShortcutRowTexts& r = t.rows[action];
  ShortcutRowLayout l;
  l.position = position;
  l.action = action;
  l.row = key_page_row_rect(panel, shortcuts_rows_top(page, panel), n);
  l.yield = r.clashes;
  // A clashing row has its key button all the time, other rows only while selected. Both labels
  // use the unbind slot, so hit reports KeysUnbind for "Yield" as well.
  const bool key_button = r.clashes || position == page.selected;
  l.buttons = key_row_buttons(l.row, r.modified ? &t.labels.restore : nullptr,
                              key_button ? (r.clashes ? &t.labels.yield : &t.labels.unbind) : nullptr);
  return l;
}

ShortcutStatus shortcut_status(const ShortcutsPageTexts& t, const ShortcutRowLayout& l, bool recording) {
  // With text_right at 446, a status 80 px wide starts at 366. One 500 px wide would start at -54,
  // so in a row at x 8 it is held at 22.
  ShortcutStatus s;
  s.text = recording ? (t.message ? &*t.message : &t.press_hint) : &t.rows[l.action].chord;
  // A status wider than the row (the long recording prompt) starts at the
  // row's text edge and is cut.
  s.left = std::max(l.buttons.text_right - text::text_width(*s.text), l.row.x + 14);
  // The peer chips show only where the row has room for them.
  const ShortcutRowTexts& r = t.rows[l.action];
  // This needs the final s.left: a longer status pushes the chips further left, until they would
  // cross the row's text edge and are dropped.
  if (r.vim_peer) s.peer = peer_chips_rect(*r.vim_peer, s.left - 18, l.row.y, l.row.height);
  if (s.peer && s.peer->x < l.row.x + 14) s.peer.reset();
  return s;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

}  // namespace

KeyboardShortcuts::Layout KeyboardShortcuts::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  return Layout{
      .header = lay_out_key_page_header(page.texts ? &page.texts->labels : nullptr, panel),
      .notes_top = input_page_content_top(panel.y),
      .rows = lay_out_key_rows<ShortcutRowLayout>(shortcut_rows_shown(page, panel),
                                                  [&](std::size_t n) { return shortcut_row_layout(page, panel, n); }),
  };
}

SettingsElement KeyboardShortcuts::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                                       float py) {
  // The header goes first because it also answers for points outside the panel and for the close
  // box. The filter input comes next, and only then the rows.
  if (const auto head = key_page_header_hit(layout.header, EK::KeysBack, EK::KeysResetAll, px, py)) return *head;
  if (subpage_input_hit(palette, layout.header.panel, px, py)) return element(EK::QueryField);
  for (const ShortcutRowLayout& l : layout.rows) {
    if (!point_in_rect(l.row, px, py)) continue;
    if (l.buttons.restore && point_in_rect(*l.buttons.restore, px, py)) {
      return element(EK::KeysRestoreDefault, l.position);
    }
    if (l.buttons.unbind && point_in_rect(*l.buttons.unbind, px, py)) return element(EK::KeysUnbind, l.position);
    // The chips' place depends on the width of the status, so the hit test has to know whether
    // this row shows its chord or the recording text. Reading *page.texts relies on rows being
    // laid out only when the texts exist, so the layout must match the page's present state.
    const bool recording_row = palette.key_capture.active && page.selected == l.position;
    const ShortcutStatus status = shortcut_status(*page.texts, l, recording_row);
    if (status.peer && point_in_rect(*status.peer, px, py)) return element(EK::KeysVimPeer, l.position);
    return element(EK::KeysItemRow, l.position);
  }
  return element(EK::Panel);
}

std::optional<ShownList> KeyboardShortcuts::list(const State& page, const PageFrame& frame) {
  return ShownList{page.shown.size(), shortcut_rows_shown(page, frame.panel),
                   std::min(page.first_visible, page.shown.size())};
}

void KeyboardShortcuts::wheel(State& page, const PageFrame&, std::size_t first) { page.first_visible = first; }

std::size_t KeyboardShortcuts::max_first(const State& page, const PageFrame& frame) {
  const std::size_t shown = shortcut_rows_shown(page, frame.panel);
  return page.shown.size() > shown ? page.shown.size() - shown : 0;
}

}  // namespace quorin::ui::pages
