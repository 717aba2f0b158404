/*
 * Works out which rows the list holds, which one is selected and which one is at the top.
 * filter_palette fills state.rows with indices into one sequence, the settings entries followed by
 * the command entries, so the rows are valid until either list is rebuilt. Path mode takes its
 * rows from lists of its own, and the shared row functions branch on it. Moving the selection
 * skips section headers and then scrolls the new row into view, allowing for rows of different
 * heights.
 */
#include "ui/overlays/palette/palette_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fs/rows/fuzzy_matcher.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

// Added to label scores, these rank a label match above a description match while raw scores stay
// under 250,000, and settings above page items above other commands. A raw score of 80 becomes
// 1,000,080 for a setting's label and 250,080 for a plain command's, and stays 80 for a
// description.
constexpr std::uint64_t kSettingsRowBonus = 1'000'000;
constexpr std::uint64_t kPageItemBonus = 500'000;
constexpr std::uint64_t kActionBonus = 250'000;

// With 40 settings entries, index 43 is command entry 3; an index past both lists gives null.
const PaletteEntry* entry_at(const PaletteState& state, std::size_t index) {
  if (index < state.entries.size()) return &state.entries[index];
  index -= state.entries.size();
  return index < state.command_entries.size() ? &state.command_entries[index] : nullptr;
}

struct Hit {
  std::size_t candidate;  // position in the combined candidate list
  std::uint64_t score;
};

std::string second_haystack(const PaletteEntry& e) {
  if (e.id == kCommandEntryId) return command_second_haystack(e.extra);
  std::string text;
  if (const auto description = entry_description(e.id, e.extra)) text = *description;
  text += '\t';
  text += settings_category_label(e.section);
  return text;
}

std::uint64_t label_bonus(const PaletteEntry& e) {
  if (e.id != kCommandEntryId) return kSettingsRowBonus;
  return is_page_item(e.extra) ? kPageItemBonus : kActionBonus;
}

// The index (into entries, then command entries) of a section's header.
std::optional<std::size_t> header_of(const PaletteState& state, std::uint8_t section) {
  const std::size_t total = state.entries.size() + state.command_entries.size();
  for (std::size_t i = 0; i < total; ++i) {
    const PaletteEntry* e = entry_at(state, i);
    if (e->kind == 0 && e->section == section) return i;
  }
  return std::nullopt;
}

void search_rows(PaletteState& state) {
  std::vector<std::size_t> candidates;  // indices into entries then command entries
  for (std::size_t i = 0; i < state.entries.size(); ++i) {
    if (state.entries[i].kind != 0) candidates.push_back(i);
  }
  for (std::size_t i = 0; i < state.command_entries.size(); ++i) candidates.push_back(state.entries.size() + i);

  std::vector<std::string> labels;
  labels.reserve(candidates.size());
  for (const std::size_t c : candidates) labels.push_back(entry_at(state, c)->label_text);
  std::vector<Hit> hits;
  std::vector<bool> matched(candidates.size(), false);
  for (const auto& [k, score] : fs::fuzzy_rank(labels, state.query.text)) {
    hits.push_back({k, score + label_bonus(*entry_at(state, candidates[k]))});
    matched[k] = true;
  }

  std::vector<std::size_t> rest;
  std::vector<std::string> haystacks;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    if (matched[k]) continue;
    // Label matches are skipped here so that they get no second hit from their description. rest
    // maps the shorter list back: with 1 and 3 matched out of five, rest is 0, 2, 4 and result 1
    // means candidate 2.
    rest.push_back(k);
    haystacks.push_back(second_haystack(*entry_at(state, candidates[k])));
  }
  for (const auto& [r, score] : fs::fuzzy_rank(haystacks, state.query.text)) hits.push_back({rest[r], score});

  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.candidate < b.candidate;
  });

  state.rows.clear();
  std::vector<std::uint8_t> sections;
  for (const Hit& h : hits) {
    const std::uint8_t s = entry_at(state, candidates[h.candidate])->section;
    // The hits are sorted, so sections appear in the order of their best hit. Hits in sections 3,
    // 1, 3 give section 3 with its two rows, then section 1.
    if (std::find(sections.begin(), sections.end(), s) == sections.end()) sections.push_back(s);
  }
  for (const std::uint8_t s : sections) {
    if (const auto header = header_of(state, s)) state.rows.push_back(*header);
    for (const Hit& h : hits) {
      if (entry_at(state, candidates[h.candidate])->section == s) state.rows.push_back(candidates[h.candidate]);
    }
  }
  if (state.path_mode) return;
  if (!hits.empty()) {
    // The grouping can put a header ahead of the best hit, so its row is looked up instead of
    // assumed to be 0.
    const std::size_t best = candidates[hits.front().candidate];
    const auto at = std::find(state.rows.begin(), state.rows.end(), best);
    if (at != state.rows.end()) state.selected = static_cast<std::uint64_t>(at - state.rows.begin());
  }
  clamp_selection(state);
}

float entry_height(const PaletteEntry& e) {
  if (e.kind == 0) return 30;
  if (!e.description) return 40;
  const float d = description_font_size();
  // A single line makes a row of 58; at a font size of 12, three lines add 32.4 and make it 90.4.
  return d * 1.35F * static_cast<float>(text::line_count(*e.description) - 1) + 58;
}

}  // namespace

bool any_sub_page_open(const PaletteState& s) { return !std::holds_alternative<std::monostate>(s.open_page); }

void filter_palette(PaletteState& state) {
  if (state.query.text.empty()) {
    state.rows.clear();
    for (std::size_t i = 0; i < state.entries.size(); ++i) {
      if (state.entries[i].section == state.current_section) state.rows.push_back(i);
    }
    if (!state.path_mode) clamp_selection(state);
  } else {
    search_rows(state);
  }
  // An open choice pop-up belongs to a row, so it closes once filtering has removed that row from
  // the list.
  if (state.choice.kind != kNoChoicePopup) {
    const std::uint8_t owner = choice_popup_descriptor(state.choice.kind, {}).row_id;
    const bool listed = std::any_of(state.rows.begin(), state.rows.end(), [&](std::size_t i) {
      const PaletteEntry* e = entry_at(state, i);
      return e != nullptr && e->id == owner;
    });
    if (!listed) state.choice.kind = kNoChoicePopup;
  }
}

const PaletteEntry* row_entry(const PaletteState& state, std::size_t position) {
  if (!state.initialised || state.path_mode || position >= state.rows.size()) return nullptr;
  return entry_at(state, state.rows[position]);
}

const PathRow* path_row(const PaletteState& state, std::size_t position) {
  if (!state.path_mode) return nullptr;
  if (state.path_listing) return position < state.path_completions.size() ? &state.path_completions[position] : nullptr;
  if (position >= state.path_ranking.size()) return nullptr;
  // The ranking holds indices into path_rows; checking both bounds gives null for a ranking that
  // outlasts its rows.
  const std::size_t at = state.path_ranking[position];
  return at < state.path_rows.size() ? &state.path_rows[at] : nullptr;
}

bool is_header_row(const PaletteState& state, std::size_t position) {
  if (state.path_mode || position >= state.rows.size()) return false;
  const PaletteEntry* e = entry_at(state, state.rows[position]);
  return e != nullptr && e->kind == 0;
}

std::size_t list_row_count(const PaletteState& state) {
  if (!state.path_mode) return state.rows.size();
  return state.path_listing ? state.path_completions.size() : state.path_ranking.size();
}

std::optional<std::size_t> current_category_position(const PaletteState& state) {
  // Search results can span several sections, so none counts as current while there is a query.
  if (!state.query.text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < state.categories.size(); ++i) {
    if (state.categories[i].section == state.current_section) return i;
  }
  return std::nullopt;
}

bool rail_shown(const PaletteState& state) { return !state.path_mode && !any_sub_page_open(state); }

void open_palette_section(PaletteState& state, std::size_t position) {
  if (position >= state.categories.size()) return;
  state.current_section = state.categories[position].section;
  text::clear_text_field(state.query);
  state.flash = 0;
  state.choice.kind = kNoChoicePopup;
  state.rail_focus.reset();
  filter_palette(state);
  state.selected = 0;
  state.first_visible = 0;
}

float palette_row_height(const PaletteState& state, std::size_t position) {
  if (state.path_mode) return 28;
  if (position >= state.rows.size()) return 40;
  const PaletteEntry* e = entry_at(state, state.rows[position]);
  return e == nullptr ? 40 : entry_height(*e);
}

std::size_t rows_fit_from(const PaletteState& state, std::size_t first) {
  const std::size_t n = list_row_count(state);
  // While the list has no height, the remaining rows all count as fitting.
  if (state.list_height <= 0) return n > first ? n - first : 0;
  return palette_rows_within(state, first, state.list_height);
}

float palette_content_height(const PaletteState& state) {
  // One pass over the entries: the layout asks for this several times per
  // pointer move.
  std::array<float, 256> section_heights{};
  for (const PaletteEntry& e : state.entries) {
    // The 256 slots take any 8-bit section id. Headers are left out because the 30 for one is
    // added below: two plain rows make 30 + 80 = 110.
    if (e.kind != 0) section_heights[e.section] += entry_height(e);
  }
  float tallest = 0;
  // Taking the tallest section instead of the current one keeps the height the same as sections
  // change.
  for (const PaletteCategory& c : state.categories) tallest = std::max(tallest, 30 + section_heights[c.section]);
  if (state.entries.empty()) tallest = std::max(tallest, 30.0F);
  const float rail = static_cast<float>(state.categories.size()) * 40 + rail_footer_height();
  return std::max(tallest, rail) + 68;
}

void clamp_selection(PaletteState& state) {
  const std::size_t n = list_row_count(state);
  if (n == 0) {
    state.selected = 0;
    return;
  }
  const std::size_t s = std::min<std::size_t>(state.selected, n - 1);
  if (!is_header_row(state, s)) {
    state.selected = s;
    return;
  }
  // The search goes down first, so a section's header at row 0 yields row 1; the rows above are
  // tried when no selectable row follows.
  for (std::size_t p = s + 1; p < n; ++p) {
    if (!is_header_row(state, p)) {
      state.selected = p;
      return;
    }
  }
  // p-- > 0 tests before it decrements, so the unsigned counter visits s - 1 down to 0 without
  // wrapping.
  for (std::size_t p = s; p-- > 0;) {
    if (!is_header_row(state, p)) {
      state.selected = p;
      return;
    }
  }
  state.selected = s;
}

void move_selection(PaletteState& state, std::int64_t n) {
  const std::size_t c = list_row_count(state);
  if (c == 0) return;
  // In a list of one row the selection is at both edges, so a step either way can leave the
  // section.
  const bool at_top_edge = state.selected == 0 && ((c == 1 && n != 0) || (c > 1 && n < 0));
  const bool at_bottom_edge = n > 0 && state.selected + 1 >= c;
  if (state.initialised && !state.path_mode && state.query.text.empty() && !state.categories.empty() &&
      (at_top_edge || at_bottom_edge)) {
    const auto count = static_cast<std::int64_t>(state.categories.size());
    const std::int64_t here = static_cast<std::int64_t>(current_category_position(state).value_or(0));
    // C++ remainders keep the sign, hence the second modulo: from category 0 of 5, one up gives
    // (-1 + 5) % 5 = 4.
    const std::int64_t next = ((here + (n > 0 ? 1 : -1)) % count + count) % count;
    state.current_section = state.categories[static_cast<std::size_t>(next)].section;
    state.choice.kind = kNoChoicePopup;
    filter_palette(state);
    state.selected = (n <= 0 && !state.rows.empty()) ? state.rows.size() - 1 : 0;
    state.first_visible = 0;
    scroll_selection_into_view(state);
    return;
  }
  const auto count = static_cast<std::int64_t>(c);
  std::int64_t e = std::min<std::int64_t>(static_cast<std::int64_t>(state.selected), count - 1);
  // At most c steps are taken, so a list holding nothing but headers cannot loop for ever. In ten
  // rows, moving from 8 by 5 gives 3 unless that row is a header.
  for (std::size_t step = 0; step < c; ++step) {
    e = ((e + n) % count + count) % count;
    if (!is_header_row(state, static_cast<std::size_t>(e))) break;
  }
  state.selected = static_cast<std::uint64_t>(e);
  scroll_selection_into_view(state);
}

void select_first_or_last(PaletteState& state, bool first) {
  const std::size_t n = list_row_count(state);
  if (n > 0) state.selected = first ? 0 : n - 1;
  clamp_selection(state);
  scroll_selection_into_view(state);
}

void scroll_selection_into_view(PaletteState& state) {
  const std::size_t n = list_row_count(state);
  const std::size_t v = rows_fit_from(state, state.first_visible);
  if (v == 0) return;
  if (state.selected < state.first_visible) {
    state.first_visible = state.selected;
  } else if (state.selected >= state.first_visible + v) {
    state.first_visible = state.selected - v + 1;
  }
  if (!state.path_mode && state.list_height > 0) {
    // Rows differ in height, so the step above is an estimate: from top 0 with 6 fitting,
    // selecting 8 gives top 3, and if just 5 fit from there the top moves on to 4 or further.
    while (state.first_visible < state.selected &&
           state.selected >= state.first_visible + rows_fit_from(state, state.first_visible)) {
      ++state.first_visible;
    }
    // A selected row at the top brings the header directly above it into view too.
    if (state.first_visible == state.selected && state.selected != 0 && is_header_row(state, state.selected - 1)) {
      state.first_visible = state.selected - 1;
    }
  }
  std::size_t limit = n > v ? n - v : 0;
  if (rail_shown(state) && !state.path_mode && state.list_height > 0) {
    limit = main_list_max_scroll(state, state.list_height);
  }
  state.first_visible = std::min<std::uint64_t>(state.first_visible, limit);
}

}  // namespace quorin::ui
