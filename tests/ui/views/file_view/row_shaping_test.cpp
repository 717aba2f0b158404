/*
 * Checks how the labels of file rows are shaped on demand, cached per tab and evicted, and which
 * texts go into a row's cells. Rows are shaped for a requested range, stored in the tab's row
 * cache and queued in shaping order, and the oldest leave once the limit is passed. A change of
 * the item font size invalidates what was shaped before. A counting shaper stands in for real text
 * layout, so the tests can tell a cache hit from new work and see the metrics asked for. The last
 * tests cover the cell texts of volumes, devices and names with control characters.
 */
#include "ui/views/file_view/row_shaping.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/rows/row_cell_texts.h"
#include "ui/views/file_view/shaped_row.h"
#include "fs/rows/size_texts.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_reset.h"
#include "text/text_layout.h"

namespace quorin::ui {
namespace {

// A tab over generated entries, one row each.
Tab tab_in_home(std::size_t n) {
  Tab tab;
  tab.location = "/home/u";
  for (std::size_t i = 0; i < n; ++i) {
    fs::DirEntry e;
    e.name = "f" + std::to_string(i);
    e.path = "/home/u/" + e.name;
    tab.entries.push_back(e);
    tab.rows.push_back(fs::ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(i), .depth = 0, .score = 0});
  }
  // The cache is sized from the rows, so this has to follow the loop that adds them.
  reset_row_cache(tab);
  return tab;
}

// Labels are "shaped" into empty layouts that remember their metrics.
struct CountingRowShaper {
  int shaped = 0;
  std::vector<ItemMetrics> metrics;
  TabContext context() {
    TabContext ctx;
    // The callback captures this, so the shaper must outlive every context made from it.
    ctx.shape_item_label = [this](std::string_view, const ItemMetrics& m) {
      ++shaped;
      metrics.push_back(m);
      auto layout = std::make_shared<text::TextLayout>();
      // Keeping the requested size in the layout lets a test see which font size a cached label
      // was shaped for.
      layout->font_size = m.font_size;
      return std::shared_ptr<const text::TextLayout>(std::move(layout));
    };
    return ctx;
  }
};

// Settings such as the font size are global, so they are reset on both sides of each test to keep
// one test's values out of the next.
class RowShaping : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_all_settings_for_tests(); }
  void TearDown() override { store::reset_all_settings_for_tests(); }
};

TEST_F(RowShaping, ScrollingThroughFiveThousandRowsKeepsTheLast4096Shaped) {
  Tab tab = tab_in_home(5000);
  CountingRowShaper shaper;
  const TabContext ctx = shaper.context();
  // The end of the range is exclusive: rows 0 to 9 are shaped and row 10 is not.
  ensure_rows_shaped(tab, ctx, 0, 10);
  EXPECT_TRUE(tab.row_cache[9]);
  EXPECT_FALSE(tab.row_cache[10]);
  const int after_first = shaper.shaped;
  ensure_rows_shaped(tab, ctx, 0, 10);
  EXPECT_EQ(shaper.shaped, after_first);  // cached rows are not shaped again

  // A hundred steps of 50 rows cover all 5000. Rows are queued in index order, so 5000 - 4096 =
  // 904 of them, rows 0 to 903, are pushed out again.
  for (std::size_t first = 0; first < 5000; first += 50) ensure_rows_shaped(tab, ctx, first, first + 50);
  EXPECT_EQ(tab.shaped_row_window.size(), kShapedRowLimit);
  const auto shaped = std::count_if(tab.row_cache.begin(), tab.row_cache.end(), [](const auto& r) { return r != nullptr; });
  EXPECT_EQ(shaped, 4096);
  EXPECT_FALSE(tab.row_cache[0]);  // the first 904 shaped were evicted
  EXPECT_FALSE(tab.row_cache[903]);
  EXPECT_TRUE(tab.row_cache[904]);

  // Scrolling back shapes them again, evicting in shaping order: a cache
  // hit does not make a row younger.
  ensure_rows_shaped(tab, ctx, 0, 1);
  EXPECT_TRUE(tab.row_cache[0]);
  // Row 904 was the oldest left in the full window, so it makes way for row 0, which joins at the
  // back.
  EXPECT_FALSE(tab.row_cache[904]);
  EXPECT_EQ(tab.shaped_row_window.back(), 0U);

  // An end beyond the rows shapes up to the last row.
  ensure_rows_shaped(tab, ctx, 4990, 9999);
  EXPECT_TRUE(tab.row_cache[4999]);
  EXPECT_EQ(tab.row_cache.size(), 5000U);
}

TEST_F(RowShaping, RowsAndTheEllipsisFollowTheItemFontSize) {
  Tab tab = tab_in_home(20);
  CountingRowShaper shaper;
  const TabContext ctx = shaper.context();
  ensure_rows_shaped(tab, ctx, 0, 5);
  ASSERT_TRUE(tab.ellipsis_label);
  EXPECT_EQ(tab.row_font_size, 14.0F);
  // The "…" is shaped first, at most 64 px wide; row labels at the row
  // height, 4096 px wide.
  ASSERT_FALSE(shaper.metrics.empty());
  EXPECT_EQ(shaper.metrics.front().max_width, 64.0F);
  EXPECT_EQ(shaper.metrics.back().max_width, 4096.0F);
  EXPECT_EQ(shaper.metrics.back().line_height, 22.0F);

  // A new item font size drops every cached row and the "…".
  store::font_size.set(18.0F);
  // The change of setting alone does nothing to the tab; the next shaping call notices that the
  // size differs from the tab's row font size and starts the cache afresh.
  ensure_rows_shaped(tab, ctx, 10, 12);
  EXPECT_EQ(tab.row_font_size, 18.0F);
  EXPECT_FALSE(tab.row_cache[0]);
  EXPECT_TRUE(tab.row_cache[10]);
  // Only rows 10 and 11 remain, since the five rows shaped at the old size left the window as
  // well.
  EXPECT_EQ(tab.shaped_row_window.size(), 2U);
  ASSERT_TRUE(tab.ellipsis_label);
  EXPECT_EQ(tab.ellipsis_label->font_size, 18.0F);
  EXPECT_EQ(tab.row_cache[10]->name.layout->font_size, 18.0F);
}

TEST_F(RowShaping, AnUncachedRowGivesTheEmptyDefaultLabels) {
  Tab tab = tab_in_home(3);
  tab.entries[1].kind_text = "Text";
  CountingRowShaper shaper;
  ensure_rows_shaped(tab, shaper.context(), 1, 2);

  const auto cached = entry_row_refs(tab, 1);
  ASSERT_TRUE(cached);
  // Comparing addresses shows that the result refers to the tab's own entry instead of a copy, so
  // it is only usable while the entries stay in place.
  EXPECT_EQ(&cached->entry, &tab.entries[1]);
  EXPECT_EQ(cached->name.text, "f1");
  EXPECT_EQ(cached->type.text, "Text");
  EXPECT_TRUE(cached->name.layout);

  const auto uncached = entry_row_refs(tab, 0);
  ASSERT_TRUE(uncached);
  EXPECT_TRUE(uncached->name.text.empty());
  EXPECT_FALSE(uncached->name.layout);
  EXPECT_EQ(&uncached->name, &uncached->size);  // one shared empty label
  // Row 3 is past the end of three rows and gives nothing at all, unlike a row that exists but is
  // not cached.
  EXPECT_FALSE(entry_row_refs(tab, 3));
}

TEST_F(RowShaping, SecondLineIsTheFolderBelowTheTabsOrTheTrashItemsOrigin) {
  Tab tab = tab_in_home(0);
  const auto entry = [](std::string path) {
    fs::DirEntry e;
    e.path = std::move(path);
    return e;
  };
  tab.entries = {entry("/home/u/a.txt"), entry("/home/u/sub/deeper/b.txt"), entry("/home/user2/c.txt"),
                 entry(*fs::trash_item_location("/home/u/photos/d.jpg", "/home/u/.local/share/Trash/files/d.jpg")),
                 entry(*fs::trash_item_location("/e.txt", "/home/u/.local/share/Trash/files/e.txt"))};
  EXPECT_EQ(fs::entry_secondary_path(tab, 0), "");
  EXPECT_EQ(fs::entry_secondary_path(tab, 1), "sub/deeper");
  // "/home/user2" begins with the same characters as "/home/u" but is not below it, so a bare
  // prefix comparison would be wrong here.
  EXPECT_EQ(fs::entry_secondary_path(tab, 2), "");
  // For a trashed item the line names the folder it was deleted from, not its place in the trash;
  // a file from the top level gives "/".
  EXPECT_EQ(fs::entry_secondary_path(tab, 3), "/home/u/photos");
  EXPECT_EQ(fs::entry_secondary_path(tab, 4), "/");
  // An index beyond the entries gives an empty text.
  EXPECT_EQ(fs::entry_secondary_path(tab, 7), "");
}

TEST_F(RowShaping, GroupLabelsAreReshapedOnlyWhenGroupsOrTheFontSizeChange) {
  Tab tab = tab_in_home(3);
  tab.groups = {fs::RowGroup{}, fs::RowGroup{}};
  // The groups are written directly here, so the revision must be raised by hand; it is what the
  // label revision is compared against.
  tab.groups_revision += 1;
  CountingRowShaper shaper;
  const TabContext ctx = shaper.context();
  reshape_item_labels(tab, ctx);
  EXPECT_EQ(tab.group_labels.size(), 2U);
  EXPECT_EQ(tab.group_count_labels.size(), 2U);
  EXPECT_EQ(tab.group_labels_revision, tab.groups_revision);
  const int once = shaper.shaped;
  reshape_item_labels(tab, ctx);
  EXPECT_EQ(shaper.shaped, once);
  store::font_size.set(12.0F);
  reshape_item_labels(tab, ctx);
  // The second round shapes exactly as many labels as the first, so the new size renews all of
  // them and the call in between added none.
  EXPECT_EQ(shaper.shaped, 2 * once);
  EXPECT_EQ(tab.group_label_font_size, 12.0F);
}

TEST(RowShapingBudget, FourScreensUpToTheDefaultCapacityWithAMarginOf256) {
  // The budget is the larger of visible + 256 and four times visible capped at 4096. For 1000 rows
  // that is 4000 against 1256; for 2000, 8000 is capped to 4096; for 5000 the margin wins with
  // 5256, so the visible rows always fit.
  for (const auto& [visible, budget] : {std::pair<std::size_t, std::size_t>{10, 266}, {1000, 4000}, {2000, 4096},
                                       {800, 3200}, {5000, 5256}, {0, 256}}) {
    EXPECT_EQ(row_shaping_budget(visible), budget) << visible;
  }
}

TEST_F(RowShaping, OnlyARowWithAnExtraTextGetsAnExtraLabel) {
  CountingRowShaper shaper;
  const TabContext ctx = shaper.context();
  const ItemMetrics metrics{.font_size = 13.0F, .line_height = 20.0F, .max_width = 4096.0F};
  fs::DirEntry file;
  file.name = "a.txt";
  file.path = "/d/a.txt";
  // An empty second line produces no label, and an ordinary file has no extra text either.
  const auto plain = shape_row_labels(file, "", ctx.shape_item_label, metrics);
  EXPECT_FALSE(plain->extra);
  EXPECT_FALSE(plain->second);

  fs::DirEntry volume;
  volume.name = "Disk";
  volume.path = "/";
  volume.volume = fs::VolumeInfo{.fs_label = "EXT4", .free_bytes = 0, .total_bytes = 0};
  const auto shaped = shape_row_labels(volume, "sub", ctx.shape_item_label, metrics);
  EXPECT_TRUE(shaped->extra);
  EXPECT_TRUE(shaped->second);
}

TEST_F(RowShaping, ALowerCapacityDropsTheOldestShapedRows) {
  Tab tab = tab_in_home(600);
  CountingRowShaper shaper;
  const TabContext ctx = shaper.context();
  ensure_rows_shaped(tab, ctx, 0, 600);
  // Lowering the limit evicts at once, without waiting for the next shaping: rows 0 to 333 go and
  // the last 266 stay.
  set_shaped_row_limit(tab, 266);
  EXPECT_EQ(tab.shaped_row_window.size(), 266U);
  EXPECT_EQ(tab.row_cache[0], nullptr);
  EXPECT_NE(tab.row_cache[599], nullptr);
  ensure_rows_shaped(tab, ctx, 0, 10);
  // The lower limit stays with the tab, so ten newly shaped rows push out ten older ones.
  EXPECT_EQ(tab.shaped_row_window.size(), 266U);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

// This PC titles kind 0 "Type", kind 1 "File System", kinds 2 and 3 "Free
// Space" and "Size": each volume text lands in the cell those columns show.
TEST(VolumeRowCells, EachVolumeTextSitsUnderItsThisPcColumn) {
  fs::DirEntry root;
  root.name = "File System";
  root.path = "/";
  root.is_folder = true;
  // With a total of 0 the space counts as unmeasured, and the cells show dashes instead of zero
  // sizes.
  root.volume = fs::VolumeInfo{.fs_label = "EXT4", .free_bytes = 0, .total_bytes = 0};
  const fs::RowCellTexts unmeasured = fs::row_cell_texts(root, "Local Disk");
  EXPECT_EQ(unmeasured.cells[2], "Local Disk");  // the Date kind's cell
  EXPECT_EQ(unmeasured.cells[1], "EXT4");        // the Type kind's cell
  EXPECT_EQ(unmeasured.cells[4], "\u2014");
  EXPECT_EQ(unmeasured.cells[5], "\u2014");

  root.volume->free_bytes = 1024;
  root.volume->total_bytes = 4096;
  const fs::RowCellTexts measured = fs::row_cell_texts(root, "Local Disk");
  // Cell 4 takes the free space and cell 5 the total; different values make a swap of the two
  // visible.
  EXPECT_EQ(measured.cells[4], fs::format_byte_size(1024));
  EXPECT_EQ(measured.cells[5], fs::format_byte_size(4096));
}

// A phone among the volumes shows its drive text under "Type" and dashes
// where a volume shows its file system and space.
TEST(VolumeRowCells, ADeviceRootHasOnlyItsDriveText) {
  fs::DirEntry phone;
  phone.name = "Pixel 7";
  phone.path = fs::device_location("mtp://Pixel/", "");
  phone.is_folder = true;
  // The phone has no volume info, which is why its file system and space cells are dashes.
  phone.count_state = fs::kNothingToCount;
  const fs::RowCellTexts texts = fs::row_cell_texts(phone, "Portable Device");
  EXPECT_EQ(texts.cells[2], "Portable Device");
  for (const std::size_t dashed : {1, 4, 5}) EXPECT_EQ(texts.cells[dashed], "\u2014") << dashed;
  EXPECT_EQ(texts.extra, "\u2014");
}

// The row draws the name with its controls made visible; the entry keeps
// the real name for file operations.
TEST(NameCell, ShowsControlsInTheNameAsMarks) {
  fs::DirEntry entry;
  entry.name = "rtl\u202Etxt.exe";
  entry.path = "/d/rtl\u202Etxt.exe";
  // The right-to-left override would make the name display as if it ended in another extension, so
  // it is spelled out as its code point between angle marks.
  EXPECT_EQ(fs::row_cell_texts(entry, "").cells[0], "rtl\u2039U+202E\u203Atxt.exe");
  entry.name = "a\nb";
  EXPECT_EQ(fs::row_cell_texts(entry, "").cells[0], "a\u2039U+000A\u203Ab");
  EXPECT_EQ(entry.name, "a\nb");
}

}  // namespace
}  // namespace quorin::ui
