/*
 * Checks the steps that carry the state of preview views from frame to frame: reading on in long
 * texts, starting over when the file changes, the picture a hovered folder leads with, and the fan
 * that spreads its pictures. A test plays the user by changing the cursor, scroll or hovered row,
 * runs a step, and reads what it left in the tab's preview memory or peek state. The order
 * matters, because a step compares the present file or folder with the one it saw last. The final
 * test drives the fan's spring by itself, with no window.
 */
#include "ui/window/frame/preview_view_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/frame/folder_peek_step.h"
#include "ui/window/walks/folder_spread.h"
#include "ui/window/frame/preview_requests.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// One window whose pane lists /d with its details panel open.
class PreviewViewStepsTest : public ::testing::Test {
 protected:
  PreviewViewStepsTest() : ui(new_ui_state(ctx, "/nowhere", [] {}, 800.0F)) {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
    std::vector<fs::DirEntry> entries;
    // There are two texts, two sheets, two PDFs and two folders, so a test can move from one file
    // to another of the same kind.
    for (const char* path : {"/d/a.txt", "/d/b.txt", "/d/s.xlsx", "/d/t.ods", "/d/p.pdf", "/d/q.pdf", "/d/pics",
                             "/d/more"}) {
      fs::DirEntry entry;
      entry.path = path;
      entry.name = std::string(path).substr(3);
      // A name without a dot is taken for a folder, which here means "pics" and "more".
      entry.is_folder = entry.name.find('.') == std::string::npos;
      entries.push_back(entry);
    }
    ui::set_entries(tab(), std::move(entries), {});
    fs::rebuild_view(tab());
    // visible_rows dereferences the panel's rectangle, and the texts and pages in these tests are
    // shown in that panel.
    tab().preview_hidden = false;
    // Notes the path and decodes nothing, so a test can tell from the list whether more text was
    // asked for.
    ui.preview.launch_text = [this](preview::TextDecodeJob job) {
      asked.push_back(job.path);
      return true;
    };
  }
  ~PreviewViewStepsTest() override {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
  }
  Tab& tab() { return active_tab(focused_pane(ui)); }
  PaneLayout layout() { return layout_panes(ui, Rect{0, 0, 800, 600}); }
  // Indexing creates an empty record on first use, so this works before any step has run for the
  // tab.
  TabPreviewMemory& kept() { return memory.tabs[tab().tab_id]; }
  // Finds a path's place in the sorted rows, which differs from its place in the entries. A path
  // that is not listed gives the number of rows, which is no valid row.
  std::size_t row_of(const std::string& path) {
    for (std::size_t row = 0; row < tab().rows.size(); ++row) {
      if (tab().entries[tab().rows[row].entry].path == path) return row;
    }
    return tab().rows.size();
  }
  // The rows the panel shows of a text at scroll 0.
  std::uint64_t visible_rows() {
    const std::optional<PaneViewGeometry> g =
        pane_view_geometry(focused_pane(ui), layout_panes(ui, Rect{0, 0, 800, 600}));
    const Rect panel = *info_panel_rect(tab(), *g);
    // A partly visible row counts as a whole one. With a panel 400 high and a font size of 13,
    // (400 - 16) / 16.9 is about 22.7, so 23 rows. The tests sit one row from the limit, so this
    // has to agree with the count used for reading on.
    return static_cast<std::uint64_t>(std::ceil((panel.height - 16.0F) / (store::font_size() * 1.3F)));
  }
  // A loaded text of `rows` lines with more to come.
  void load_text(const std::string& path, std::uint64_t rows) {
    preview::TextPreview entry;
    entry.more = 1;
    entry.lines.assign(rows, "x");
    entry.total_bytes = rows;
    // A second call for the same path replaces the earlier text, which lets a test change its
    // length.
    ui.preview.text_cache[preview::main_preview_key(path)] = std::move(entry);
    // As a decode for this file would have left it.
    preview::set_key_owner(ui.preview, preview::main_preview_key(path), path);
  }
  // Plays one frame and tells whether it asked for more text. Loading flags and in-flight keys are
  // cleared first, since an ask left over from the call before could hold back the next one.
  bool reads_on(const std::optional<PreviewFind>& find = std::nullopt) {
    asked.clear();
    for (auto& [key, entry] : ui.preview.text_cache) entry.loading = false;
    ui.preview.text_in_flight.clear();
    continue_shown_texts(ui, memory, layout(), find);
    return !asked.empty();
  }

  ui::TabContext ctx;
  UiState ui;
  PreviewFrameMemory memory;
  std::vector<std::string> asked;
};

TEST_F(PreviewViewStepsTest, TheTextViewReadsOnNearItsEndByItsOwnScrollAndStartsOverOnAnotherFile) {
  tab().cursor = "/d/a.txt";
  const std::uint64_t visible = visible_rows();
  const float row = store::font_size() * 1.3F;
  // At scroll 0 this leaves exactly 251 rows below the view. Reading on starts at 250, so the next
  // step needs to scroll by only one row.
  load_text("/d/a.txt", visible + 251);
  EXPECT_FALSE(reads_on()) << "251 rows below the view: enough";
  EXPECT_EQ(kept().text_view.path, "/d/a.txt");
  // The scroll is in pixels, so one row is the font size times 1.3.
  kept().text_view.scroll = row;
  EXPECT_TRUE(reads_on()) << "one row further down only 250 lie below";

  // A find reads on however far the view is from the end, but only a find
  // with a query, in this pane, in this file.
  kept().text_view.scroll = 0.0F;
  const std::uint32_t pane = focused_pane(ui).id;
  // The view is back at the top, where the same text was enough before, so the find alone causes
  // this read. The three calls after it each change one field: the query, the pane, then the file.
  EXPECT_TRUE(reads_on(PreviewFind{.pane_id = pane, .path = "/d/a.txt", .query = "x"}));
  EXPECT_FALSE(reads_on(PreviewFind{.pane_id = pane, .path = "/d/a.txt", .query = ""}));
  EXPECT_FALSE(reads_on(PreviewFind{.pane_id = pane + 1, .path = "/d/a.txt", .query = "x"}));
  EXPECT_FALSE(reads_on(PreviewFind{.pane_id = pane, .path = "/d/b.txt", .query = "x"}));
  // The text is still marked as having more to come, so it is the line count that stops the find
  // here.
  load_text("/d/a.txt", 1'000'000);
  EXPECT_FALSE(reads_on(PreviewFind{.pane_id = pane, .path = "/d/a.txt", .query = "x"})) << "a million lines: done";

  // Another file starts at the top: its 251 rows below the view are enough
  // although the last file was scrolled.
  kept().text_view.scroll = 40.0F * row;
  tab().cursor = "/d/b.txt";
  load_text("/d/b.txt", visible + 251);
  EXPECT_FALSE(reads_on());
  EXPECT_EQ(kept().text_view.path, "/d/b.txt");
  EXPECT_FLOAT_EQ(kept().text_view.scroll, 0.0F);
}

TEST_F(PreviewViewStepsTest, PagedAndSheetViewsStartOverOnAnotherFileOnly) {
  tab().cursor = "/d/s.xlsx";
  // The first call ties the sheet view to this file. Without it the later call would take the file
  // for a new one and clear the place set below.
  reset_per_file_views(ui, memory);
  kept().sheet_view.sheet = 2;
  kept().sheet_view.scroll_x = 30.0F;
  kept().sheet_view.scroll_y = 90.0F;
  // A page number left here shows whether resetting a sheet touches the page state, which belongs
  // to paged files.
  tab().current_page = 3;
  reset_per_file_views(ui, memory);
  EXPECT_EQ(kept().sheet_view.sheet, 2U) << "the same sheet file keeps its place";
  const auto requests = build_preview_requests(ui, memory, layout()).requests;
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_EQ(requests[0].key, preview::sheet_cache_key("/d/s.xlsx", 2)) << "the sheet the view is on is asked for";
  EXPECT_EQ(tab().current_page, 3U) << "a sheet leaves the page alone";

  // Moving to another sheet file takes the view to its first sheet and back to the top left
  // corner.
  tab().cursor = "/d/t.ods";
  reset_per_file_views(ui, memory);
  EXPECT_EQ(kept().sheet_view.path, "/d/t.ods");
  EXPECT_EQ(kept().sheet_view.sheet, 0U);
  EXPECT_FLOAT_EQ(kept().sheet_view.scroll_x, 0.0F);
  EXPECT_FLOAT_EQ(kept().sheet_view.scroll_y, 0.0F);

  tab().cursor = "/d/p.pdf";
  // The page still stands at 3 from above; the first PDF the paged view meets sets it to 0.
  reset_per_file_views(ui, memory);
  EXPECT_EQ(tab().current_page, 0U);
  tab().current_page = 4;
  reset_per_file_views(ui, memory);
  EXPECT_EQ(tab().current_page, 4U);
  tab().cursor = "/d/q.pdf";
  reset_per_file_views(ui, memory);
  EXPECT_EQ(tab().current_page, 0U);
  EXPECT_EQ(kept().sheet_view.path, "/d/t.ods") << "one walk, each view its own file";
}

TEST_F(PreviewViewStepsTest, AHoveredFolderLeadsWithItsCounterWhichTheWheelStepsAndAMoveRestarts) {
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = store::icon_step_for_class(2);
  // Cards are made for the rows in the grid's noted range. No request step runs in this test, so
  // the range is set by hand to cover all rows.
  memory.tabs[tab().tab_id].icon_range = std::pair<std::size_t, std::size_t>{0, tab().rows.size()};
  const std::size_t pics = row_of("/d/pics");
  const std::size_t more = row_of("/d/more");
  // Builds the cards afresh on each call, so it shows the counter as the latest wheel or hover
  // step left it.
  const auto card = [&](const std::string& path) {
    for (const FolderCard& c : folder_cards(ui, memory, layout())) {
      if (c.path == path) return c;
    }
    return FolderCard{};
  };
  // The result tells whether the folder took the wheel; false leaves the notches to the view.
  const auto wheel = [&](std::int32_t notches) { return step_folder_cover(ui, [=] { return notches; }); };

  EXPECT_FALSE(wheel(-1)) << "nothing hovered";
  tab().hovered_row = pics;
  EXPECT_FALSE(wheel(-1)) << "its pictures are not known yet";
  // Only the number of pictures matters here, so they are left at their defaults.
  ui.folder_images["/d/pics"] = std::vector<fs::FolderImage>(3);
  ui.folder_images["/d/more"] = std::vector<fs::FolderImage>(1);
  // Has to run after the hovered row changes, as this step ties the counter to the folder under
  // the pointer.
  track_folder_hovers(ui);
  EXPECT_TRUE(card("/d/pics").hovered);
  EXPECT_EQ(card("/d/pics").counter, 0U);
  EXPECT_FALSE(card("/d/more").hovered);

  // Wheel down steps on, wheel up back, wrapping over the three pictures.
  EXPECT_TRUE(wheel(-2));
  EXPECT_EQ(card("/d/pics").counter, 2U);
  EXPECT_TRUE(wheel(-1));
  EXPECT_EQ(card("/d/pics").counter, 0U);
  EXPECT_TRUE(wheel(1));
  EXPECT_EQ(card("/d/pics").counter, 2U);

  // Moving to another folder restarts the counter; one with a single
  // picture leaves the wheel to the view.
  tab().hovered_row = more;
  // The counter stood at 2 for the other folder, so the 0 read next shows the restart.
  track_folder_hovers(ui);
  EXPECT_EQ(card("/d/more").counter, 0U);
  EXPECT_FALSE(card("/d/pics").hovered);
  EXPECT_EQ(card("/d/pics").counter, 0U);
  EXPECT_FALSE(wheel(-1));
  tab().hovered_row = pics;
  track_folder_hovers(ui);
  EXPECT_EQ(card("/d/pics").counter, 0U) << "coming back starts over too";
}

TEST_F(PreviewViewStepsTest, AFolderUnderThePointerSpreadsWhileItRestsAndClosesOnceLeft) {
  tab().view_mode = fs::ViewMode::Icons;
  const std::size_t pics = row_of("/d/pics");
  const std::size_t more = row_of("/d/more");
  ui.folder_images["/d/pics"] = std::vector<fs::FolderImage>(3);
  ui.folder_images["/d/more"] = std::vector<fs::FolderImage>(1);
  const std::uint32_t pane = focused_pane(ui).id;
  // Runs n frames of dt seconds and returns the answer of the last one: true while the fan or the
  // rest timer still needs another frame.
  const auto frames = [&](int n, float dt) {
    bool moving = false;
    for (int i = 0; i < n; ++i) moving = animate_folder_peeks(ui, FrameStep{dt, dt}, {});
    return moving;
  };

  tab().hovered_row = more;
  // The 2 is the least number of pictures a folder needs to count. The last argument says whether
  // the details panel's folder may count as well.
  EXPECT_FALSE(first_peek_folder(ui, 2, true).has_value()) << "one picture does not spread";
  tab().hovered_row = pics;
  const std::optional<PeekFolder> found = first_peek_folder(ui, 2, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pane_id, pane);
  EXPECT_EQ(found->count, 3U);
  EXPECT_TRUE(frames(1, 0.0F)) << "a first frame moves nothing but asks for the next";
  EXPECT_FLOAT_EQ(tab().peek.spread, 0.0F);
  // In a grid the target is the folder's row; the panel's folder has a marker of its own, checked
  // further down.
  EXPECT_EQ(tab().peek.target, std::uint64_t{pics});
  EXPECT_FALSE(frames(120, 1.0F / 60.0F)) << "two seconds: spread and rested";
  EXPECT_FLOAT_EQ(tab().peek.spread, 1.0F);
  // The rest time stops at half a second however long the pointer stays.
  EXPECT_FLOAT_EQ(tab().peek.dwell, 0.5F);

  tab().hovered_row = more;
  // Leaving clears the rest time at once, while the spread eases back.
  frames(1, 1.0F / 60.0F);
  EXPECT_FLOAT_EQ(tab().peek.dwell, 0.0F);
  EXPECT_GT(tab().peek.spread, 0.0F) << "the fan closes over a few frames";
  // A step of 0.2 seconds is longer than the spring follows in detail, so it jumps to its end and
  // the target is dropped.
  frames(1, 0.2F);
  EXPECT_FLOAT_EQ(tab().peek.spread, 0.0F) << "a long frame lands at once";
  EXPECT_EQ(tab().peek.target, std::nullopt);

  // Off: the rest still counts, the fan stays shut.
  store::folder_peek_style.set(4);
  tab().hovered_row = pics;
  frames(60, 1.0F / 60.0F);
  EXPECT_FLOAT_EQ(tab().peek.spread, 0.0F);
  EXPECT_FLOAT_EQ(tab().peek.dwell, 0.5F);

  // A details list peeks at its cursor folder in the panel while the
  // pointer is over the list.
  tab().view_mode = fs::ViewMode::Details;
  tab().cursor = "/d/pics";
  // Row 0 only says that the pointer is over the list; the cursor decides which folder the panel
  // shows.
  tab().hovered_row = 0;
  ASSERT_TRUE(first_peek_folder(ui, 2, true).has_value());
  EXPECT_EQ(first_peek_folder(ui, 2, true)->target, kInfoPanelPeek);
  EXPECT_FALSE(first_peek_folder(ui, 2, false).has_value()) << "the wheel over a list scrolls it";
}

TEST(PeekSpring, LandsWithinItsToleranceAndJumpsOnLongSteps) {
  float position = 0.0F;
  float velocity = 0.0F;
  // The spring changes position and velocity in place and returns whether it is still moving. A
  // step of zero time moves nothing but is not at rest, since the target is 1.
  EXPECT_TRUE(step_peek_spring(position, velocity, 1.0F, 0.0F));
  EXPECT_FLOAT_EQ(position, 0.0F);
  // The limit lies between 32 and 33 parts of 1/240 second, about 0.133 and 0.138 seconds. Past it
  // the position is set to the target and the spring is at rest.
  EXPECT_FALSE(step_peek_spring(position, velocity, 1.0F, 33.0F / 240.0F));
  EXPECT_FLOAT_EQ(position, 1.0F);
  // The longest step that is still followed in detail: the position is on its way from 1 to 0 and
  // has not arrived.
  EXPECT_TRUE(step_peek_spring(position, velocity, 0.0F, 32.0F / 240.0F));
  EXPECT_GT(position, 0.0F);
  EXPECT_LT(position, 1.0F);
}

}  // namespace
}  // namespace quorin::ui
