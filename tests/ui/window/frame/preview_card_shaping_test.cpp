#include "ui/window/frame/preview_card_shaping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs/rows/view_rows.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// A window listing /d with its details panel open, showing a long text or
// a two-sheet workbook.
class PreviewCardShapingTest : public ::testing::Test {
 protected:
  PreviewCardShapingTest() : ui(new_ui_state(ctx, "/nowhere", [] {}, 800.0F)) {
    store::reset_all_settings_for_tests();
    std::vector<fs::DirEntry> entries;
    for (const char* path : {"/d/a.txt", "/d/s.xlsx", "/d/l.txt"}) {
      fs::DirEntry entry;
      entry.path = path;
      entry.name = std::string(path).substr(3);
      entries.push_back(entry);
    }
    entries.back().link_target = "/d/a.txt";  // l.txt links to a.txt
    ui::set_entries(tab(), std::move(entries), {});
    fs::rebuild_view(tab());
    tab().preview_hidden = false;
    shape_shared_labels(ui.shared_labels, fonts);

    preview::TextPreview& text = ui.preview.text_cache[preview::main_preview_key("/d/a.txt")];
    for (int i = 0; i < 5000; ++i) text.lines.push_back("line " + std::to_string(i));
    text.spans.resize(text.lines.size());
    preview::set_key_owner(ui.preview, preview::main_preview_key("/d/a.txt"), "/d/a.txt");

    preview::SheetPreview& sheet = ui.preview.sheet_cache[preview::sheet_cache_key("/d/s.xlsx", 0)];
    sheet.sheet_names = {"Sales", "Costs"};
    sheet.rows.assign(300, {{"12", true}, {"north", false}});
    sheet.total_rows = 300;
    sheet.total_cols = sheet.shown_cols = 2;
    sheet.col_widths = {5, 8};
    preview::set_key_owner(ui.preview, preview::sheet_cache_key("/d/s.xlsx", 0), "/d/s.xlsx");
  }
  ~PreviewCardShapingTest() override { store::reset_all_settings_for_tests(); }
  Tab& tab() { return active_tab(focused_pane(ui)); }
  std::size_t frame() { return shape_shown_preview_cards(ui, memory, layout_panes(ui, Rect{0, 0, 800, 600}), fonts); }

  ui::TabContext ctx;
  UiState ui;
  PreviewFrameMemory memory;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(PreviewCardShapingTest, ASteadyFrameShapesNothingNew) {
  tab().cursor = "/d/a.txt";
  EXPECT_GT(frame(), 0u);
  EXPECT_EQ(frame(), 0u);
  const preview::TextPreview& text = ui.preview.text_cache[preview::main_preview_key("/d/a.txt")];
  EXPECT_EQ(text.window_start, 0u);
  // Scrolled far down, the lines there are shaped once.
  memory.tabs[tab().tab_id].text_view = TextViewMemory{.path = "/d/a.txt", .scroll = 40'000};
  EXPECT_GT(frame(), 0u);
  EXPECT_GT(text.window_start, 1000u);
  EXPECT_EQ(frame(), 0u);

  tab().cursor = "/d/s.xlsx";
  EXPECT_GT(frame(), 0u);
  const preview::SheetPreview& sheet = ui.preview.sheet_cache[preview::sheet_cache_key("/d/s.xlsx", 0)];
  EXPECT_EQ(sheet.labels.sheet_names.size(), 2u);
  EXPECT_FALSE(sheet.labels.rows.empty());
  EXPECT_EQ(frame(), 0u);
}

// What landed for another file under the same key is never shaped for
// this one.
TEST_F(PreviewCardShapingTest, ATextKeptForAnotherPathIsLeftAlone) {
  preview::set_key_owner(ui.preview, preview::main_preview_key("/d/a.txt"), "/elsewhere/a.txt");
  tab().cursor = "/d/a.txt";
  EXPECT_EQ(frame(), 0u);
}

// A link shows its target's text: the card is shaped under the path the
// text was read from and keyed by, not the link's own.
TEST_F(PreviewCardShapingTest, ALinkShowsItsTargetsText) {
  tab().cursor = "/d/l.txt";
  EXPECT_GT(frame(), 0u);
  EXPECT_EQ(frame(), 0u);
}

}  // namespace
}  // namespace quorin::ui
