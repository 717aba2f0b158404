/*
 * Builds the row lists for the menus of tabs, the quick bar, the terminal area and the details
 * header, and adjusts finished lists. Action rows carry a static id, which tab_close_kind can map
 * back to a number for the close rows. Column rows carry a column number in place of an id:
 * refresh_column_items finds them by it, and keep_menu_items lets them pass.
 */
#include "ui/overlays/menus/context_click_menus.h"

#include <algorithm>
#include <array>
#include <utility>

#include "i18n/text_lookup.h"
#include "ui/overlays/menus/file_menu_items.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

// MenuItem keeps the id as a view, so it has to point at storage that outlives the menu, as these
// literals do.
struct CloseItem {
  std::string_view id;
  TextId text;
};

// In `TabCloseKind` order.
constexpr std::array<CloseItem, 4> kCloseItems = {{
    {"tab_close", TextId::ctxmenu_tab_close},
    {"tab_close_others", TextId::ctxmenu_tab_close_others},
    {"tab_close_left", TextId::ctxmenu_tab_close_left},
    {"tab_close_right", TextId::ctxmenu_tab_close_right},
}};

MenuItem click_menu_item(text::FontContext& fonts, TextId text, std::string_view id, bool enabled = true) {
  return push_menu_item(fonts, i18n::tr(text), id, enabled);
}

}  // namespace

std::vector<MenuItem> tab_close_items(text::FontContext& fonts, std::size_t index, std::size_t count) {
  // Tab 0 of 3 has nothing to its left but two tabs to its right; a lone tab, 0 of 1, can just
  // close itself. Adding 1 to the index instead of subtracting 1 from count keeps a count of 0
  // from wrapping.
  const bool left = index > 0;
  const bool right = index + 1 < count;
  // Same order as kCloseItems, since the loop pairs the two by k.
  const std::array<bool, 4> enabled = {true, left || right, left, right};
  std::vector<MenuItem> items;
  for (std::size_t k = 0; k < kCloseItems.size(); ++k) {
    items.push_back(click_menu_item(fonts, kCloseItems[k].text, kCloseItems[k].id, enabled[k]));
  }
  return items;
}

std::optional<std::uint8_t> tab_close_kind(std::string_view id) {
  const auto at = std::find_if(kCloseItems.begin(), kCloseItems.end(), [&](const CloseItem& c) { return c.id == id; });
  if (at == kCloseItems.end()) return std::nullopt;
  // The position is the kind: tab_close_left sits third and gives 2.
  return static_cast<std::uint8_t>(at - kCloseItems.begin());
}

std::vector<MenuItem> tab_menu_items(text::FontContext& fonts, const TabMenuFacts& facts) {
  std::vector<MenuItem> items;
  items.push_back(new_header_item(fonts, facts.title));
  items.push_back(menu_separator());
  switch (facts.kind) {
    case TabMenuKind::terminal: {
      items.push_back(click_menu_item(fonts, TextId::ctxmenu_term_restart, "tab_term_restart"));
      items.push_back(new_terminal_item(fonts, i18n::tr(TextId::ctxmenu_term_restart_with), std::nullopt, facts.shells,
                                        1, "tab_term_restart_with"));
      items.push_back(menu_separator());
      break;
    }
    // No rows of its own; the separator after the title already stands before the close rows.
    case TabMenuKind::sidebar_section: break;
    case TabMenuKind::folder:
      // The bookmark state changes just the wording. The id stays tab_bookmark, so it does not
      // tell adding from editing.
      items.push_back(click_menu_item(fonts, facts.bookmarked ? TextId::ctxmenu_tab_bookmark_edit : TextId::ctxmenu_tab_bookmark,
                           "tab_bookmark"));
      items.push_back(click_menu_item(fonts, TextId::ctxmenu_tab_bookmark_all, "tab_bookmark_all"));
      items.push_back(menu_separator());
      break;
  }
  // The list is a temporary, so its rows can be moved out instead of copied with their shaped
  // labels.
  for (MenuItem& close : tab_close_items(fonts, facts.index, facts.count)) items.push_back(std::move(close));
  return items;
}

std::vector<MenuItem> quick_bar_item_menu_items(text::FontContext& fonts, std::string_view label) {
  std::vector<MenuItem> items;
  items.push_back(new_header_item(fonts, label));
  items.push_back(menu_separator());
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_qb_remove, "qb_remove"));
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_qb_customize, "qb_customize"));
  return items;
}

std::vector<MenuItem> quick_bar_menu_items(text::FontContext& fonts) {
  std::vector<MenuItem> items;
  items.push_back(new_header_item(fonts, i18n::tr(TextId::palette_quickbar)));
  items.push_back(menu_separator());
  // Shares its id with the row in quick_bar_item_menu_items, so the id does not tell which of the
  // two menus it came from.
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_qb_customize, "qb_customize"));
  return items;
}

std::vector<MenuItem> terminal_menu_items(text::FontContext& fonts, bool has_selection) {
  std::vector<MenuItem> items;
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_term_copy, "term_copy", has_selection));
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_term_paste, "term_paste"));
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_term_select_all, "term_select_all"));
  items.push_back(menu_separator());
  items.push_back(click_menu_item(fonts, TextId::ctxmenu_term_clear, "term_clear"));
  return items;
}

namespace {

// The hint explains why a row is disabled, so an enabled one has none.
std::optional<std::string> column_hint(const ColumnChooserItem& c) {
  if (c.enabled) return std::nullopt;
  return std::string(i18n::tr(TextId::colmenu_keep_one));
}

}  // namespace

std::vector<MenuItem> column_chooser_menu_items(text::FontContext& fonts, std::span<const ColumnChooserItem> columns) {
  std::vector<MenuItem> items;
  items.push_back(new_header_item(fonts, i18n::tr(TextId::colmenu_title)));
  items.push_back(menu_separator());
  // With kNoMenuColumn the name row matches no column in refresh_column_items, so it stays checked
  // and disabled while others are toggled.
  items.push_back(new_column_item(fonts, i18n::tr(TextId::header_name), true, false, kNoMenuColumn,
                                  std::string(i18n::tr(TextId::colmenu_name_locked))));
  items.push_back(menu_separator());
  for (const ColumnChooserItem& c : columns) {
    items.push_back(
        new_column_item(fonts, c.title, c.shown, c.enabled, static_cast<std::uint8_t>(c.kind), column_hint(c)));
  }
  items.push_back(menu_separator());
  items.push_back(new_column_item(fonts, i18n::tr(TextId::colmenu_fit_widths), false, true, kFitColumnsMenuColumn,
                                  std::nullopt));
  return items;
}

void refresh_column_items(std::vector<MenuItem>& items, std::span<const ColumnChooserItem> columns) {
  for (MenuItem& m : items) {
    const auto c = std::find_if(columns.begin(), columns.end(),
                                [&](const ColumnChooserItem& col) { return static_cast<std::uint8_t>(col.kind) == m.column; });
    // Titles and separators carry column 254 and the fit row 255. Column kinds must stay clear of
    // both numbers, or these rows would take on a column's state.
    if (c == columns.end()) continue;
    m.checked = c->shown;
    m.enabled = c->enabled;
    // An empty result matters too: it removes the old hint from a row that has become enabled.
    m.tooltip = column_hint(*c);
  }
}

void keep_menu_items(std::vector<MenuItem>& items, bool (*available)(std::string_view id)) {
  // Separators are kept here and tidied up afterwards, once it is settled which rows remain
  // between them.
  std::erase_if(items, [&](const MenuItem& m) { return !m.is_separator() && m.id && !available(*m.id); });
  clean_menu_separators(items);
}

}  // namespace quorin::ui
