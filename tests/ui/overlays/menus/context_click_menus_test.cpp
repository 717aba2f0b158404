/*
 * Checks the item lists built for the menus of tabs, the quick bar, the terminal and the column
 * chooser, plus two functions that change such a list in place. The builders return plain
 * `MenuItem` vectors, and `rows_of` reduces them to text, id and enabled state so that a whole
 * menu can be compared at once. Details outside those three, such as tooltips, check marks and
 * submenus, are read from the items by index, so the row order matters to the tests.
 */
#include "ui/overlays/menus/context_click_menus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

// Equality covers just these three fields; a difference in tooltip, check mark, column or submenu
// does not show in a row comparison.
struct Row {
  std::string text;
  std::string id;
  bool enabled = true;
  bool operator==(const Row&) const = default;
};

std::vector<Row> rows_of(const std::vector<MenuItem>& items) {
  std::vector<Row> rows;
  for (const MenuItem& m : items) {
    if (m.is_separator()) {
      // A separator turns into a fixed row, so its place in the menu is compared along with the
      // items.
      rows.push_back({"-", "", true});
    } else {
      // An item without an id gets an empty one, as in the title row {"Music", "", false}.
      rows.push_back({m.text, m.id ? std::string(*m.id) : std::string(), m.enabled});
    }
  }
  return rows;
}

class ContextClickMenus : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

// Close Tab is enabled in each case. The others need a tab to act on: index 0 of 3 has none to its
// left, index 2 of 3 none to its right, and a single tab has neither.
TEST_F(ContextClickMenus, TabCloseItemsAreEnabledByThePlaceOfTheTab) {
  struct Case {
    std::size_t index, count;
    bool others, left, right;
  };
  const Case cases[] = {
      {0, 1, false, false, false},  // a pane's only tab
      {1, 3, true, true, true},     // the middle of three
      {0, 3, true, false, true},    // the first
      {2, 3, true, true, false},    // the last
  };
  for (const Case& c : cases) {
    // Adds the index and count to a failure message, since the comparison below is the same for
    // each case.
    SCOPED_TRACE(::testing::Message() << c.index << " of " << c.count);
    EXPECT_EQ(rows_of(tab_close_items(fonts, c.index, c.count)),
              (std::vector<Row>{{"Close Tab", "tab_close", true},
                                {"Close Other Tabs", "tab_close_others", c.others},
                                {"Close Tabs to the Left", "tab_close_left", c.left},
                                {"Close Tabs to the Right", "tab_close_right", c.right}}));
  }
  // The ids carry the close kinds in their order.
  EXPECT_EQ(tab_close_kind("tab_close"), 0);
  // The number is the row's place in the close group, 0 to 3. The whole id has to match:
  // "tab_close" is also the start of "tab_close_right", which must give 3 and not 0. An id from
  // another menu gives no kind.
  EXPECT_EQ(tab_close_kind("tab_close_right"), 3);
  EXPECT_EQ(tab_close_kind("qb_remove"), std::nullopt);
}

TEST_F(ContextClickMenus, TabMenusByKindOfTab) {
  // The tab menus compared in full below use index 0 of 2, so they must end with exactly this
  // close group.
  const std::vector<Row> close = rows_of(tab_close_items(fonts, 0, 2));
  // Takes the head by value, so it can append the close rows to its own copy and return it.
  const auto with_close = [&](std::vector<Row> head) {
    head.insert(head.end(), close.begin(), close.end());
    return head;
  };
  // `kind` keeps its default here, which is the one that brings the bookmark rows.
  TabMenuFacts folder{.title = "Music", .index = 0, .count = 2};
  EXPECT_EQ(rows_of(tab_menu_items(fonts, folder)),
            with_close({{"Music", "", false},
                        {"-", "", true},
                        {"Bookmark this tab", "tab_bookmark", true},
                        {"Bookmark all tabs…", "tab_bookmark_all", true},
                        {"-", "", true}}));
  // Row 2 comes after the title and its separator; a bookmarked tab gets another label in the same
  // place.
  folder.bookmarked = true;
  EXPECT_EQ(rows_of(tab_menu_items(fonts, folder))[2].text, "Edit this tab’s bookmark");

  const TabMenuFacts section{.title = "Recent", .kind = TabMenuKind::sidebar_section, .index = 0, .count = 2};
  EXPECT_EQ(rows_of(tab_menu_items(fonts, section)), with_close({{"Recent", "", false}, {"-", "", true}}));

  const TabMenuFacts terminal{.title = "zsh",
                              .kind = TabMenuKind::terminal,
                              .index = 0,
                              .count = 2,
                              .shells = {"bash", "zsh"}};
  // Kept in a variable because `submenu_of` returns a span into these items, which must outlive
  // it.
  const std::vector<MenuItem> items = tab_menu_items(fonts, terminal);
  EXPECT_EQ(rows_of(items), with_close({{"zsh", "", false},
                                        {"-", "", true},
                                        {"Restart Terminal", "tab_term_restart", true},
                                        {"Restart with Shell", "tab_term_restart_with", true},
                                        {"-", "", true}}));
  const std::span<const MenuItem> shells = submenu_of(items[3]);
  ASSERT_EQ(shells.size(), 2U);
  EXPECT_EQ(shells[1].text, "zsh");
  // Each shell row carries its own launch data, so choosing it needs no lookup by label.
  ASSERT_TRUE(shells[1].terminal.has_value());
  EXPECT_EQ(shells[1].terminal->shell, "zsh");
  EXPECT_EQ(shells[1].terminal->mode, 1);  // restarts the tab's terminal

  // No shell found: the item stays, disabled, and says why.
  const std::vector<MenuItem> shell_less = tab_menu_items(
      fonts, TabMenuFacts{.title = "sh", .kind = TabMenuKind::terminal, .index = 0, .count = 1, .shells = {}});
  // Index 3 is the shell submenu's row, after the title, a separator and the plain restart.
  EXPECT_FALSE(shell_less[3].enabled);
  EXPECT_EQ(shell_less[3].tooltip, "No shell found");
}

TEST_F(ContextClickMenus, QuickBarAndTerminalMenus) {
  EXPECT_EQ(rows_of(quick_bar_item_menu_items(fonts, "Copy")),
            (std::vector<Row>{{"Copy", "", false},
                              {"-", "", true},
                              {"Remove from quick bar", "qb_remove", true},
                              {"Customize quick bar…", "qb_customize", true}}));
  EXPECT_EQ(rows_of(quick_bar_menu_items(fonts)).front().text, "Quick Bar");
  // No title; Copy needs a selection.
  EXPECT_EQ(rows_of(terminal_menu_items(fonts, false)),
            (std::vector<Row>{{"Copy", "term_copy", false},
                              {"Paste", "term_paste", true},
                              {"Select All", "term_select_all", true},
                              {"-", "", true},
                              {"Clear Buffer", "term_clear", true}}));
  // The flag stands for a selection in the terminal; it enables Copy, the first row.
  EXPECT_TRUE(terminal_menu_items(fonts, true).front().enabled);
}

TEST_F(ContextClickMenus, ColumnChooserLocksNameAndKeepsOneColumn) {
  // The two flags say whether the column is shown and whether it may be toggled. Date is the only
  // one shown, so it is locked; Size is hidden and free to be shown.
  const std::vector<ColumnChooserItem> columns = {
      {"Date Modified", store::ColumnKind::Date, true, false},
      {"Size", store::ColumnKind::Size, false, true},
  };
  std::vector<MenuItem> items = column_chooser_menu_items(fonts, columns);
  // The indexes below rely on this count: title at 0, Name at 2, the two columns at 4 and 5, and
  // the fit row at 7.
  ASSERT_EQ(items.size(), 8U);
  EXPECT_EQ(items[0].text, "Columns shown");
  EXPECT_EQ(items[2].text, "Name");
  // Name is not in `columns`; the builder adds it, checked and locked.
  EXPECT_TRUE(items[2].checked);
  EXPECT_FALSE(items[2].enabled);
  EXPECT_EQ(items[2].tooltip, "First column, cannot be hidden");
  // The item stores the column kind as a byte, which says what to toggle without parsing its
  // label.
  EXPECT_EQ(items[4].column, static_cast<std::uint8_t>(store::ColumnKind::Date));
  EXPECT_TRUE(items[4].checked);
  EXPECT_EQ(items[4].tooltip, "Keep at least one column");
  EXPECT_FALSE(items[5].checked);
  EXPECT_EQ(items[5].tooltip, std::nullopt);
  EXPECT_EQ(items[7].text, "Size columns to fit window");
  // The fit row uses the same field with a special value, so code reading `column` must test for
  // it before treating it as a column kind.
  EXPECT_EQ(items[7].column, kFitColumnsMenuColumn);

  // Showing Size frees Date; the open chooser follows.
  const std::vector<ColumnChooserItem> after = {
      {"Date Modified", store::ColumnKind::Date, true, true},
      {"Size", store::ColumnKind::Size, true, true},
  };
  // Updates the existing items instead of building new ones, so the rows keep their indexes while
  // the menu is open.
  refresh_column_items(items, after);
  EXPECT_TRUE(items[4].enabled);
  EXPECT_EQ(items[4].tooltip, std::nullopt);
  EXPECT_TRUE(items[5].checked);
  EXPECT_FALSE(items[2].enabled);  // the name column stays locked
}

TEST_F(ContextClickMenus, KeepMenuItemsDropsWhatCannotRunAndTidiesSeparators) {
  std::vector<MenuItem> items = tab_menu_items(fonts, TabMenuFacts{.title = "Music", .index = 0, .count = 1});
  // The predicate drops both bookmark rows, which would leave two separators side by side, so one
  // of them goes as well. The title has no id and stays. Disabled close rows stay too, because the
  // filter looks at ids and not at the enabled state.
  keep_menu_items(items, [](std::string_view id) { return id.starts_with("tab_close"); });
  EXPECT_EQ(rows_of(items), (std::vector<Row>{{"Music", "", false},
                                              {"-", "", true},
                                              {"Close Tab", "tab_close", true},
                                              {"Close Other Tabs", "tab_close_others", false},
                                              {"Close Tabs to the Left", "tab_close_left", false},
                                              {"Close Tabs to the Right", "tab_close_right", false}}));
}

}  // namespace
}  // namespace quorin::ui
