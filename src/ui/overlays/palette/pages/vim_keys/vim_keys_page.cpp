/*
 * Builds the row list of the vim keys page and keeps the selection steady when the list is built
 * again. build_rows drops entries the filter does not match and gives each run of a group's
 * remaining entries a header. It returns at least one selectable row, which the size() - 1
 * arithmetic on the list depends on. The remaining functions map a chord entry to its chord, its
 * text and the action holding that chord.
 */
#include <algorithm>
#include <string>

#include "fs/rows/fuzzy_matcher.h"
#include "i18n/text_lookup.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_entry_groups.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_key_text.h"
#include "platform/window/window_event.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys_page.h"

namespace quorin::ui {

namespace {

using Row = VimKeysPage::Row;
using VimRowKind = VimKeysPage::RowKind;

// The ranking works on a list, so the one text is wrapped in an array; any result means it
// matched.
bool passes(std::string_view filter, const std::string& haystack) {
  if (filter.empty()) return true;
  const std::array<std::string, 1> one{haystack};
  return !fs::fuzzy_rank(std::span<const std::string>(one), filter).empty();
}

std::vector<Row> build_rows(store::VimScope scope, std::string_view filter) {
  std::vector<Row> rows;
  const store::VimKeyPairs pairs = store::vim_key_pairs(scope);
  std::optional<store::VimEntryGroup> group;
  for (std::uint8_t e = 0; e < pairs.size(); ++e) {
    // Keys and meaning are searched together, so a query may match either.
    const std::string haystack =
        store::two_key_label(pairs[e]) + " " + std::string(i18n::tr(store::vim_entry_meaning(scope, e)));
    if (!passes(filter, haystack)) continue;
    const store::VimEntryGroup g = store::vim_entry_group(scope, e);
    // Compared after the filter, so a group with no matching entry gets no header. The group
    // starts unset, which gives the first listed entry its header.
    if (g != group) rows.push_back({VimRowKind::header, static_cast<std::uint8_t>(g)});
    group = g;
    rows.push_back({VimRowKind::key, e});
  }
  if (scope == store::VimScope::FileView) {
    bool header = false;
    for (std::uint8_t c = 0; c < kVimChordEntries; ++c) {
      const std::string haystack = std::string(i18n::tr(vim_chord_entry_text(c))) + " " +
                                   store::chord_label(vim_chord_entry_chord(c));
      if (!passes(filter, haystack)) continue;
      // 255 marks the chord header and must equal kChordHeader in vim_page_texts.cpp.
      if (!header) rows.push_back({VimRowKind::header, 255});
      header = true;
      rows.push_back({VimRowKind::chord, c});
    }
  }
  if (rows.empty()) rows.push_back({VimRowKind::empty, 0});
  return rows;
}

std::size_t first_selectable(const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (vim_row_selectable(rows[i])) return i;
  }
  return 0;
}

}  // namespace

bool vim_row_selectable(const VimKeysPage::Row& row) { return row.kind != VimRowKind::header; }

VimKeysPage new_vim_keys_page(store::VimScope scope, std::string_view filter) {
  VimKeysPage page;
  page.scope = scope;
  page.rows = build_rows(scope, filter);
  page.selected = first_selectable(page.rows);
  return page;
}

void rebuild_vim_keys_page(VimKeysPage& page, std::string_view filter) {
  // Copied before the rows are replaced; a selection out of range has no row to return to.
  const std::optional<Row> was =
      page.selected < page.rows.size() ? std::optional(page.rows[page.selected]) : std::nullopt;
  page.rows = build_rows(page.scope, filter);
  page.selected = first_selectable(page.rows);
  if (was && vim_row_selectable(*was)) {
    // Rows compare by kind and entry, so the same row is found at its new index.
    if (const auto at = std::ranges::find(page.rows, *was); at != page.rows.end()) {
      page.selected = static_cast<std::size_t>(at - page.rows.begin());
    }
  }
  page.first_visible = std::min(page.first_visible, page.rows.size() - 1);
}

store::Chord vim_chord_entry_chord(std::uint8_t entry) {
  static constexpr std::array kKeys = {platform::KeyCode::KeyD, platform::KeyCode::KeyU, platform::KeyCode::KeyW};
  // An entry past the end takes the last key: 5 gives Ctrl+W. The order here must match kTexts
  // below.
  return store::chord_from_key(platform::kModControl, kKeys[std::min<std::size_t>(entry, kKeys.size() - 1)]);
}

i18n::TextId vim_chord_entry_text(std::uint8_t entry) {
  using T = i18n::TextId;
  static constexpr std::array kTexts = {T::vk_chord_half_down, T::vk_chord_half_up, T::vk_chord_win_prefix};
  return kTexts[std::min<std::size_t>(entry, kTexts.size() - 1)];
}

std::optional<std::uint8_t> vim_chord_entry_owner(std::uint8_t entry) {
  return store::action_for_chord(vim_chord_entry_chord(entry));
}

}  // namespace quorin::ui
