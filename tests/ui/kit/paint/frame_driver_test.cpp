#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "support/temp_dir.h"
#include "ui/kit/paint/frame_clock.h"
#include "ui/window/frame/icon_demand.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/details/row_icons.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/frame/window_animations.h"
#include "ui/views/details/details_view.h"
#include "ui/chrome/window_panes/file_view_geometry.h"
#include "fs/rows/view_rows.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/group_fold_animation.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(FrameDriver, FrameStepIsZeroFirstAndCappedAfterAPause) {
  std::optional<Clock::time_point> previous;
  const Clock::time_point t0{1000s};
  EXPECT_EQ(advance_frame_clock(previous, t0, true).dt, 0.0F);
  EXPECT_EQ(previous, t0);
  EXPECT_NEAR(advance_frame_clock(previous, t0 + 10ms, true).dt, 0.01F, 1e-6F);
  EXPECT_EQ(advance_frame_clock(previous, t0 + 10ms + 2s, true).dt, 0.033333335F);
  // A clock that went backwards counts as no time.
  EXPECT_EQ(advance_frame_clock(previous, t0, true).dt, 0.0F);
  // Animations off: every eased value lands at once.
  const FrameStep off = advance_frame_clock(previous, t0 + 16ms, false);
  EXPECT_NEAR(off.dt, 0.016F, 1e-6F);
  EXPECT_EQ(off.animation_step, 1000000.0F);
}

TEST(FrameDriver, IconRasterSizeFollowsTheScale) {
  const struct {
    float scale;
    std::uint32_t size;
  } cases[] = {{1.0F, 16},  {1.13F, 20}, {0.5F, 16}, {3.0F, 48}, {1.25F, 20}, {1.5F, 24},
               {2.0F, 32},  {100.0F, 64}, {0.0F, 16}, {-2.0F, 16},
               {std::numeric_limits<float>::quiet_NaN(), 16}, {std::numeric_limits<float>::infinity(), 16}};
  for (const auto& c : cases) EXPECT_EQ(icon_raster_size(c.scale), c.size) << c.scale;
}

struct MixedFolder : quorin::testing::TempDir {
  MixedFolder() {
    mkdir("a_folder");
    write("b.txt", "x");
    write("c.PNG", "x");
    write("d.txt", "x");
    for (int i = 0; i < 60; ++i) write("z" + std::to_string(100 + i) + ".far", "x");
    write("zz_last.rare", "x");
  }
};

TEST(FrameDriver, IconDemandHoldsTheFolderKeyAndTheVisibleRows) {
  MixedFolder dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 300});
  const auto has = [](const std::vector<gpu::IconPictureKey>& keys, const fs::IconKey& key) {
    return std::find(keys.begin(), keys.end(), gpu::IconPictureKey::of(key)) != keys.end();
  };

  std::vector<gpu::IconPictureKey> keys = needed_icon_keys(ui, layout);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys[0], gpu::IconPictureKey::of(fs::IconKey::folder()));
  EXPECT_TRUE(has(keys, fs::IconKey::extension("txt")));
  EXPECT_TRUE(has(keys, fs::IconKey::extension("png")));
  EXPECT_EQ(std::count(keys.begin(), keys.end(), gpu::IconPictureKey::of(fs::IconKey::extension("txt"))), 1);
  // The last row is far below the 300-px pane: not needed yet.
  EXPECT_FALSE(has(keys, fs::IconKey::extension("rare")));

  // Scrolled to the end, its icon is needed.
  active_tab(focused_pane(ui)).list_scroll = 22.0F * 60.0F;
  keys = needed_icon_keys(ui, layout);
  EXPECT_TRUE(has(keys, fs::IconKey::extension("rare")));
  EXPECT_FALSE(has(keys, fs::IconKey::extension("png")));

  // An open menu wants the icons of its rows and of a submenu not yet
  // opened, so they are ready when it first shows.
  MenuItem open_with;
  open_with.label = text::TextLayout{};
  open_with.submenu = std::vector<MenuItem>(1);
  (*open_with.submenu)[0].label = text::TextLayout{};
  (*open_with.submenu)[0].icon = fs::IconKey::extension("viewer");
  set_menu_items(ui.context_menu, {open_with});
  ui.context_menu.open = true;
  EXPECT_TRUE(has(needed_icon_keys(ui, layout), fs::IconKey::extension("viewer")));
  ui.context_menu.open = false;
  EXPECT_FALSE(has(needed_icon_keys(ui, layout), fs::IconKey::extension("viewer")));
}

// Runs frames 1/60 s apart until the window settles; the number of frames
// that still moved.
int frames_until_settled(UiState& ui, const ui::TabContext& ctx, bool animations = true) {
  std::optional<Clock::time_point> previous;
  Clock::time_point t{100s};
  int moving = 0;
  for (int i = 0; i < 600; ++i, t += 16667us) {
    if (!animate_window(ui, advance_frame_clock(previous, t, animations), ctx)) return moving;
    ++moving;
  }
  return -1;
}

TEST(FrameDriver, PaneTransitionsAndSplitsSettleAndThenTheWindowIsIdle) {
  quorin::testing::TempDir dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  EXPECT_EQ(frames_until_settled(ui, ctx), 0);

  // A sort change fades the list in over a few frames (it used to stay at
  // its start and cover the list for good).
  Pane& pane = focused_pane(ui);
  pane.sort_change.progress = 0.0F;
  pane.sort_menu.open = true;
  // The pointer rests on the sort button, so the pop-over stays open.
  ui.hover.target = HoverTarget{.pane_id = pane.id, .element = static_cast<std::uint8_t>(ToolbarElement::Sort)};
  const int frames = frames_until_settled(ui, ctx);
  EXPECT_GT(frames, 5);
  EXPECT_LT(frames, 120);
  EXPECT_EQ(pane.sort_change.progress, 1.0F);
  EXPECT_EQ(pane.sort_menu.open_level, 1.0F);

  // With animations off everything lands on the first frame that has a step.
  pane.group_change.progress = 0.0F;
  pane.sort_menu.open = false;
  ui.hover.target = {};
  EXPECT_LE(frames_until_settled(ui, ctx, false), 1);
  EXPECT_EQ(pane.group_change.progress, 1.0F);
  EXPECT_EQ(pane.sort_menu.open_level, 0.0F);
}

TEST(FrameDriver, ThePopUpMenuSpringsOpenAndClosed) {
  quorin::testing::TempDir dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  ui.context_menu.open = true;
  ui.context_menu.open_anim = 0.0F;
  const int opening = frames_until_settled(ui, ctx);
  EXPECT_EQ(ui.context_menu.open_anim, 1.0F);
  ui.context_menu.open = false;
  const int closing = frames_until_settled(ui, ctx);
  EXPECT_EQ(ui.context_menu.open_anim, 0.0F);
  EXPECT_GT(closing, 3);
  EXPECT_LT(closing, opening);  // 0.16 s closes faster than 0.22 s opens
}

TEST(FrameDriver, SplitRatiosSpringToTheirTargets) {
  quorin::testing::TempDir dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  ASSERT_TRUE(split_pane(ui.pane_root, 1, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx));
  PaneSplit& split = *ui.pane_root.split();
  split.ratio = 0.7F;
  split.current_ratio = 0.5F;
  swap_split_children(split);
  EXPECT_GT(frames_until_settled(ui, ctx), 10);
  EXPECT_EQ(split.current_ratio, 0.7F);
  EXPECT_EQ(split.swap_progress, 0.0F);
}

TEST(FrameDriver, AGroupThatFinishesFoldingIsRememberedFolded) {
  MixedFolder dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  Tab& tab = active_tab(focused_pane(ui));
  tab.group_by = fs::GroupBy::Type;
  fs::rebuild_view(tab);
  ASSERT_EQ(tab.groups.front().key, fs::GroupKey::folders());
  const std::size_t rows = tab.rows.size();
  tab.group_animation = ui::GroupFoldAnimation{.folder = tab.location, .key = fs::GroupKey::folders(), .progress = 1.0F, .target = 0.0F};
  EXPECT_GT(frames_until_settled(ui, ctx), 5);
  EXPECT_FALSE(tab.group_animation);
  EXPECT_TRUE(tab.groups.front().folded);
  EXPECT_EQ(tab.rows.size(), rows - 1);  // the one folder's row is gone, its header stays
}

TEST(FrameDriver, ScrollBringsTheCursorIntoViewAndStaysWithinTheList) {
  MixedFolder dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 400});
  Pane& pane = focused_pane(ui);
  Tab& tab = active_tab(pane);
  const float rows_height = details_rows_height(pane, layout.rects.at(0).rect.height);
  const float row_h = details_row_height(tab);
  ASSERT_GT(rows_height, 100.0F);

  // The cursor far below: the list scrolls until its row's bottom shows.
  tab.cursor = fs::entry_path_at_row(tab, 50);
  tab.cursor_scroll_pending = true;
  settle_file_view_scrolls(window_panes(ui), layout);
  EXPECT_FALSE(tab.cursor_scroll_pending);
  EXPECT_FLOAT_EQ(tab.list_scroll, 51 * row_h - rows_height);

  // Back above: its top becomes the top.
  tab.cursor = fs::entry_path_at_row(tab, 3);
  tab.cursor_scroll_pending = true;
  settle_file_view_scrolls(window_panes(ui), layout);
  EXPECT_FLOAT_EQ(tab.list_scroll, 3 * row_h);

  // Scrolled past the end (the listing shrank): back to the last page.
  tab.list_scroll = 1e9F;
  settle_file_view_scrolls(window_panes(ui), layout);
  EXPECT_FLOAT_EQ(tab.list_scroll, static_cast<float>(tab.rows.size()) * row_h - rows_height);
  tab.list_scroll = -5.0F;
  settle_file_view_scrolls(window_panes(ui), layout);
  EXPECT_EQ(tab.list_scroll, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
