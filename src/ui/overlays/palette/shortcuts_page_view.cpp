/*
 * Lays out, hit-tests, scrolls and paints the keyboard shortcuts page. The hit test and the
 * painting both take each row's rectangles from shortcut_row_layout, so a button is pressed
 * exactly where it is drawn. Three indices are in play: `n` counts rows from the top of the
 * visible ones, `position` indexes page.shown, and `action` indexes the prepared row texts. Rows
 * exist only once the page has its texts, which shortcut_texts checks for the others.
 */
#include "ui/overlays/palette/shortcuts_page_view.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage_frame.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Null while another page is open or the page has no texts yet; otherwise it points into the
// page's own texts.
const ShortcutsPageTexts* shortcut_texts(const PaletteState& state) {
  if (!state.page<KeyboardShortcutsPage>() || !state.page<KeyboardShortcutsPage>()->texts) return nullptr;
  return &*state.page<KeyboardShortcutsPage>()->texts;
}

// Recording belongs to the selected row, so the prompt follows the selection. The page must be
// open whenever key_capture is active, since it is dereferenced here.
bool capturing_row(const PaletteState& state, std::size_t position) {
  return state.key_capture.active && state.page<KeyboardShortcutsPage>()->selected == position;
}

// A recording row shows the message when there is one and the press hint otherwise, in place of
// its chord. `action` must be within t.rows; shortcut_row_layout checks that before it calls.
const text::TextLayout& status_text(const PaletteState& state, const ShortcutsPageTexts& t, std::size_t position,
                                    std::uint8_t action) {
  if (capturing_row(state, position)) return t.message ? *t.message : t.press_hint;
  return t.rows[action].chord;
}

std::size_t shortcut_rows_shown(const PaletteState& state, const Rect& panel) {
  const KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  // Keeps the subtraction below from wrapping when a filter shortens the list: with first_visible
  // 12 and 8 rows listed, `first` becomes 8 and no rows are left to show.
  const std::size_t first = std::min(page.first_visible, page.shown.size());
  return key_page_visible_rows(panel, shortcuts_rows_top(state, panel), page.shown.size() - first);
}

}  // namespace

float shortcuts_rows_top(const PaletteState& state, const Rect& panel) {
  const ShortcutsPageTexts* t = shortcut_texts(state);
  // The clash bar is painted at subpage_content_top, in the 26 px this opens above the rows.
  return subpage_content_top(state, panel.y) + (t != nullptr && t->clash_bar ? 26.0F : 0.0F);
}

std::optional<ShortcutRowLayout> shortcut_row_layout(const PaletteState& state, const Rect& panel, std::size_t n) {
  const ShortcutsPageTexts* t = shortcut_texts(state);
  if (t == nullptr) return std::nullopt;
  const KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  // With first_visible 4 and n 2 the position is 6; page.shown[6] then gives the index into
  // page.rows, and that row's action picks the texts.
  const std::size_t position = page.first_visible + n;
  if (position >= page.shown.size()) return std::nullopt;
  const std::uint8_t action = page.rows[page.shown[position]].action;
  if (action >= t->rows.size()) return std::nullopt;
  const ShortcutRowTexts& r = t->rows[action];
  ShortcutRowLayout l;
  l.position = position;
  l.action = action;
  l.row = key_page_row_rect(panel, shortcuts_rows_top(state, panel), n);
  l.yield = r.clashes;
  // A clashing row offers its key button at all times, any other row only while it is selected.
  const bool key_button = r.clashes || position == page.selected;
  // Placed from the right inwards: the buttons settle text_right, the status ends there, and the
  // peer chips end 18 px before the status.
  l.buttons = key_row_buttons(l.row, r.modified ? &t->labels.restore : nullptr,
                              key_button ? (r.clashes ? &t->labels.yield : &t->labels.unbind) : nullptr);
  // A status wider than the row (the long recording prompt) starts at the
  // row's text edge and is cut.
  l.status_left = std::max(l.buttons.text_right - text::text_width(status_text(state, *t, position, action)),
                           l.row.x + 14);
  // The peer chips show only where the row has room for them.
  if (r.vim_peer) l.peer = peer_chips_rect(*r.vim_peer, l.status_left - 18, l.row.y, l.row.height);
  // For a row at x 100 and a status at 200, chips 90 px wide would start at 92, left of the text
  // edge at 114, and are dropped.
  if (l.peer && l.peer->x < l.row.x + 14) l.peer.reset();
  return l;
}

SettingsElement shortcuts_hit_test(const PaletteState& state, const Rect& p, std::uint32_t, std::uint32_t, float px,
                                   float py) {
  if (!point_in_rect(p, px, py)) return element(EK::Outside);
  const ShortcutsPageTexts* t = shortcut_texts(state);
  // Back and the reset button are sized by their labels, so they can be hit only once the texts
  // exist; Close works without them.
  if (py <= p.y + kPaletteHeaderHeight) {
    if (in_palette_close_zone(p, px, py)) return element(EK::Close);
    if (t != nullptr && point_in_rect(key_page_back_rect(t->labels.back, p), px, py)) return element(EK::KeysBack);
    if (t != nullptr && point_in_rect(key_page_reset_rect(t->labels.reset_all, p), px, py)) return element(EK::KeysResetAll);
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, p, px, py)) return element(EK::QueryField);
  for (std::size_t n = 0; n < shortcut_rows_shown(state, p); ++n) {
    const std::optional<ShortcutRowLayout> l = shortcut_row_layout(state, p, n);
    if (!l || !point_in_rect(l->row, px, py)) continue;
    // The parts lie inside the row, so they are tried before the row itself. Each answer carries
    // the position in page.shown, not the action.
    if (l->buttons.restore && point_in_rect(*l->buttons.restore, px, py)) {
      return element(EK::KeysRestoreDefault, l->position);
    }
    // Yield answers with this kind too, being the same button under another label; the row's clash
    // state tells the two apart.
    if (l->buttons.unbind && point_in_rect(*l->buttons.unbind, px, py)) return element(EK::KeysUnbind, l->position);
    if (l->peer && point_in_rect(*l->peer, px, py)) return element(EK::KeysVimPeer, l->position);
    return element(EK::KeysItemRow, l->position);
  }
  return element(EK::Panel);
}

std::optional<ShownList> shortcuts_list_info(const PaletteState& state, const Rect& panel, std::uint32_t,
                                             std::uint32_t) {
  if (!state.page<KeyboardShortcutsPage>()) return std::nullopt;
  const KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  // The first row is clamped because the stored one may lie past the end of a list that a filter
  // has shortened.
  return ShownList{page.shown.size(), shortcut_rows_shown(state, panel), std::min(page.first_visible, page.shown.size())};
}

void set_shortcuts_scroll(PaletteState& state, std::size_t first) {
  // Stored as given; shortcut_rows_shown and shortcuts_list_info clamp it when they read it.
  if (state.page<KeyboardShortcutsPage>()) state.page<KeyboardShortcutsPage>()->first_visible = first;
}

void draw_shortcuts_page(const PaletteState& s, const PalettePainter& p, const Rect& panel, std::uint32_t,
                         std::uint32_t) {
  const ShortcutsPageTexts* t = shortcut_texts(s);
  if (t == nullptr) return;
  const KeyboardShortcutsPage& page = *s.page<KeyboardShortcutsPage>();
  const auto hovered = [&](EK kind, std::uint64_t index = 0) {
    return s.hovered.kind == kind && s.hovered.index == index;
  };
  p.draw_subpage_header(panel, key_page_back_rect(t->labels.back, panel), t->labels.back, t->labels.title, hovered(EK::KeysBack),
                        hovered(EK::Close));
  p.draw_button(key_page_reset_rect(t->labels.reset_all, panel), t->labels.reset_all,
                hovered(EK::KeysResetAll) ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
  if (t->clash_bar) p.draw_page_note(panel, subpage_content_top(s, panel.y), 0, *t->clash_bar, p.colors.danger);
  for (std::size_t n = 0; n < shortcut_rows_shown(s, panel); ++n) {
    const std::optional<ShortcutRowLayout> l = shortcut_row_layout(s, panel, n);
    if (!l) break;
    const ShortcutRowTexts& r = t->rows[l->action];
    // The hit test answers with the part under the pointer, not the row, so the row counts as
    // hovered for its buttons and chips as well.
    const bool row_hovered = s.hovered.index == l->position &&
                             (s.hovered.kind == EK::KeysItemRow || s.hovered.kind == EK::KeysRestoreDefault ||
                              s.hovered.kind == EK::KeysUnbind || s.hovered.kind == EK::KeysVimPeer);
    p.draw_row_highlight(l->row, l->position == page.selected, row_hovered, l->position == page.selected ? s.flash : 0);
    if (l->buttons.restore) {
      p.draw_small_row_button(*l->buttons.restore, t->labels.restore, hovered(EK::KeysRestoreDefault, l->position));
    }
    if (l->buttons.unbind) {
      const bool over = hovered(EK::KeysUnbind, l->position);
      // Yield keeps the danger colour under the pointer; only its fill changes.
      const gpu::Color label = l->yield ? p.colors.danger : (over ? p.colors.text : p.colors.control_text);
      p.draw_button(*l->buttons.unbind, l->yield ? t->labels.yield : t->labels.unbind,
                    over ? p.colors.selected_hover_fill : p.colors.hover_fill, label);
    }
    const float baseline = l->row.y + 0.64F * kKeyRowHeight;
    gpu::Color status = r.bound ? p.colors.control_text : p.colors.text_muted;
    // Recording overrides the bound or unbound colour: danger for a message, accent for the plain
    // prompt.
    if (capturing_row(s, l->position)) status = t->message ? p.colors.danger : p.colors.accent;
    p.text_truncated(status_text(s, *t, l->position, l->action), status, l->status_left,
                     l->buttons.text_right - l->status_left, baseline);
    float leftmost = l->status_left;
    if (l->peer) {
      // The right edge, status_left - 18, has to match the one in shortcut_row_layout, or the
      // chips would be painted away from where they are pressed. vim_peer is set here, since
      // l->peer is made only from it.
      p.draw_peer_chips(*r.vim_peer, hovered(EK::KeysVimPeer, l->position), l->status_left - 18, l->row.y,
                        l->row.height);
      leftmost = l->peer->x;
    }
    // The name stops 10 px before the chips, or before the status when there are none. A status
    // that starts at the text edge would give a width of -10, hence the floor at 0.
    p.text_truncated(r.name, p.colors.text, l->row.x + 14, std::max(leftmost - 10 - (l->row.x + 14), 0.0F), baseline);
  }
}

}  // namespace quorin::ui
