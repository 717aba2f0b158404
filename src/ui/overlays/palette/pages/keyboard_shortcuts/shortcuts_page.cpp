/*
 * Holds the list behind the keyboard shortcuts page: one row per action in action order, and
 * `shown`, the indices of the rows that pass the filter. The selection and the scroll offset are
 * positions in `shown`, not in `rows`, so they must be settled again whenever `shown` is rebuilt.
 */
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fs/rows/fuzzy_matcher.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"

namespace quorin::ui {

KeyboardShortcutsPage new_keyboard_shortcuts_page() {
  KeyboardShortcutsPage page;
  for (std::uint8_t action = 0; action < store::kActionCount; ++action) {
    page.rows.push_back({action, std::string(store::action_label(action)),
                         store::chord_label(store::key_binding(action))});
  }
  // Filtering by an empty query fills `shown` with every row; without it the new page would list
  // nothing.
  shortcuts_page_filter(page, {});
  return page;
}

std::optional<std::uint8_t> shortcuts_page_selected_action(const KeyboardShortcutsPage& page) {
  if (page.selected >= page.shown.size()) return std::nullopt;
  return page.rows[page.shown[page.selected]].action;
}

void shortcuts_page_filter(KeyboardShortcutsPage& page, std::string_view query) {
  // Read before `shown` is cleared, since the selected position means nothing in the new list. The
  // action is looked up again below, and row 0 is selected if it was filtered out.
  const std::optional<std::uint8_t> was = shortcuts_page_selected_action(page);
  page.filter = std::string(query);
  page.shown.clear();
  if (query.empty()) {
    for (std::size_t i = 0; i < page.rows.size(); ++i) page.shown.push_back(i);
  } else {
    std::vector<std::string> haystacks;
    // Name and chord are joined by a tab, so one query can match either of them.
    for (const auto& row : page.rows) haystacks.push_back(row.name + '\t' + row.chord);
    for (const auto& [index, score] : fs::fuzzy_rank(haystacks, query)) page.shown.push_back(index);
  }
  page.selected = 0;
  if (was) {
    const auto at = std::find_if(page.shown.begin(), page.shown.end(),
                                 [&](std::size_t i) { return page.rows[i].action == *was; });
    if (at != page.shown.end()) page.selected = static_cast<std::size_t>(at - page.shown.begin());
  }
  // With an empty list both positions become 0, which is still past the end, so readers must check
  // against shown.size().
  const std::size_t last = page.shown.empty() ? 0 : page.shown.size() - 1;
  page.selected = std::min(page.selected, last);
  page.first_visible = std::min(page.first_visible, last);
}

// Only the chord texts change. `shown` keeps its old matches until the filter runs again.
void show_shortcut_bindings(KeyboardShortcutsPage& page) {
  for (KeyboardShortcutsPage::Row& row : page.rows) row.chord = store::chord_label(store::key_binding(row.action));
}

}  // namespace quorin::ui
