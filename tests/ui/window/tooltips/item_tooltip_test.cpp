#include "ui/window/tooltips/item_tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/clock.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "fs/tabs/selection.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/views/pane_view/item_name_rect.h"
#include "ui/window/hover/cursor_icon.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/tooltips/update_tooltips.h"
#include "ui/window/tooltips/folder_size_tooltip.h"

namespace quorin::ui {
namespace {

constexpr float kItemWinW = 1100.0F;
constexpr float kItemWinH = 700.0F;

class ItemTooltipTest : public quorin::testing::UiWindowTest {
 protected:
  ItemTooltipTest() {
    dir.write("notes.txt", "hello");
    dir.mkdir("photos");
    dir.write("photos/a.png", "x");
    open_window(dir.path().string(), kItemWinW);
    store::reset_dir_stats_cache_for_tests();
  }
  ~ItemTooltipTest() override { store::reset_dir_stats_cache_for_tests(); }

  PaneLayout panes() const { return layout_pane_area(ui, kItemWinW, kItemWinH); }
  std::size_t hover(std::string_view name) {
    const std::size_t row = *fs::row_of_path(tab(), at(name));
    tab().hovered_row = row;
    return tab().rows[row].entry;
  }
  // The item's name as the view places it, in window pixels.
  Rect name_rect(std::string_view name) {
    return *item_name_rect(WindowPreviewLookup(ui.preview), pane(), panes().rects.at(0).rect, at(name));
  }
  std::optional<TooltipContent> item_tip(float x, float y, std::optional<std::uint64_t> shown = std::nullopt) {
    return item_tooltip(ui, panes(), x, y, shown);
  }
  // The centre of a statistics column on the hovered row's line.
  std::pair<float, float> stats_cell(ColumnKind kind, float row_y) {
    const Rect pane_rect = panes().rects.at(0).rect;
    for (const ColumnPosition& c : details_list_geometry(pane(), pane_rect.width, pane_rect.height).columns.columns) {
      if (c.kind == kind) return {pane_rect.x + c.x + c.width / 2, row_y};
    }
    ADD_FAILURE() << "column not shown";
    return {0, 0};
  }
};

// Over a file's name the tip names its type, path, time and size, anchored
// on the name; beside the name cell there is none. The same item keeps its
// key and its lines are not made again; a changed item is another tooltip.
TEST_F(ItemTooltipTest, ADetailsRowShowsItsDetailsOverItsName) {
  ASSERT_EQ(tab().view_mode, fs::ViewMode::Details);
  const std::size_t entry = hover("notes.txt");
  const fs::DirEntry& e = tab().entries[entry];
  const Rect name = name_rect("notes.txt");
  const float cy = name.y + name.height / 2;
  const auto tip = item_tip(name.x + 10, cy);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->lines, (std::vector<std::string>{e.kind_text, at("notes.txt"), fs::format_timestamp(e.modified), "5 B"}));
  EXPECT_EQ(tip->anchor, name);

  const auto again = item_tip(name.x + 40, cy, tip->key);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->key, tip->key);
  EXPECT_TRUE(again->lines.empty()) << "the shown item's lines are not made again";

  const auto [date_x, date_y] = stats_cell(ColumnKind::Size, cy);
  EXPECT_FALSE(item_tip(date_x, date_y)) << "only the name cell shows the item's tip";

  tab().entries[entry].size = 6;
  const auto changed = item_tip(name.x + 10, cy, tip->key);
  ASSERT_TRUE(changed);
  EXPECT_NE(changed->key, tip->key);
  EXPECT_EQ(changed->lines.back(), "6 B");
}

// In the icons view the file's tip shows wherever the pointer rests on
// its cell, on the icon as on the caption, found by the window's own hover
// and anchored on the caption, in a list-style cell as in small and large
// grid cells; beside the cells there is none.
TEST_F(ItemTooltipTest, AnIconsViewItemShowsItsDetailsOnItsIconAndCaption) {
  tab().view_mode = fs::ViewMode::Icons;
  const PaneArea area =
      pane_area_at(ui, SurfaceSize{static_cast<std::uint32_t>(kItemWinW), static_cast<std::uint32_t>(kItemWinH)});
  const auto rest = [&](float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
    update_hover(ui, area, 0, ui::TabContext{});
    return choose_tooltip(ui, kItemWinW, kItemWinH);
  };
  // Indices into the icon sizes: 16 px (a list-style cell), 32 and 100 px.
  for (const float level : {0.0F, 1.0F, 8.0F}) {
    SCOPED_TRACE(level);
    tab().shown_icon_level = level;
    const Rect pane_rect = panes().rects.at(0).rect;
    const std::size_t row = *fs::row_of_path(tab(), at("notes.txt"));
    const Rect cell = *icons_item_rect(pane(), pane_rect.width, pane_rect.height, row);
    const Rect caption = name_rect("notes.txt");
    const IconCellMetrics metrics = icon_cell_metrics(level);
    // A grid cell's icon sits 12 px below its top, centred; a list-style
    // cell's at its start.
    const float icon_x = pane_rect.x + (metrics.shows_icon ? cell.x + cell.width / 2 : cell.x + 13);
    const float icon_y =
        pane_rect.y + (metrics.shows_icon ? cell.y + 12 + metrics.icon_size / 2 : cell.y + cell.height / 2);
    const auto on_icon = rest(icon_x, icon_y);
    ASSERT_TRUE(on_icon) << "resting on the icon";
    ASSERT_EQ(on_icon->lines.size(), 4u);
    EXPECT_EQ(on_icon->lines[1], at("notes.txt"));
    EXPECT_EQ(on_icon->anchor, caption);
    const auto on_caption = rest(caption.x + caption.width / 2, caption.y + caption.height / 2);
    ASSERT_TRUE(on_caption) << "resting on the caption";
    EXPECT_EQ(on_caption->key, on_icon->key);
    EXPECT_FALSE(rest(pane_rect.x + cell.x + cell.width + 300, icon_y)) << "beside the cells";
  }
}

// A folder shows its measured size, "—" until it is known; while its peek
// fan opens there is no tip, and from half open on the peeked picture is
// named below.
TEST_F(ItemTooltipTest, AFolderShowsItsSizeAndThePeekedPicture) {
  const std::size_t entry = hover("photos");
  fs::DirEntry& e = tab().entries[entry];
  const Rect name = name_rect("photos");
  const float x = name.x + 10, y = name.y + name.height / 2;
  EXPECT_EQ(item_tip(x, y)->lines.back(), "—");
  e.count_state = fs::kCountKnown;
  e.bytes_below = 2048;
  EXPECT_EQ(item_tip(x, y)->lines.back(), "2.0 KB");

  store::folder_peek_style.set(0);
  ui.folder_images[e.path] = {fs::FolderImage{.name = "a.png", .modified = std::nullopt, .size = 1},
                              fs::FolderImage{.name = "b.png", .modified = base::FileTime{86400 * 365, 0}, .size = 3}};
  tab().peek.current = 3;
  tab().peek.spread = 0.3F;
  EXPECT_FALSE(item_tip(x, y)) << "a fan still opening shows no item tip";
  tab().peek.spread = 0.6F;
  const auto tip = item_tip(x, y);
  ASSERT_TRUE(tip);
  ASSERT_EQ(tip->lines.size(), 6u);
  EXPECT_EQ(tip->lines[4], "b.png");
  EXPECT_EQ(tip->lines[5], "3 B · " + fs::format_timestamp(base::FileTime{86400 * 365, 0}));
  store::folder_peek_style.set(4);
  EXPECT_EQ(item_tip(x, y)->lines.size(), 4u) << "with the fan off the folder shows its own details only";
}

// A folder's statistics cells: "Scanning…" until a complete walk was
// stored, then when; the column's figure in full.
TEST_F(ItemTooltipTest, AFolderSizeCellShowsItsFigureInFull) {
  const std::size_t entry = hover("photos");
  fs::DirEntry& e = tab().entries[entry];
  const Rect name = name_rect("photos");
  const float row_y = name.y + name.height / 2;
  const auto tip_at = [&](ColumnKind kind) {
    const auto [x, y] = stats_cell(kind, row_y);
    return folder_size_tooltip(ui, panes(), x, y, std::nullopt);
  };
  const auto pending = tip_at(ColumnKind::Size);
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->lines, (std::vector<std::string>{"Scanning…", "Size  0 bytes (0 B)"}));

  e.count_state = fs::kCountKnown;
  e.bytes_below = 1234567;
  e.files_below = 1204;
  e.folders_below = 38;
  base::FakeClock clock(base::WallTime{} + std::chrono::seconds(86400 * 400));
  const store::DirStats stats{.path = e.path, .folders = 38, .files = 1204, .size = 1234567, .complete = true, .modified = std::nullopt};
  store::store_dir_stats(std::span(&stats, 1), clock);
  const std::string scanned = "Last scan  " + fs::format_timestamp(base::FileTime{86400 * 400, 0});
  struct Case {
    ColumnKind column;
    std::string figure;
  };
  const Case cases[] = {{ColumnKind::Size, "Size  1,234,567 bytes (1.2 MB)"},
                        {ColumnKind::Files, "Files  1,204"},
                        {ColumnKind::Folders, "Folders  38"}};
  for (const Case& c : cases) {
    const auto tip = tip_at(c.column);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->lines, (std::vector<std::string>{scanned, c.figure}));
    EXPECT_NE(tip->key, pending->key);
  }
  const auto [date_x, date_y] = stats_cell(ColumnKind::Date, row_y);
  EXPECT_FALSE(folder_size_tooltip(ui, panes(), date_x, date_y, std::nullopt));
  hover("notes.txt");
  const auto [file_x, file_y] = stats_cell(ColumnKind::Size, row_y);
  EXPECT_FALSE(folder_size_tooltip(ui, panes(), file_x, file_y, std::nullopt)) << "files have no statistics";
}

// The pointer on a folder's statistics cell shows the pointing hand, where
// those figures come from; an open menu or a pointer capture keeps the arrow,
// and so does a file's cell.
TEST_F(ItemTooltipTest, AFolderSizeCellTakesThePointingHandUnlessAnOverlayOrCaptureHoldsThePointer) {
  const PaneArea area =
      pane_area_at(ui, SurfaceSize{static_cast<std::uint32_t>(kItemWinW), static_cast<std::uint32_t>(kItemWinH)});
  hover("photos");
  const Rect name = name_rect("photos");
  const auto [x, y] = stats_cell(ColumnKind::Size, name.y + name.height / 2);
  ui.pointer_x = x;
  ui.pointer_y = y;
  EXPECT_EQ(cursor_icon_for(ui, area), CursorIcon::Pointer);
  ui.small_menus.main.open = true;
  EXPECT_EQ(cursor_icon_for(ui, area), CursorIcon::Default) << "a menu is open";
  ui.small_menus.main.open = false;
  ui.pointer.capture = capture::RubberBand{};
  EXPECT_EQ(cursor_icon_for(ui, area), CursorIcon::Default) << "a drag holds the pointer";
  ui.pointer.capture = {};
  hover("notes.txt");
  EXPECT_EQ(cursor_icon_for(ui, area), CursorIcon::Default) << "files have no statistics";
}

}  // namespace
}  // namespace quorin::ui
