/*
 * Checks how details columns are named, sorted and shown or hidden. Titles depend on the column
 * kind and on the class of the location, while the sort key depends on the kind alone. The chooser
 * test toggles columns through a window's column sets and reads the result back both as a set and
 * as menu items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "store/settings/settings_reset.h"
#include "ui/views/details/column_chooser.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/window_column_sets.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using store::ColumnKind;
using store::SortKey;

TEST(ColumnTitles, TitleFollowsTheContextAndTheSortKeyFollowsTheKind) {
  // Must stay alive while titles are read, as they are compared with the English wording.
  quorin::testing::EnglishTexts english;
  struct Case {
    ColumnKind kind;
    ColumnTitleContext context;
    std::string title;
    SortKey sort;
  };
  // On This PC the Date column is titled "Type" and still sorts by Modified. Date and Age share
  // that key, so a sort key does not lead back to a single kind.
  const std::vector<Case> cases = {
      {ColumnKind::Date, ColumnTitleContext::Folder, "Date Modified", SortKey::Modified},
      {ColumnKind::Age, ColumnTitleContext::Folder, "Age", SortKey::Modified},
      {ColumnKind::Drive, ColumnTitleContext::Folder, "Drive", SortKey::Drive},
      {ColumnKind::Date, ColumnTitleContext::ThisPc, "Type", SortKey::Modified},
      {ColumnKind::Type, ColumnTitleContext::ThisPc, "File System", SortKey::Type},
      {ColumnKind::Folders, ColumnTitleContext::ThisPc, "Free Space", SortKey::Folders},
      {ColumnKind::Files, ColumnTitleContext::ThisPc, "Size", SortKey::Files},
      {ColumnKind::Size, ColumnTitleContext::ThisPc, "% Used", SortKey::Size},
      {ColumnKind::Drive, ColumnTitleContext::ThisPc, "Drive", SortKey::Drive},
      {ColumnKind::Date, ColumnTitleContext::Trash, "Date Deleted", SortKey::Modified},
      {ColumnKind::Size, ColumnTitleContext::Trash, "Size", SortKey::Size},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(column_title(c.kind, c.context), c.title);
    EXPECT_EQ(sort_key_of_column(c.kind), c.sort);
  }
  EXPECT_EQ(location_class(""), ColumnTitleContext::ThisPc);
  EXPECT_EQ(location_class(fs::trash_location()), ColumnTitleContext::Trash);
  EXPECT_EQ(location_class("/home"), ColumnTitleContext::Folder);
}

TEST(ColumnChooser, TheLastShownColumnCannotBeHidden) {
  // The settings outlive a single test, so they are reset here and again at the end, to keep the
  // toggles from reaching other tests.
  store::reset_all_settings_for_tests();
  quorin::testing::EnglishTexts english;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, fs::welcome_location(), [] {}, 800.0F);
  const std::uint32_t pane = focused_pane(ui).id;
  const WindowColumnSets sets{ui.window_columns, ui.pane_root};
  // Hide every folder column but Size, one at a time.
  for (const ColumnKind kind : store::default_column_set(false).order) {
    if (kind != ColumnKind::Size) {
      EXPECT_TRUE(toggle_column(sets, store::kFolderColumns, kind));
    }
  }
  // A copy of the set with Size alone showing, to prove that the two refused toggles change
  // nothing.
  const store::ColumnSet before = window_column_set(ui.window_columns, false);
  EXPECT_FALSE(toggle_column(sets, store::kFolderColumns, ColumnKind::Size));
  EXPECT_FALSE(toggle_column(sets, store::kFolderColumns, ColumnKind::Drive));  // not in the set
  EXPECT_EQ(window_column_set(ui.window_columns, false), before);

  const std::vector<ColumnChooserItem> items = column_menu_items(ui.window_columns, ui.pane_root, pane);
  // Hidden columns are listed too, so the menu has one item for each column in the set's order.
  ASSERT_EQ(items.size(), before.order.size());
  for (const ColumnChooserItem& item : items) {
    SCOPED_TRACE(static_cast<int>(item.kind));
    // Size is ticked but disabled as the last one showing; the hidden ones stay enabled so that
    // they can be brought back.
    EXPECT_EQ(item.shown, item.kind == ColumnKind::Size);
    EXPECT_EQ(item.enabled, item.kind != ColumnKind::Size);
  }
  // An id that belongs to no pane gives an empty menu.
  EXPECT_TRUE(column_menu_items(ui.window_columns, ui.pane_root, pane + 1000).empty());

  // The order matters: only once Type shows beside it is Size no longer the last column, and the
  // same toggle that failed above succeeds.
  EXPECT_TRUE(toggle_column(sets, store::kFolderColumns, ColumnKind::Type));  // showing one again
  EXPECT_TRUE(toggle_column(sets, store::kFolderColumns, ColumnKind::Size));  // now Size may go
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::ui
