/*
 * Checks how text and sheet selections in a preview tab are copied, cleared and, for text, widened
 * to everything. A test writes a selection onto the focused pane's tab, then calls a copy function
 * with a PreviewContent that supplies the lines or cells, so the selection holds positions and no
 * text. The first two tests use fixed content; the last one uses CachedPreviewContent to look
 * entries up by key.
 */
#include "ui/views/preview/preview_selections.h"

#include "ui/views/preview/cached_preview_content.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

// Answers with the same data whatever tab is asked about. The returned pointers lead into its
// members, so a test can change those between calls and the next copy sees it.
class FixedContent final : public PreviewContent {
 public:
  const std::vector<std::string>* text_lines(const Tab&) override { return &lines; }
  const std::vector<std::vector<preview::SheetCell>>* sheet_cells(const Tab&) override { return &cells; }
  std::optional<std::string> cell_editor_selection(const Tab&) override { return editing; }
  std::vector<std::string> lines{"alpha", "beta", "gamma"};
  std::vector<std::vector<preview::SheetCell>> cells{{{"a1"}, {"b1"}, {"c1"}}, {{"a2"}, {"b2"}, {"c2"}}};
  std::optional<std::string> editing;
};

class PreviewSelectionsTest : public quorin::testing::UiWindowTest {
 protected:
  PreviewSelectionsTest() {
    open_window(fs::welcome_location());
    Pane& pane = focused_pane(ui);
    // preview() returns the active tab, so the tests rely on this replaced slot being the active
    // one.
    pane.tabs[0] = ui::new_preview_tab(ctx, fs::PreviewFollow{});
  }
  Tab& preview() { return active_tab(focused_pane(ui)); }

  FixedContent content;
};

TEST_F(PreviewSelectionsTest, TextSelectionsCopyTheirPartWhicheverWayTheyWent) {
  Pane& pane = focused_pane(ui);
  EXPECT_EQ(copy_text_selection(pane, content), std::nullopt);
  preview().text_selection = {.start_line = 2, .start_column = 3, .end_line = 0, .end_column = 2, .set = true};
  EXPECT_EQ(copy_text_selection(pane, content), "pha\nbeta\ngam");
  EXPECT_TRUE(select_all_text(pane, content));
  EXPECT_EQ(copy_text_selection(pane, content), "alpha\nbeta\ngamma");
  // The result tells whether a selection was there to clear, so the second call returns false.
  EXPECT_TRUE(clear_text_selections(ui.pane_root));
  EXPECT_FALSE(clear_text_selections(ui.pane_root));
}

TEST_F(PreviewSelectionsTest, SheetSelectionsCopyTabSeparatedRowsOrTheEditedPart) {
  Pane& pane = focused_pane(ui);
  preview().sheet_selection = {.first_row = 1, .first_column = 2, .last_row = 0, .last_column = 1, .set = true};
  EXPECT_EQ(copy_sheet_selection(pane, content), "b1\tc1\nb2\tc2");
  // Text selected inside a cell editor takes precedence over the selected cells.
  content.editing = "2";
  EXPECT_EQ(copy_sheet_selection(pane, content), "2");
  EXPECT_TRUE(clear_sheet_selections(ui.pane_root));
  EXPECT_FALSE(clear_sheet_selections(ui.pane_root));
}

TEST_F(PreviewSelectionsTest, CopiesReadTheWindowsTextAndSheetCaches) {
  preview::TextPreviewFields text;
  preview::SheetPreviewFields sheets;
  std::optional<std::uint64_t> shown;  // the cache key the tab shows, when any
  // The lambdas capture `shown` by reference, so assigning it below switches the entry that is
  // looked up.
  CachedPreviewContent cached(
      text, sheets, [&](const Tab&) { return shown; }, [&](const Tab&) { return shown; }, nullptr);
  Pane& pane = focused_pane(ui);
  EXPECT_FALSE(select_all_text(pane, cached));

  preview::TextPreview entry;
  entry.lines = {"one", "two"};
  text.text_cache.emplace(11, entry);
  preview::SheetPreview sheet;
  // The second row is one cell short; the copy still writes its tab, giving "b\t", so columns stay
  // aligned.
  sheet.rows = {{{"a", false}, {"1", true}}, {{"b", false}}};
  sheets.sheet_cache.emplace(11, sheet);
  shown = 12;  // another file's key: nothing to copy
  EXPECT_FALSE(select_all_text(pane, cached));
  shown = 11;
  ASSERT_TRUE(select_all_text(pane, cached));
  EXPECT_EQ(copy_text_selection(pane, cached), "one\ntwo");
  preview().sheet_selection = {.first_row = 0, .first_column = 0, .last_row = 1, .last_column = 1, .set = true};
  EXPECT_EQ(copy_sheet_selection(pane, cached), "a\t1\nb\t");
}

}  // namespace
}  // namespace quorin::ui
