// The List view columns page on a window: the scope chips, switching and
// moving columns of the window's sets, and the reset.
#include "ui/overlays/palette/pages/columns/columns.h"
#include "ui/overlays/palette/pages/view_config/view_config.h"

#include <gtest/gtest.h>

#include "store/settings/columns_book.h"
#include "store/settings/settings_reset.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/views/details/window_column_sets.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using store::ColumnKind;

// Runs the page's actions against a hosted window and then looks at three places: the page's rows,
// the window's own column sets and the shared columns book.
class ColumnsPageTest : public quorin::testing::HostedWindowTest {
 protected:
  ColumnsPageTest() {
    // The settings and the book are put back before the window opens, so the window and the page
    // both start from the defaults. The palette is opened before the page that it holds.
    store::reset_all_settings_for_tests();
    *store::columns_book_write() = store::default_columns_book();
    open_window(dir.path().string());
    open_palette(palette_of(ui.palette_state), fonts);
    pages::Columns::open(services);
  }
  ~ColumnsPageTest() override {
    *store::columns_book_write() = store::default_columns_book();
    store::reset_all_settings_for_tests();
  }
  WindowPageServices services{ui, fonts, ctx};
  // Looked up on each call, so a page replaced by a later open is not read through an old
  // reference.
  ColumnsPage& page() { return *palette_of(ui.palette_state).page<ColumnsPage>(); }
  std::size_t row_of(std::uint8_t set, ColumnKind kind) {
    for (std::size_t i = 0; i < page().rows.size(); ++i) {
      const auto ref = columns_page_row(page(), i);
      if (ref && ref->set == set && ref->column == kind) return i;
    }
    ADD_FAILURE() << "no such column row";
    return 0;
  }
  // Returns a copy, so a set kept by a test does not change when the book is written later.
  static store::ColumnSet global_folders() { return store::columns_book_read()->entries[store::kFolderColumns]; }
  static bool shown(const store::ColumnSet& set, ColumnKind kind) {
    // A set bit means hidden, so a column is shown while its bit is clear.
    return (set.hidden & (1u << store::column_kind_index(kind))) == 0;
  }
};

TEST_F(ColumnsPageTest, OwnSetsKeepChangesFromOtherWindows) {
  // Choosing the scope that is already in force changes nothing and reports false.
  EXPECT_FALSE(pages::Columns::choose_scope(services, 0));  // already "All windows"
  ASSERT_TRUE(pages::Columns::choose_scope(services, 1));
  EXPECT_TRUE(page().own_sets);
  ASSERT_TRUE(pages::Columns::toggle_column(services, row_of(store::kFolderColumns, ColumnKind::Size)));
  // The switch must reach only the window's own set. The shared book, checked next, keeps Size
  // shown.
  EXPECT_FALSE(shown(window_column_set(ui.window_columns, false), ColumnKind::Size));
  EXPECT_TRUE(shown(global_folders(), ColumnKind::Size));  // what other windows show
  ASSERT_TRUE(pages::Columns::choose_scope(services, 0));
  // Going back to all windows drops the window's own sets. The lookup then falls back to the
  // shared ones, so Size, hidden only in this window, is shown again.
  EXPECT_FALSE(ui.window_columns);
  EXPECT_TRUE(shown(window_column_set(ui.window_columns, false), ColumnKind::Size));
}

TEST_F(ColumnsPageTest, TheLastShownColumnCannotBeHidden) {
  store::ColumnSet set = global_folders();
  for (const ColumnKind kind : set.order) {
    // Hides each folder column but Type by setting its bit, which leaves one column shown.
    if (kind != ColumnKind::Type) set.hidden = static_cast<std::uint8_t>(set.hidden | (1u << store::column_kind_index(kind)));
  }
  *store::columns_book_write() = store::ColumnsBook{{set, store::default_column_set(true)}};
  // The fixture opened the page on the default book. It is opened again so that its rows are built
  // from the set just written.
  pages::Columns::open(services);
  const std::size_t type = row_of(store::kFolderColumns, ColumnKind::Type);
  EXPECT_FALSE(page().rows[type].can_hide);
  // The page marks the row as not hideable, and the action refuses it too, so the rule also holds
  // for a caller that ignores the flag.
  EXPECT_FALSE(pages::Columns::toggle_column(services, type));
  EXPECT_TRUE(shown(global_folders(), ColumnKind::Type));
}

TEST_F(ColumnsPageTest, MovesStopAtTheEndsAndResetRestoresTheDefaults) {
  const std::size_t first = row_of(store::kFolderColumns, global_folders().order.front());
  EXPECT_FALSE(page().rows[first].can_move_up);
  // A refused move must leave the order alone. The reset right after it depends on this: it
  // reports false only because the set is still at its defaults.
  EXPECT_FALSE(pages::Columns::move_column(services, first, -1));
  EXPECT_FALSE(pages::Columns::reset(services));  // at the defaults: nothing to do
  ASSERT_TRUE(pages::Columns::move_column(services, first, 1));
  // Moving the first column down by one swaps it with its neighbour, so the old first column is
  // now at index 1.
  EXPECT_EQ(global_folders().order[1], store::default_column_set(false).order[0]);
  EXPECT_FALSE(page().at_defaults);
  EXPECT_TRUE(pages::Columns::reset(services));
  EXPECT_EQ(global_folders(), store::default_column_set(false));
  EXPECT_TRUE(page().at_defaults);
}

// The same rule on two other pages: a reset with nothing to restore reports false. Each page is
// opened first, as its reset works on the open page.
TEST_F(ColumnsPageTest, ResetsAtTheDefaultsChangeNothing) {
  pages::MenuOrder::open(services);
  EXPECT_FALSE(pages::MenuOrder::reset(services));
  pages::ViewConfig::open(services);
  EXPECT_FALSE(pages::ViewConfig::reset_tables(services));
}

}  // namespace
}  // namespace quorin::ui
