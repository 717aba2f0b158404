/*
 * Presses rows of the small menu over a text or sheet preview and checks the effect on the
 * selection, the pending clipboard text and the wrap setting. The fixture fills the preview cache
 * by hand, so no loader has to run. A press goes by window coordinates: a row acts and closes the
 * menu, the panel's margin keeps it open, and a press outside closes it without acting.
 */
#include "ui/window/actions/text_menu_actions.h"

#include <gtest/gtest.h>

#include "preview/requests/preview_keys.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

constexpr float kMenuWindowW = 800, kMenuWindowH = 600;

// A pane whose active tab previews a two-line text, and the menu opened
// over it at (100, 100).
class TextMenuActions : public quorin::testing::UiWindowTest {
 protected:
  TextMenuActions() {
    store::reset_all_settings_for_tests();
    const std::string file = dir.write("notes.txt", "alpha\nbeta\n").string();
    open_window(dir.path().string());
    fs::PreviewFollow pin;
    pin.kind = fs::PreviewFollow::Kind::Pin;
    pin.path = file;
    pane().tabs.push_back(new_preview_tab(ctx, pin));
    pane().active = pane().tabs.size() - 1;
    // The key must be the one the pinned tab looks up, or the menu would find no text to select or
    // copy.
    ui.preview.text_cache[preview::main_preview_key(file)].lines = {"alpha", "beta"};
  }
  ~TextMenuActions() override { store::reset_all_settings_for_tests(); }

  void open(bool selection) {
    TextMenu& m = ui.small_menus.text_area;
    SmallMenuLists lists = text_menu_items(fonts);
    m.items = std::move(lists.first);
    m.second_items = std::move(lists.second);
    m.open = true;
    m.anchor_x = m.anchor_y = 100;
    m.has_selection = selection;
    m.target_pane = pane().id;
  }
  // A press in the middle of row `row`.
  void press(std::int32_t row) { text_menu_press(ui, kMenuWindowW, kMenuWindowH, 140, 104 + 28.0F * static_cast<float>(row) + 14); }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(TextMenuActions, EachRowActsAndCloses) {
  open(false);
  press(kTextMenuSelectAllRow);
  EXPECT_FALSE(ui.small_menus.text_area.open);
  const fs::TextPreviewSelection& s = tab().text_selection;
  EXPECT_TRUE(s.set);
  // Lines count from zero, and column 4 lies just past the last letter of "beta".
  EXPECT_EQ(s.end_line, 1U);
  EXPECT_EQ(s.end_column, 4U);

  open(true);
  press(kTextMenuCopyRow);
  // The text comes from the range that Select All left on the tab; has_selection is only the
  // menu's flag.
  EXPECT_EQ(ui.pending_clipboard_text, "alpha\nbeta");

  const bool wrap = store::text_wrap();
  open(true);
  press(kTextMenuWrapRow);
  EXPECT_EQ(store::text_wrap(), !wrap);
}

TEST_F(TextMenuActions, CopyWithoutSelectionOnlyClosesAndTheMarginKeepsTheMenu) {
  open(false);
  text_menu_press(ui, kMenuWindowW, kMenuWindowH, 140, 101);  // above the first row, inside the panel
  EXPECT_TRUE(ui.small_menus.text_area.open);
  press(kTextMenuCopyRow);
  EXPECT_FALSE(ui.small_menus.text_area.open);
  EXPECT_FALSE(ui.pending_clipboard_text.has_value());
  open(true);
  text_menu_press(ui, kMenuWindowW, kMenuWindowH, 600, 500);  // outside
  EXPECT_FALSE(ui.small_menus.text_area.open);
  EXPECT_FALSE(ui.pending_clipboard_text.has_value());
}

// A sheet preview's menu has the one row, which copies the selected cells.
TEST_F(TextMenuActions, CopyCellContentsCopiesTheSelectedCells) {
  // The file is no real workbook. Its cells come from the cache entry for sheet 0 below.
  const std::string book = dir.write("book.xlsx", "x").string();
  tab().preview->follow.path = book;
  preview::SheetPreview& sheet = ui.preview.sheet_cache[preview::sheet_cache_key(book, 0)];
  sheet.rows = {{{"a1", false}, {"b1", false}}, {{"a2", false}, {"7", true}}};
  tab().sheet_selection =
      fs::SheetSelection{.first_row = 0, .first_column = 1, .last_row = 1, .last_column = 1, .set = true};
  open(false);
  // Row 0 now belongs to the second list, whose single row copies cells.
  ui.small_menus.text_area.shows_second = true;
  press(0);
  EXPECT_FALSE(ui.small_menus.text_area.open);
  // Column 1 of rows 0 and 1, one line for each row.
  EXPECT_EQ(ui.pending_clipboard_text, "b1\n7");
}

}  // namespace
}  // namespace quorin::ui
