/*
 * Builds the Visibility page as one value from the settings store, the key bindings and the
 * mounted volumes. The order inside a build matters: labels are shaped first, then the wrapped
 * texts that leave room for them, then rules and storage items, and last the rows, whose heights
 * depend on the wrapped texts. Refreshing and rewrapping both build a whole new page and move it
 * over the old one; they differ in what they carry across. Rows and values are parallel lists, and
 * a value is an index into the page's rules or storage.
 */
#include "ui/overlays/palette/pages/visibility/visibility_page.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "fs/locations/volume_roots.h"
#include "fs/rows/fuzzy_matcher.h"
#include "fs/volumes/volumes_generation.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/config/path_lists.h"
#include "store/keys/key_map.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/subpage/row_list.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;


text::TextLayout ui_text(text::FontContext& fonts, T id) { return text::shape_ui_text(fonts, i18n::tr(id), kSubpageUnwrapped); }

// A small text wrapped to the page less what its row keeps beside it.
text::TextLayout wrap_page_text(text::FontContext& fonts, std::string_view text, float page_width, float reserve) {
  const float size = subpage_hint_size();
  return text::shape_wrapped_text(fonts, text, subpage_wrap_width(page_width, reserve), size, 1.35F * size);
}

// Counts at least one line, so the "lines - 1" in row_height cannot go below zero for an empty
// text.
float lines_of(const text::TextLayout& layout) { return static_cast<float>(std::max<std::size_t>(text::line_count(layout), 1)); }

// The width of the three labels plus 60 px for the buttons around them. wrap_texts keeps this much
// free beside the mode description.
float mode_labels_width(const VisibilityPage& page) {
  float sum = 60;
  for (const auto& label : page.mode_labels) sum += text::text_width(label);
  return sum;
}

// Reads the wrapped texts, so they must be ready before rows are pushed. The fixed part of kinds
// 0, 1 and 5 already holds one line: with L = 16, a mode description of three lines gives 2 * 16 +
// 58 = 90.
float row_height(const VisibilityPage& page, std::uint8_t kind) {
  const float L = page.line_height;
  switch (kind) {
    case 0: return (lines_of(page.mode_desc) - 1) * L + 58;
    case 1: return (lines_of(page.preset_desc) - 1) * L + 58;
    case 2:
    case 8: return 34;
    case 3: return lines_of(page.rules_desc) * L + 10;
    case 4: return 58;
    case 5: return (lines_of(page.empty_text) - 1) * L + 40;
    case 7: return lines_of(page.hint) * L + 20;
    case 11: return lines_of(page.storage_desc) * L + 20;
    default: return 40;
  }
}

// The one place that adds rows, which keeps rows and values the same length. Rows outside the
// cards get group 255; kinds without an index keep value 0.
void push_row(VisibilityPage& page, std::uint8_t kind, std::size_t value = 0) {
  SubpageRow row{kind, 0, 0, row_height(page, kind)};
  row.group = visibility_row_group(row).value_or(255);
  page.list.rows.push_back(row);
  page.values.push_back(value);
}

// Positions of the texts the filter matches, in list order.
std::vector<std::size_t> matching(const std::vector<std::string>& texts, std::string_view filter) {
  std::vector<std::size_t> out;
  for (const auto& [index, score] : fs::fuzzy_rank(texts, filter)) out.push_back(index);
  // Sorting by index drops the ranking: hits 4, 1, 3 are listed as 1, 3, 4, so filtered rows keep
  // their order from the full page.
  std::sort(out.begin(), out.end());
  return out;
}

void shape_fixed_texts(VisibilityPage& page, text::FontContext& fonts) {
  page.title = ui_text(fonts, T::palette_visibility);
  page.back = ui_text(fonts, T::keybind_back);
  page.add_rule = ui_text(fonts, T::hp_add);
  page.rules_head = ui_text(fonts, T::vis_rules_head);
  page.storage_head = ui_text(fonts, T::vis_storage_head);
  page.mode_title = ui_text(fonts, T::vis_mode_title);
  page.preset_title = ui_text(fonts, T::vis_preset_title);
  page.placeholder = ui_text(fonts, T::hp_placeholder);
  page.no_match = ui_text(fonts, T::vis_no_match);
  // The position is the pill number that a press delivers: 1 means show here and regex in the next
  // array. Reordering the labels would swap what the pills do.
  page.action_labels = {ui_text(fonts, T::vis_act_hide), ui_text(fonts, T::vis_act_show)};
  page.syntax_labels = {ui_text(fonts, T::vis_syntax_glob), ui_text(fonts, T::vis_syntax_regex)};
  page.mode_labels = {ui_text(fonts, T::vis_mode_0), ui_text(fonts, T::vis_mode_1), ui_text(fonts, T::vis_mode_2)};
  // These positions are the item numbers choose_rule_scope works with, the last one opening the
  // folder picker.
  page.scope_labels = {ui_text(fonts, T::vis_scope_pick_global), ui_text(fonts, T::vis_scope_pick_here),
                       ui_text(fonts, T::vis_scope_pick_under), ui_text(fonts, T::vis_scope_pick_browse)};
}

void wrap_texts(VisibilityPage& page, text::FontContext& fonts) {
  const float w = page.width;
  page.empty_text = wrap_page_text(fonts, i18n::tr(T::hp_empty), w, 0);
  page.storage_desc = wrap_page_text(fonts, i18n::tr(T::vis_storage_desc), w, 0);
  // Needs mode_labels to be shaped already, since their width is kept free beside this text. The
  // preset description leaves 48 px in the same way.
  page.mode_desc = wrap_page_text(fonts, visibility_mode_description(), w, mode_labels_width(page) + 14);
  page.preset_desc = wrap_page_text(fonts, i18n::tr(T::vis_preset_desc), w, 48);
  page.rules_desc = wrap_page_text(fonts, i18n::tr(T::vis_rules_desc), w, 0);
  page.hint = wrap_page_text(fonts, i18n::tr(page.mode == 2 ? T::vis_hint_all : T::vis_hint), w, 0);
}

// Without a filter the page is complete: two rules and one storage item give the kinds 0 1 2 3 4 4
// 6 7 8 9 11. With a filter only matching rules and storage items remain under their headings, so
// there is no add row to press.
void build_rows(VisibilityPage& page, const std::vector<store::HideRule>& rules, std::string_view filter) {
  if (filter.empty()) {
    for (std::uint8_t kind : {0, 1, 2, 3}) push_row(page, kind);
    for (std::size_t i = 0; i < rules.size(); ++i) push_row(page, VisibilityPage::kRuleRow, i);
    if (rules.empty()) push_row(page, 5);
    push_row(page, VisibilityPage::kAddRuleRow);
    push_row(page, 7);
    if (!page.storage.empty()) {
      push_row(page, 8);
      for (std::size_t i = 0; i < page.storage.size(); ++i) push_row(page, VisibilityPage::kStorageRow, i);
      push_row(page, 11);
    }
    return;
  }
  std::vector<std::string> rule_texts;
  // Pattern and scope text are searched as one string, so a filter finds a rule by its folder as
  // well as by its pattern.
  for (const store::HideRule& rule : rules) rule_texts.push_back(rule.pattern + "\t" + rule_scope_text(rule));
  const std::vector<std::size_t> hits = matching(rule_texts, filter);
  if (!hits.empty()) {
    push_row(page, 2);
    for (std::size_t i : hits) push_row(page, VisibilityPage::kRuleRow, i);
  }
  std::vector<std::string> names;
  for (const VisibilityStorageRow& row : page.storage) names.push_back(row.name.text);
  const std::vector<std::size_t> storage_hits = matching(names, filter);
  if (!storage_hits.empty()) {
    push_row(page, 8);
    for (std::size_t i : storage_hits) push_row(page, VisibilityPage::kStorageRow, i);
  }
  // Reached with no rows only when neither rules nor storage items matched.
  if (page.list.rows.empty()) push_row(page, 10);
}

}  // namespace

// Any scope other than 1 or 2 reads as global. The folder goes through a lossy conversion because
// a path need not be valid UTF-8; the result is for display and filtering, not for opening the
// folder.
std::string rule_scope_text(const store::HideRule& rule) {
  switch (rule.scope) {
    case 1: return i18n::fill_placeholder(i18n::tr(T::vis_scope_desc_here), "path", base::utf8_lossy(rule.folder));
    case 2: return i18n::fill_placeholder(i18n::tr(T::vis_scope_desc_under), "path", base::utf8_lossy(rule.folder));
    default: return std::string(i18n::tr(T::vis_scope_desc_global));
  }
}

std::vector<StorageItem> list_storage_items() {
  std::vector<StorageItem> items;
  for (const std::string& root : fs::list_volume_roots()) items.push_back({root, fs::volume_display_name(root)});
  return items;
}

std::string visibility_mode_description() {
  // The binding is looked up on each call, but the page keeps the text it got, so a new chord
  // shows after the next rebuild.
  const std::string chord = store::chord_label(store::key_binding(static_cast<std::uint8_t>(store::Action::ToggleHidden)));
  return i18n::fill_placeholder(i18n::tr(T::vis_mode_desc), "chord",
                                chord.empty() ? std::string(i18n::tr(T::keybind_unbound)) : chord);
}

VisibilityPage build_visibility_page(text::FontContext& fonts, std::string_view filter, float width) {
  VisibilityPage page;
  page.width = width;
  page.mode = store::visibility_mode();
  page.system_noise = store::hide_system_noise();
  // Taken before the volumes are listed below. If they change in between, the older number stays
  // here and the next step refreshes the page again.
  page.volumes_generation = fs::volumes_generation();
  // Must match the line height in wrap_page_text, or the row heights would not fit the wrapped
  // lines.
  page.line_height = 1.35F * subpage_hint_size();
  page.list.input_strip = kSubpageFilterStrip;
  shape_fixed_texts(page, fonts);
  wrap_texts(page, fonts);
  const std::vector<store::HideRule> rules = store::hide_rules();
  // One label per stored rule, in store order, whatever the filter, so that a row value serves as
  // index for both page.rules and the store. A rule that does not compile is kept and marked
  // invalid.
  for (const store::HideRule& rule : rules) {
    page.rules.push_back({text::shape_ui_text(fonts, rule.pattern, kSubpageUnwrapped),
                          text::shape_ui_text(fonts, rule_scope_text(rule), kSubpageUnwrapped),
                          store::hide_rule_compiles(rule), rule.show, rule.regex});
  }
  for (const StorageItem& item : list_storage_items()) {
    page.storage.push_back({text::shape_ui_text(fonts, item.name, kSubpageUnwrapped), item.location,
                            store::is_hidden_storage(item.location)});
  }
  build_rows(page, rules, filter);
  return page;
}

// Scroll position and input strip are read before the old page is overwritten. A null page is
// ignored.
void refresh_visibility_page(VisibilityPage* page, text::FontContext& fonts, std::string_view filter) {
  if (!page) return;
  const std::size_t first = page->list.first_visible;
  const float input_strip = page->list.input_strip;
  VisibilityPage next = build_visibility_page(fonts, filter, page->width);
  next.list.input_strip = input_strip;
  // The new page may have fewer rows than the old scroll position, so it is fitted to the new
  // count.
  next.list.first_visible = first_row_within(first, next.list.rows.size());
  *page = std::move(next);
}

void rewrap_visibility_page(VisibilityPage& page, text::FontContext& fonts, std::string_view filter, float width) {
  VisibilityPage next = build_visibility_page(fonts, filter, width);
  next.list.input_strip = page.list.input_strip;
  next.list.first_visible = first_row_within(page.list.first_visible, next.list.rows.size());
  // These are row positions copied as they are; they name the same rows only while the store and
  // the filter give the same list as before.
  next.editing_row = page.editing_row;
  next.scope_picker_row = page.scope_picker_row;
  next.pending_scope_row = page.pending_scope_row;
  next.highlighted = std::move(page.highlighted);
  page = std::move(next);
}

// An empty list clears the marks and leaves the scroll position alone, as does a marked rule that
// the filter hides.
void highlight_visibility_rules(VisibilityPage& page, std::vector<std::size_t> rules) {
  page.highlighted = std::move(rules);
  if (page.highlighted.empty()) return;
  const std::size_t lowest = *std::min_element(page.highlighted.begin(), page.highlighted.end());
  for (std::size_t row = 0; row < page.list.rows.size(); ++row) {
    if (page.list.rows[row].kind == VisibilityPage::kRuleRow && page.values[row] == lowest) {
      // Without a filter rule 3 is on row 7, after the four leading rows, so the page starts at
      // row 5.
      page.list.first_visible = row >= 2 ? row - 2 : 0;
      return;
    }
  }
}

// Bits count only rules with scope 1 or 2. For scopes 0, 2, 1, 0, 2 and mask 101 in binary, bit 0
// is rule 1, bit 1 rule 2 and bit 2 rule 4, giving 1 and 4.
std::vector<std::size_t> rules_of_mask(const std::vector<store::HideRule>& rules, std::uint64_t mask) {
  std::vector<std::size_t> out;
  std::size_t bit = 0;
  // The mask has 64 bits, and shifting by 64 or more is undefined, so rules beyond the 64th scoped
  // one are left out.
  for (std::size_t i = 0; i < rules.size() && bit < 64; ++i) {
    if (rules[i].scope != 1 && rules[i].scope != 2) continue;
    if ((mask >> bit) & 1U) out.push_back(i);
    ++bit;
  }
  return out;
}

std::optional<std::uint8_t> visibility_row_group(const SubpageRow& row) {
  switch (row.kind) {
    case 0:
    case 1: return 0;
    case 4:
    case 5:
    case 6: return 1;
    case 9: return 2;
    default: return std::nullopt;
  }
}

// Row numbers held in clicks or page state can outlive a rebuild, so callers go through this check
// and do not index the lists directly.
std::optional<VisibilityRowRef> visibility_row(const VisibilityPage& page, std::size_t row) {
  if (row >= page.list.rows.size() || row >= page.values.size()) return std::nullopt;
  return VisibilityRowRef{page.list.rows[row].kind, page.values[row]};
}

}  // namespace quorin::ui
