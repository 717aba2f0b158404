#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/settings/hide_rules.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

// A rule as the page shows it: its pattern, where it applies, and whether
// the listing can use its pattern.
struct VisibilityRuleLabel {
  text::TextLayout pattern;
  text::TextLayout scope;
  bool valid = true;
  bool show = false;   // the "Show" action, else "Hide"
  bool regex = false;  // a regular expression, else a wildcard
};

// A volume or device the sidebar and This PC can leave out.
struct StorageItem {
  std::string location;
  std::string name;
};
struct VisibilityStorageRow {
  text::TextLayout name;
  std::string location;
  bool hidden = false;  // in the hidden-storage list
};

// The Visibility page: the hidden-items mode, the system-noise preset, the
// user's hide rules and the storage items, built from the settings store
// and rebuilt whole after every change. Rows carry their kind (0 mode, 1
// preset, 2 "Rules", 3 rules description, 4 rule, 5 no rules yet, 6 "+ Add
// rule", 7 hint, 8 "Storage items", 9 storage item, 10 no match, 11 storage
// description) and their value (a rule or storage index).
struct VisibilityPage {
  static constexpr std::uint8_t kRuleRow = 4;
  static constexpr std::uint8_t kAddRuleRow = 6;
  static constexpr std::uint8_t kStorageRow = 9;
  SubpageRows list;
  std::vector<std::size_t> values;
  // The row whose pattern the query field holds while it is typed.
  std::optional<std::size_t> editing_row;
  std::optional<std::size_t> scope_picker_row;
  // The rule row the folder picker chooses a scope folder for.
  std::optional<std::size_t> pending_scope_row;
  std::array<text::TextLayout, 4> scope_labels;
  text::TextLayout title, back, add_rule, rules_head, storage_head, mode_title, preset_title, placeholder,
      no_match;
  std::array<text::TextLayout, 2> action_labels, syntax_labels;
  std::array<text::TextLayout, 3> mode_labels;
  text::TextLayout empty_text, storage_desc, mode_desc, preset_desc, rules_desc, hint;
  std::vector<VisibilityRuleLabel> rules;
  std::vector<VisibilityStorageRow> storage;
  std::vector<std::size_t> highlighted;  // store indices of the rules marked for the opening pane
  std::uint8_t mode = 0;                 // the hidden-items mode the page was built under
  bool system_noise = false;             // the preset as the page was built
  std::uint64_t volumes_generation = 0;
  float width = 0;  // what the wrapped texts were wrapped for; 0 shapes them unbounded
  float line_height = 0;  // of the small texts
};

// "In every folder", "Only in {path}", "In {path} and its subfolders".
std::string rule_scope_text(const store::HideRule& rule);
// The storage items: every volume root, by its display name.
std::vector<StorageItem> list_storage_items();
// The mode row's description naming the chord that toggles hidden items
// now ("Unbound" when none).
std::string visibility_mode_description();

// Builds the page from the store for a filter text and a page width.
VisibilityPage build_visibility_page(text::FontContext& fonts, std::string_view filter, float width);
// The same page, rebuilt for the store as it is now; the first visible row
// is kept within the new rows. The edit, the scope picker and the marks go.
void refresh_visibility_page(VisibilityPage* page, text::FontContext& fonts, std::string_view filter);
// Rebuilt for a new width, keeping the first visible row, the edit, the
// scope picker and the marks.
void rewrap_visibility_page(VisibilityPage& page, text::FontContext& fonts, std::string_view filter, float width);
// Marks rules (store indices) and scrolls to the first of them, two rows
// above it when there is room.
void highlight_visibility_rules(VisibilityPage& page, std::vector<std::size_t> rules);
// The store indices of the folder-scoped rules whose bits a listing set.
std::vector<std::size_t> rules_of_mask(const std::vector<store::HideRule>& rules, std::uint64_t mask);

// Which card a row belongs to: the mode and preset, the rules, the storage
// items; none for the rows outside every card.
std::optional<std::uint8_t> visibility_row_group(const SubpageRow& row);

// The row at a list position, with its kind and value; none past the end.
struct VisibilityRowRef {
  std::uint8_t kind = 0;
  std::size_t value = 0;
};
std::optional<VisibilityRowRef> visibility_row(const VisibilityPage& page, std::size_t row);

}  // namespace quorin::ui
