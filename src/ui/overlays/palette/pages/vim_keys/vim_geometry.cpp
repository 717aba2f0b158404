/*
 * Places the parts of the Vim keys page inside the panel and tells which element lies under a
 * point. The layout pass collects the header, scope tabs and shown rows, and the hit test reads
 * those same rectangles back. Row positions depend on the page's first visible row and on the
 * bands above the list, while widths come from the shaped texts. Until those texts exist, tabs and
 * rows have no rectangles. The list, wheel and scroll limit methods use the same count of shown
 * rows.
 */
#include "ui/overlays/palette/pages/vim_keys/vim_geometry.h"

#include <algorithm>

#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"

namespace quorin::ui {

namespace {

using VimRowKind = VimKeysPage::RowKind;

// Where the tabs start: 14 px after the title, moved left over the title
// where they would run into "Reset All" (the title is then cut).
float vim_tabs_left(const VimPageTexts& t, const Rect& panel) {
  const Rect back = key_page_back_rect(t.labels.back, panel);
  const float title_x = back.x + back.width + 10;
  float total = 0;
  // Each tab takes its text plus 18 px of padding and a 2 px gap. vim_scope_tab_rect steps by the
  // same sum, so the two have to change together.
  for (const text::TextLayout& tab : t.scope_tabs) total += text::text_width(tab) + 18 + 2;
  const float room_end = key_page_reset_rect(t.labels.reset_all, panel).x - 8;
  // With the title at x 60 and 80 px wide, tabs totalling 210 and a room end of 392, the tabs
  // start at min(154, 182) = 154. With a room end of 322 they move to 112, over the title's end.
  // They never start left of the title itself.
  return std::max(std::min(title_x + text::text_width(t.labels.title) + 14, room_end - total), title_x);
}

}  // namespace

std::optional<Rect> vim_scope_tab_rect(const VimKeysPage& page, const Rect& panel, std::size_t i) {
  if (!page.texts || i >= 3) return std::nullopt;
  const VimPageTexts& t = *page.texts;
  float x = vim_tabs_left(t, panel);
  for (std::size_t j = 0; j < i; ++j) x += text::text_width(t.scope_tabs[j]) + 18 + 2;
  // The rectangle leaves out the 2 px gap, so a point between two tabs belongs to neither.
  return Rect{x, panel.y + 15, text::text_width(t.scope_tabs[i]) + 18, 22};
}

float vim_rows_top(const VimKeysPage& page, const Rect& panel) {
  // Each band shown above the list pushes the rows down by 26 px: with Vim mode off and a clash
  // bar present they start 52 px lower. Layout and row count both go through here, so they agree.
  float top = input_page_content_top(panel.y);
  if (!store::vim_mode()) top += 26;
  if (page.texts && page.texts->clash_bar) top += 26;
  return top;
}

std::size_t vim_rows_shown(const VimKeysPage& page, const Rect& panel) {
  // The clamp keeps the subtraction below from wrapping around when the list has become shorter
  // than the stored scroll position.
  const std::size_t first = std::min(page.first_visible, page.rows.size());
  return key_page_visible_rows(panel, vim_rows_top(page, panel), page.rows.size() - first);
}

bool vim_row_recording(const VimKeysPage& page, std::size_t index) {
  // The capture state belongs to the whole page; the selected index tells which row it applies to.
  return page.capture != VimKeysPage::kNotCapturing && page.selected == index;
}

std::optional<VimRowLayout> vim_row_layout(const VimKeysPage& page, const Rect& panel, std::size_t n) {
  if (!page.texts) return std::nullopt;
  const VimPageTexts& t = *page.texts;
  const std::size_t index = page.first_visible + n;
  // Rows and texts are separate lists, and the texts are shaped again only in VimKeys::step, so an
  // index has to lie within both.
  if (index >= page.rows.size() || index >= t.rows.size()) return std::nullopt;
  const VimRowTexts& r = t.rows[index];
  VimRowLayout l;
  l.index = index;
  l.row = key_page_row_rect(panel, vim_rows_top(page, panel), n);
  const VimRowKind kind = page.rows[index].kind;
  if (kind == VimRowKind::key) {
    l.yield = r.clashes;
    // A clashing row shows its second button without being selected, labelled Yield; another key
    // row shows Unbind only while selected. Both labels fill the same unbind slot, so a hit on
    // either gives VimUnbind.
    const bool key_button = r.clashes || index == page.selected;
    l.buttons = key_row_buttons(l.row, r.modified ? &t.labels.restore : nullptr,
                                key_button ? (r.clashes ? &t.labels.yield : &t.labels.unbind) : nullptr);
    // The later assignments win: the recording hint replaces the secondary text, which replaces
    // the width of the key chips.
    float width = chips_width(r.keys);
    if (r.keys.secondary) width = text::text_width(*r.keys.secondary);
    if (vim_row_recording(page, index) && !t.hint.empty()) width = text::text_width(t.hint.front());
    l.keys_left = std::max(l.buttons.text_right - width, l.row.x + 14);
    // The peer chips show only where the row has room for them.
    if (r.peer) l.peer = peer_chips_rect(*r.peer, l.keys_left - 18, l.row.y, l.row.height);
    // With the row at x 100, chips starting left of 114 are dropped altogether, and row_hit then
    // has no peer rectangle to match.
    if (l.peer && l.peer->x < l.row.x + 14) l.peer.reset();
  } else if (kind == VimRowKind::chord) {
    // The release button also sits in the unbind slot; row_hit tells it apart by the row's kind
    // and reports VimChordRelease.
    l.buttons = key_row_buttons(l.row, nullptr, r.release ? &t.release : nullptr);
    l.keys_left = l.buttons.text_right - chips_width(r.keys);
  }
  return l;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using VimRowKind = VimKeysPage::RowKind;

// Buttons and peer chips lie within the row, so they are tested before falling back to the row
// itself. Rows that are neither keys nor chords answer as plain panel.
SettingsElement row_hit(const VimKeysPage& page, const VimRowLayout& l, float px, float py) {
  const VimRowKind kind = page.rows[l.index].kind;
  if (kind == VimRowKind::chord) {
    if (l.buttons.unbind && point_in_rect(*l.buttons.unbind, px, py)) return element(EK::VimChordRelease, l.index);
    return element(EK::VimItemRow, l.index);
  }
  if (kind != VimRowKind::key) return element(EK::Panel);
  if (l.buttons.restore && point_in_rect(*l.buttons.restore, px, py)) return element(EK::VimRestoreDefault, l.index);
  if (l.buttons.unbind && point_in_rect(*l.buttons.unbind, px, py)) return element(EK::VimUnbind, l.index);
  if (l.peer && point_in_rect(*l.peer, px, py)) return element(EK::VimShortcutPeer, l.index);
  return element(EK::VimItemRow, l.index);
}

}  // namespace

VimKeys::Layout VimKeys::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout;
  layout.header = lay_out_key_page_header(page.texts ? &page.texts->labels : nullptr, panel);
  layout.notes_top = input_page_content_top(panel.y);
  if (layout.header.back) {
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) layout.tabs[i] = vim_scope_tab_rect(page, panel, i);
    const float title_x = layout.header.back->x + layout.header.back->width + 10;
    // Reading tabs[0] relies on the header having a back button only once the texts are shaped.
    // With the title at 60 and the first tab at 112, the title keeps 112 - 14 - 60 = 38 px.
    layout.title_room = std::max(layout.tabs[0]->x - 14 - title_x, 0.0F);
  }
  layout.rows = lay_out_key_rows<VimRowLayout>(vim_rows_shown(page, panel),
                                               [&](std::size_t n) { return vim_row_layout(page, panel, n); });
  return layout;
}

SettingsElement VimKeys::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                             float py) {
  if (const auto head = key_page_header_hit(layout.header, EK::VimBack, EK::VimResetAll, px, py)) {
    // A Panel answer means the header claimed the point but none of its buttons did, so the scope
    // tabs are tried before that answer is returned.
    if (head->kind != EK::Panel) return *head;
    for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
      if (layout.tabs[i] && point_in_rect(*layout.tabs[i], px, py)) {
        return element_a(EK::VimScopeTab, static_cast<std::uint8_t>(i), i);
      }
    }
    return *head;
  }
  if (subpage_input_hit(palette, layout.header.panel, px, py)) return element(EK::QueryField);
  for (const VimRowLayout& l : layout.rows) {
    if (point_in_rect(l.row, px, py)) return row_hit(page, l, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> VimKeys::list(const State& page, const PageFrame& frame) {
  return ShownList{page.rows.size(), vim_rows_shown(page, frame.panel), std::min(page.first_visible, page.rows.size())};
}

void VimKeys::wheel(State& page, const PageFrame&, std::size_t first) { page.first_visible = first; }

std::size_t VimKeys::max_first(const State& page, const PageFrame& frame) {
  const std::size_t shown = vim_rows_shown(page, frame.panel);
  // With 30 rows and 12 shown the list scrolls to 18 at most; the comparison avoids an unsigned
  // wrap when the rows all fit.
  return page.rows.size() > shown ? page.rows.size() - shown : 0;
}

}  // namespace quorin::ui::pages
