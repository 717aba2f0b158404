#include "ui/views/details/window_column_sets.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "store/settings/settings_signals.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

class WindowColumnSetsTest : public quorin::testing::UiWindowTest {
 protected:
  WindowColumnSetsTest() {
    open_window(fs::welcome_location());
    narrow = store::default_column_set(false);
    // Every column but one hidden.
    const std::uint8_t all = store::order_kinds_mask(narrow);
    store::set_hidden_columns(narrow, static_cast<std::uint8_t>(all & (all - 1)));
  }

  WindowColumnSets sets() { return {ui.window_columns, ui.pane_root}; }

  store::ColumnSet narrow;
};

TEST_F(WindowColumnSetsTest, TheGlobalBookServesUntilTheWindowHasItsOwnPair) {
  const std::uint64_t generation = store::settings_generation();
  EXPECT_TRUE(set_column_set(sets(), store::kFolderColumns, narrow));
  EXPECT_GT(store::settings_generation(), generation);
  EXPECT_EQ(store::columns_book_read()->entries[0], narrow);
  EXPECT_EQ(focused_pane(ui).columns, narrow);
  EXPECT_FALSE(set_column_set(sets(), store::kFolderColumns, narrow));  // unchanged
  EXPECT_FALSE(ui.window_columns);

  use_window_column_sets(sets(), store::default_columns_book());
  EXPECT_EQ(focused_pane(ui).columns, store::default_column_set(false));
  const std::uint64_t before_own = store::settings_generation();
  EXPECT_TRUE(set_column_set(sets(), store::kFolderColumns, narrow));
  EXPECT_EQ(store::settings_generation(), before_own);  // the window's copy alone
  EXPECT_EQ(ui.window_columns->entries[0], narrow);
  EXPECT_EQ(window_column_set(ui.window_columns, true), store::default_column_set(true));
}

TEST_F(WindowColumnSetsTest, ASetChangeKeepsTheColumnWidthsRefitsTheNameColumnAndMovesTheColumns) {
  Pane& pane = focused_pane(ui);
  pane.columns_width = 900.0F;
  pane.name_column_width = 200.0F;
  set_detail_column_width(pane.column_widths, ColumnKind::Files, 150.0F);
  store::ColumnSet without_type = store::default_column_set(false);
  without_type.hidden = *store::column_kind_bit(static_cast<std::uint8_t>(ColumnKind::Type));

  EXPECT_TRUE(set_column_set(sets(), store::kFolderColumns, without_type));
  EXPECT_EQ(pane.columns, without_type);
  EXPECT_EQ(detail_column_width(pane.column_widths, ColumnKind::Files), 150.0F);
  // The name column fills the room the columns leave: 900 less the margins
  // and, for each shown column, its width and its 12-px gap.
  const float used = 24.0F + (84 + 12) + (160 + 12) + (70 + 12) + (150 + 12) + (100 + 12);
  EXPECT_FLOAT_EQ(pane.name_column_width, 900.0F - used);
  // The hidden column shrinks away rather than vanishing.
  ASSERT_TRUE(pane.column_motion);
  EXPECT_EQ(pane.column_motion->target_widths[static_cast<std::size_t>(ColumnKind::Type)], 0.0F);

  // The same set again changes no pane; a pane never laid out stays unfitted.
  EXPECT_FALSE(apply_columns_to_panes(ui.window_columns, ui.pane_root));
  pane.name_column_width = 0.0F;
  EXPECT_TRUE(set_column_set(sets(), store::kFolderColumns, narrow));
  EXPECT_EQ(pane.name_column_width, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
