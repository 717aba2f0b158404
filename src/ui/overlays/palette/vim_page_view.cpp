/*
 * Shapes, lays out, hit-tests and draws the palette's Vim keys page. shape_vim_page_texts turns
 * the page's rows into shaped texts, entry for entry. vim_row_layout joins a row, its texts and
 * the scroll position into rectangles, and both vim_keys_hit_test and draw_vim_keys_page use them,
 * so clicks land on what is painted. Until the texts are shaped, nothing is drawn and neither tabs
 * nor rows can be hit.
 */
#include "ui/overlays/palette/vim_page_view.h"

#include <algorithm>
#include <string>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_entry_groups.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_keymap_conflicts.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/shortcuts_page_texts.h"
#include "ui/overlays/palette/subpage_frame.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using T = i18n::TextId;
using VimRowKind = VimKeysPage::RowKind;

// The entry value that marks the header above the chord rows. Other header entries are cast to
// VimEntryGroup, so no group may use 255.
constexpr std::uint8_t kChordHeader = 255;

// Null while the Vim page is not open or its texts are not shaped yet; callers must check before
// using it.
const VimPageTexts* vim_texts(const PaletteState& state) {
  if (!state.page<VimKeysPage>() || !state.page<VimKeysPage>()->texts) return nullptr;
  return &*state.page<VimKeysPage>()->texts;
}

PeerChips chord_chips(text::FontContext& fonts, text::TextLayout label, const store::Chord& chord) {
  const std::string text = store::chord_label(chord);
  if (text.empty()) return peer_chips_unbound(fonts, std::move(label));
  text::TextLayout chip = text::shape_ui_label(fonts, text);
  // 14 px of padding with a floor of 20 keeps short keys readable as chips: a text 4 px wide gives
  // 20, one 30 px wide gives 44.
  const float w = std::max(text::text_width(chip) + 14, 20.0F);
  std::vector<text::TextLayout> chips;
  chips.push_back(std::move(chip));
  return peer_chips(std::move(label), std::move(chips), {w});
}

// Peer chips and clashes are filled in only for the FileView scope; in other scopes they keep
// their defaults, and the layout then leaves out the chips and the yield button.
VimRowTexts key_row(const VimKeysPage& page, text::FontContext& fonts, std::uint8_t entry,
                    const store::VimKeyPairs& pairs, const std::vector<store::VimKeymapConflict>& clashes) {
  VimRowTexts r;
  r.name = text::shape_ui_label(fonts, i18n::tr(store::vim_entry_meaning(page.scope, entry)));
  // An entry past the end of the table gets a default pair instead of an out-of-range read.
  const store::VimKeyPair pair = entry < pairs.size() ? pairs[entry] : store::VimKeyPair{};
  r.keys = vim_key_peer(fonts, {}, pair);
  r.modified = !store::vim_key_is_default(page.scope, entry);
  if (page.scope == store::VimScope::FileView) {
    // Only the first key of the pair is compared, and an unbound pair cannot clash.
    r.clashes = pair.bound() && std::ranges::any_of(clashes, [&](const auto& c) { return c.character == pair.first; });
    if (const auto action = store::vim_equivalent_action(entry)) {
      r.peer = chord_chips(fonts, text::shape_ui_label(fonts, i18n::tr(T::vk_peer_shortcut)),
                           store::key_binding(store::action_id(*action)));
    }
  }
  return r;
}

VimRowTexts chord_row(text::FontContext& fonts, std::uint8_t c) {
  VimRowTexts r;
  r.name = text::shape_ui_label(fonts, i18n::tr(vim_chord_entry_text(c)));
  r.keys = chord_chips(fonts, {}, vim_chord_entry_chord(c));
  // An action that already owns the chord comes first: its name goes into the note, the note is
  // painted as an error and the row gets a release button. The missing window prefix is mentioned
  // for entry 2 only when no action owns the chord.
  if (const auto owner = vim_chord_entry_owner(c)) {
    r.note = text::shape_ui_label(fonts, i18n::fill_placeholder(i18n::tr(T::vk_chord_taken), "name", store::action_label(*owner)));
    r.note_error = true;
    r.release = true;
  } else if (c == 2 && store::window_prefix_key() == store::kNoVimKey) {
    r.note = text::shape_ui_label(fonts, i18n::tr(T::vk_chord_no_prefix));
  }
  return r;
}

// The capture state belongs to the whole page, so the selected row is the one that waits for a
// key. Moving the selection during a capture would move the prompt with it.
bool capturing(const VimKeysPage& page, std::size_t index) {
  return page.capture != VimKeysPage::kNotCapturing && page.selected == index;
}

// The hint holds finished text, not an id, so it is compared with the two translated prompts; any
// other first line counts as an error. A new harmless prompt must be added here or it is painted
// in the danger colour.
bool hint_is_error(const VimKeysPage& page) {
  return !page.hint.empty() && page.hint.front() != i18n::tr(T::vk_press_hint) &&
         page.hint.front() != i18n::tr(T::vk_press_hint2);
}

std::size_t vim_rows_shown(const PaletteState& state, const Rect& panel) {
  const VimKeysPage& page = *state.page<VimKeysPage>();
  // Clamped before the subtraction below, which is unsigned: with first_visible 12 and 5 rows
  // left, 5 - 12 would wrap to a huge count, while the clamp gives 0.
  const std::size_t first = std::min(page.first_visible, page.rows.size());
  return key_page_visible_rows(panel, vim_rows_top(state, panel), page.rows.size() - first);
}

// Where the tabs start: 14 px after the title, moved left over the title
// where they would run into "Reset All" (the title is then cut).
float vim_tabs_left(const VimPageTexts& t, const Rect& panel) {
  const Rect back = key_page_back_rect(t.labels.back, panel);
  const float title_x = back.x + back.width + 10;
  float total = 0;
  // Each tab takes its text plus 18 px of padding and a 2 px gap, the same step vim_scope_tab_rect
  // uses.
  for (const text::TextLayout& tab : t.scope_tabs) total += text::text_width(tab) + 18 + 2;
  const float room_end = key_page_reset_rect(t.labels.reset_all, panel).x - 8;
  // With title_x 100, a title 60 wide and tabs totalling 200, the wanted start is 174. A room_end
  // of 350 pulls it to 150; a room_end of 280 would give 80, so the tabs stop at 100 and do not
  // cover the back button.
  return std::max(std::min(title_x + text::text_width(t.labels.title) + 14, room_end - total), title_x);
}

}  // namespace

// Records the key revisions, the Vim mode, the hint and the row list the texts are shaped from, so
// a change in one of them shows as a different stamp. Row order counts too.
VimTextStamp vim_text_stamp(const VimKeysPage& page) {
  VimTextStamp s{store::vim_key_revision(), store::key_map_revision(), store::vim_mode(), {}, page.hint};
  for (const VimKeysPage::Row& row : page.rows) {
    // Kind in the high byte, entry in the low one: kind 1 with entry 5 becomes 261. This stays
    // unique only while an entry fits in 8 bits.
    s.rows.push_back(static_cast<std::uint16_t>((static_cast<unsigned>(row.kind) << 8) | row.entry));
  }
  return s;
}

VimPageTexts shape_vim_page_texts(const VimKeysPage& page, text::FontContext& fonts) {
  VimPageTexts t;
  t.stamp = vim_text_stamp(page);
  t.labels = shape_key_page_labels(fonts, i18n::tr(T::palette_vim_keys));
  t.release = text::shape_ui_label(fonts, i18n::tr(T::vk_chord_release));
  t.off_hint = text::shape_ui_label(fonts, i18n::tr(T::vk_off_hint));
  // Tabs are stored by the scope's numeric value, which the drawing code relies on to find the
  // current tab.
  for (std::size_t i = 0; i < 3; ++i) {
    t.scope_tabs[i] = text::shape_ui_label(fonts, store::vim_scope_label(static_cast<store::VimScope>(i)));
  }
  const std::vector<store::VimKeymapConflict> clashes = store::vim_keymap_conflicts();
  // The bar appears in the FileView scope only, the same scope in which key_row marks single rows
  // as clashing.
  if (page.scope == store::VimScope::FileView && !clashes.empty()) {
    t.clash_bar = text::shape_ui_label(fonts, i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::vk_conflict_bar,
                                                                          clashes.size()),
                                                       "n", std::to_string(clashes.size())));
  }
  for (const std::string& line : page.hint) t.hint.push_back(text::shape_ui_label(fonts, line));
  const store::VimKeyPairs pairs = store::vim_key_pairs(page.scope);
  // Every kind must push exactly one entry, because vim_row_layout uses one index for both
  // page.rows and these texts. A kind that pushed none would shift the texts of all rows after it.
  for (const VimKeysPage::Row& row : page.rows) {
    switch (row.kind) {
      case VimRowKind::key: t.rows.push_back(key_row(page, fonts, row.entry, pairs, clashes)); break;
      case VimRowKind::chord: t.rows.push_back(chord_row(fonts, row.entry)); break;
      case VimRowKind::header: {
        VimRowTexts r;
        r.name = text::shape_ui_label(fonts, i18n::tr(row.entry == kChordHeader
                                            ? T::vk_group_chord
                                            : store::vim_group_title(static_cast<store::VimEntryGroup>(row.entry))));
        t.rows.push_back(std::move(r));
        break;
      }
      case VimRowKind::empty: {
        VimRowTexts r;
        r.name = text::shape_ui_label(fonts, i18n::tr(T::keybind_unbound));
        t.rows.push_back(std::move(r));
        break;
      }
    }
  }
  return t;
}

std::optional<Rect> vim_scope_tab_rect(const PaletteState& state, const Rect& panel, std::size_t i) {
  const VimPageTexts* t = vim_texts(state);
  if (t == nullptr || i >= 3) return std::nullopt;
  float x = vim_tabs_left(*t, panel);
  // Adds up the tabs before this one: with texts 40 and 50 wide, tab 2 starts 60 + 70 = 130 px
  // after the first.
  for (std::size_t j = 0; j < i; ++j) x += text::text_width(t->scope_tabs[j]) + 18 + 2;
  return Rect{x, panel.y + 15, text::text_width(t->scope_tabs[i]) + 18, 22};
}

// Leaves 26 px for each note above the rows, 52 when both show. The two conditions must match
// those in draw_vim_keys_page, or the notes would cover rows or leave a gap.
float vim_rows_top(const PaletteState& state, const Rect& panel) {
  const VimPageTexts* t = vim_texts(state);
  float top = subpage_content_top(state, panel.y);
  if (!store::vim_mode()) top += 26;
  if (t != nullptr && t->clash_bar) top += 26;
  return top;
}

// Lays out the n-th row on screen, counted from first_visible. None means there are no texts or no
// such row; header and empty rows get just their index and rect.
std::optional<VimRowLayout> vim_row_layout(const PaletteState& state, const Rect& panel, std::size_t n) {
  const VimPageTexts* t = vim_texts(state);
  if (t == nullptr) return std::nullopt;
  const VimKeysPage& page = *state.page<VimKeysPage>();
  const std::size_t index = page.first_visible + n;
  // Both lists are checked because the texts may have been shaped from an earlier, shorter row
  // list.
  if (index >= page.rows.size() || index >= t->rows.size()) return std::nullopt;
  const VimRowTexts& r = t->rows[index];
  VimRowLayout l;
  l.index = index;
  l.row = key_page_row_rect(panel, vim_rows_top(state, panel), n);
  const VimRowKind kind = page.rows[index].kind;
  if (kind == VimRowKind::key) {
    l.yield = r.clashes;
    // A clashing key shows its button at all times, labelled as yield; other keys show unbind only
    // while selected.
    const bool key_button = r.clashes || index == page.selected;
    l.buttons = key_row_buttons(l.row, r.modified ? &t->labels.restore : nullptr,
                                key_button ? (r.clashes ? &t->labels.yield : &t->labels.unbind) : nullptr);
    // The later width wins: chips, then the secondary text, then the capture hint. Drawing picks
    // its content by the same ranking, so the two must change together.
    float width = chips_width(r.keys);
    if (r.keys.secondary) width = text::text_width(*r.keys.secondary);
    if (capturing(page, index) && !t->hint.empty()) width = text::text_width(t->hint.front());
    // With text_right 400 and row.x 8, content 60 wide starts at 340. A hint 500 wide would start
    // at -100, so it is held at 22 and truncated when drawn.
    l.keys_left = std::max(l.buttons.text_right - width, l.row.x + 14);
    // The peer chips show only where the row has room for them.
    if (r.peer) l.peer = peer_chips_rect(*r.peer, l.keys_left - 18, l.row.y, l.row.height);
    if (l.peer && l.peer->x < l.row.x + 14) l.peer.reset();
  } else if (kind == VimRowKind::chord) {
    l.buttons = key_row_buttons(l.row, nullptr, r.release ? &t->release : nullptr);
    l.keys_left = l.buttons.text_right - chips_width(r.keys);
  }
  return l;
}

SettingsElement vim_keys_hit_test(const PaletteState& state, const Rect& p, std::uint32_t, std::uint32_t, float px,
                                  float py) {
  if (!point_in_rect(p, px, py)) return element(EK::Outside);
  const VimPageTexts* t = vim_texts(state);
  // The header is settled completely before the rows are looked at. The close zone comes first and
  // needs no texts, so the page can be closed even before they are shaped.
  if (py <= p.y + kPaletteHeaderHeight) {
    if (in_palette_close_zone(p, px, py)) return element(EK::Close);
    if (t == nullptr) return element(EK::Panel);
    if (point_in_rect(key_page_back_rect(t->labels.back, p), px, py)) return element(EK::VimBack);
    if (point_in_rect(key_page_reset_rect(t->labels.reset_all, p), px, py)) return element(EK::VimResetAll);
    for (std::size_t i = 0; i < 3; ++i) {
      const std::optional<Rect> tab = vim_scope_tab_rect(state, p, i);
      if (tab && point_in_rect(*tab, px, py)) return element_a(EK::VimScopeTab, static_cast<std::uint8_t>(i), i);
    }
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, p, px, py)) return element(EK::QueryField);
  // Dereferenced unchecked, so this is for use while the Vim page is open.
  const VimKeysPage& page = *state.page<VimKeysPage>();
  for (std::size_t n = 0; n < vim_rows_shown(state, p); ++n) {
    const std::optional<VimRowLayout> l = vim_row_layout(state, p, n);
    if (!l || !point_in_rect(l->row, px, py)) continue;
    const VimRowKind kind = page.rows[l->index].kind;
    if (kind == VimRowKind::chord) {
      // The button lies inside the row, so it must be tested before the row is returned.
      if (l->buttons.unbind && point_in_rect(*l->buttons.unbind, px, py)) return element(EK::VimChordRelease, l->index);
      return element(EK::VimItemRow, l->index);
    }
    // Headers and the empty-list line take the click as plain panel, so they cannot be selected.
    if (kind != VimRowKind::key) return element(EK::Panel);
    if (l->buttons.restore && point_in_rect(*l->buttons.restore, px, py)) return element(EK::VimRestoreDefault, l->index);
    if (l->buttons.unbind && point_in_rect(*l->buttons.unbind, px, py)) return element(EK::VimUnbind, l->index);
    if (l->peer && point_in_rect(*l->peer, px, py)) return element(EK::VimShortcutPeer, l->index);
    return element(EK::VimItemRow, l->index);
  }
  return element(EK::Panel);
}

std::optional<ShownList> vim_keys_list_info(const PaletteState& state, const Rect& panel, std::uint32_t,
                                            std::uint32_t) {
  if (!state.page<VimKeysPage>()) return std::nullopt;
  const VimKeysPage& page = *state.page<VimKeysPage>();
  return ShownList{page.rows.size(), vim_rows_shown(state, panel), std::min(page.first_visible, page.rows.size())};
}

// Stored as given, without a limit: vim_rows_shown and vim_keys_list_info clamp it when they read
// it, and vim_row_layout refuses an index past the end.
void set_vim_keys_scroll(PaletteState& state, std::size_t first) {
  if (state.page<VimKeysPage>()) state.page<VimKeysPage>()->first_visible = first;
}

void draw_vim_keys_page(const PaletteState& s, const PalettePainter& p, const Rect& panel, std::uint32_t,
                        std::uint32_t) {
  const VimPageTexts* t = vim_texts(s);
  if (t == nullptr) return;
  const VimKeysPage& page = *s.page<VimKeysPage>();
  const auto hovered = [&](EK kind, std::uint64_t index = 0) {
    return s.hovered.kind == kind && s.hovered.index == index;
  };
  const Rect back = key_page_back_rect(t->labels.back, panel);
  p.draw_pill_button(back, t->labels.back, hovered(EK::VimBack));
  const float title_x = back.x + back.width + 10;
  // The title ends 14 px before the tabs: with title_x 100 and tabs at 150 it gets 36 px. Once the
  // tabs have moved all the way left, the width is 0 instead of negative.
  p.text_truncated(t->labels.title, p.colors.text, title_x, std::max(vim_tabs_left(*t, panel) - 14 - title_x, 0.0F),
                   panel.y + 32.24F);
  p.fill({panel.x + 1, panel.y + 52, panel.width - 2, 1}, p.colors.border, 0);
  p.draw_close_button(hovered(EK::Close), panel.x, panel.y, panel.width);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<Rect> tab = vim_scope_tab_rect(s, panel, i);
    if (!tab) continue;
    const bool current = static_cast<std::size_t>(page.scope) == i;
    if (current) {
      p.draw_button(*tab, t->scope_tabs[i], p.colors.selected_fill, p.colors.text);
    } else {
      const bool over = hovered(EK::VimScopeTab, i);
      p.draw_button(*tab, t->scope_tabs[i], over ? std::optional(p.colors.hover_fill) : std::nullopt,
                    p.colors.control_text);
    }
  }
  p.draw_pill_button(key_page_reset_rect(t->labels.reset_all, panel), t->labels.reset_all, hovered(EK::VimResetAll));
  const float content_top = subpage_content_top(s, panel.y);
  // Counts the notes already drawn, so the clash bar takes the first place when Vim mode is on and
  // the second when it is off.
  std::size_t note = 0;
  if (!store::vim_mode()) p.draw_page_note(panel, content_top, note++, t->off_hint, p.colors.text_muted);
  if (t->clash_bar) p.draw_page_note(panel, content_top, note, *t->clash_bar, p.colors.danger);
  for (std::size_t n = 0; n < vim_rows_shown(s, panel); ++n) {
    const std::optional<VimRowLayout> l = vim_row_layout(s, panel, n);
    if (!l) break;
    const VimRowTexts& r = t->rows[l->index];
    const VimRowKind kind = page.rows[l->index].kind;
    const float baseline = l->row.y + 0.64F * kKeyRowHeight;
    if (kind == VimRowKind::header) {
      p.text(r.name, p.colors.text_muted, l->row.x + 14, l->row.y + 0.78F * kKeyRowHeight);
      continue;
    }
    // Pointing at a button or at the peer chips reports their own kind, not VimItemRow, so these
    // kinds are listed to keep the row highlighted.
    const bool row_hovered = s.hovered.index == l->index &&
                             (s.hovered.kind == EK::VimItemRow || s.hovered.kind == EK::VimRestoreDefault ||
                              s.hovered.kind == EK::VimUnbind || s.hovered.kind == EK::VimShortcutPeer ||
                              s.hovered.kind == EK::VimChordRelease);
    p.draw_row_highlight(l->row, l->index == page.selected, row_hovered, l->index == page.selected ? s.flash : 0);
    if (kind == VimRowKind::empty) {
      p.text(r.name, p.colors.text_muted, l->row.x + 14, baseline);
      continue;
    }
    // Left edge of whatever stands right of the name. The branches below move it when they draw a
    // note or peer chips, and the name is cut against the final value.
    float leftmost = l->keys_left;
    const float chip_top = l->row.y + (l->row.height - 20) / 2;
    if (kind == VimRowKind::chord) {
      if (l->buttons.unbind) {
        const bool over = hovered(EK::VimChordRelease, l->index);
        p.draw_button(*l->buttons.unbind, t->release, over ? p.colors.selected_hover_fill : p.colors.hover_fill,
                      r.note_error ? p.colors.danger : (over ? p.colors.text : p.colors.control_text));
      }
      if (!r.keys.chips.empty()) p.draw_chip(r.keys.chips[0], r.keys.chip_widths[0], !r.note, l->keys_left, chip_top);
      if (r.note) {
        leftmost = l->keys_left - 10 - text::text_width(*r.note);
        p.text(*r.note, r.note_error ? p.colors.danger : p.colors.text_muted, leftmost, baseline);
      }
    } else {
      if (l->buttons.restore) {
        p.draw_small_row_button(*l->buttons.restore, t->labels.restore, hovered(EK::VimRestoreDefault, l->index));
      }
      if (l->buttons.unbind) {
        const bool over = hovered(EK::VimUnbind, l->index);
        p.draw_button(*l->buttons.unbind, l->yield ? t->labels.yield : t->labels.unbind,
                      over ? p.colors.selected_hover_fill : p.colors.hover_fill,
                      l->yield ? p.colors.danger : (over ? p.colors.text : p.colors.control_text));
      }
      // The hint replaces the keys while this row is being captured and gets exactly the space up
      // to the buttons, so a long message is cut before it reaches them.
      if (capturing(page, l->index) && !t->hint.empty()) {
        p.text_truncated(t->hint.front(), hint_is_error(page) ? p.colors.danger : p.colors.accent, l->keys_left,
                         l->buttons.text_right - l->keys_left, baseline);
      } else if (r.keys.secondary) {
        p.text(*r.keys.secondary, p.colors.text_muted, l->keys_left, baseline, 0.9F);
      } else {
        float x = l->keys_left;
        for (std::size_t i = 0; i < r.keys.chips.size(); ++i) {
          p.draw_chip(r.keys.chips[i], r.keys.chip_widths[i], true, x, chip_top);
          x += r.keys.chip_widths[i] + 4;
        }
      }
      if (l->peer) {
        // Uses the same right edge, keys_left - 18, as vim_row_layout does for the clickable rect;
        // changing one alone would separate the chips from their click area.
        p.draw_peer_chips(*r.peer, hovered(EK::VimShortcutPeer, l->index), l->keys_left - 18, l->row.y,
                          l->row.height);
        leftmost = l->peer->x;
      }
    }
    // Drawn last, once leftmost is known, and ends 10 px before it: with row.x 8 and leftmost 200
    // the name gets 200 - 10 - 22 = 168 px.
    p.text_truncated(r.name, p.colors.text, l->row.x + 14, std::max(leftmost - 10 - (l->row.x + 14), 0.0F), baseline);
  }
}

}  // namespace quorin::ui
