/*
 * Checks the per-frame steps a window needs before it paints: how much time has passed, how large
 * icons are rasterised, which icon pictures the visible rows ask for, and which stored entry an
 * icon key resolves to. The frame clock keeps its state in an optional time point owned by the
 * caller, so the order of the calls in that test matters. Icon demand is read from a real
 * temporary folder through a UiState and its pane layout, and the lookup works on a hand-filled
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "support/temp_dir.h"
#include "ui/frame_clock.h"
#include "ui/icon_demand.h"
#include "ui/pane.h"
#include "ui/row_icons.h"
#include "ui/ui_state.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(FrameDriver, FrameStepIsZeroFirstAndCappedAfterAPause) {
  std::optional<Clock::time_point> previous;
  const Clock::time_point t0{1000s};
  EXPECT_EQ(advance_frame_clock(previous, t0, true).dt, 0.0F);
  // The call stores the time it was given, so each later step is measured from the call before it,
  // not from t0.
  EXPECT_EQ(previous, t0);
  EXPECT_NEAR(advance_frame_clock(previous, t0 + 10ms, true).dt, 0.01F, 1e-6F);
  // Two seconds have passed, but the step is cut to 1/30 s, so eased values don't jump after a
  // pause.
  EXPECT_EQ(advance_frame_clock(previous, t0 + 10ms + 2s, true).dt, 0.033333335F);
  // A clock that went backwards counts as no time.
  EXPECT_EQ(advance_frame_clock(previous, t0, true).dt, 0.0F);
  // Animations off: every eased value lands at once.
  const FrameStep off = advance_frame_clock(previous, t0 + 16ms, false);
  // 16 ms comes out only because the backwards call above stored t0 as the previous time. With the
  // later time kept, this step would be negative too.
  EXPECT_NEAR(off.dt, 0.016F, 1e-6F);
  EXPECT_EQ(off.animation_step, 1000000.0F);
}

// The base is 16 px and the result stays within 16 to 64. A scale of 1.13 gives 18.08 px, which
// goes up to 20, while 100 stops at 64. Infinity falls back to 16 like NaN, not to the upper
// limit.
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
    // Counting from 100 keeps the numbers three digits long, so name order equals creation order.
    // With these 60 files the folder has 65 entries, and zz_last.rare comes last at row 64.
    for (int i = 0; i < 60; ++i) write("z" + std::to_string(100 + i) + ".far", "x");
    write("zz_last.rare", "x");
  }
};

TEST(FrameDriver, IconDemandHoldsTheFolderKeyAndTheVisibleRows) {
  MixedFolder dir;
  fs::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  const PaneLayout layout = layout_panes(ui, Rect{0, 0, 800, 300});
  const auto has = [](const std::vector<gpu::IconPictureKey>& keys, const fs::IconKey& key) {
    return std::find(keys.begin(), keys.end(), gpu::IconPictureKey::of(key)) != keys.end();
  };

  // At 22 px a row, a 300-px pane shows about 14 rows, so the demand covers the first few names
  // and some .far files.
  std::vector<gpu::IconPictureKey> keys = needed_icon_keys(ui, layout, 22.0F);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys[0], gpu::IconPictureKey::of(fs::IconKey::folder()));
  EXPECT_TRUE(has(keys, fs::IconKey::extension("txt")));
  // The file on disk is c.PNG, so extensions are matched without regard to case.
  EXPECT_TRUE(has(keys, fs::IconKey::extension("png")));
  // b.txt and d.txt are both visible but share one picture, which must be asked for once.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), gpu::IconPictureKey::of(fs::IconKey::extension("txt"))), 1);
  // The last row is far below the 300-px pane: not needed yet.
  EXPECT_FALSE(has(keys, fs::IconKey::extension("rare")));

  // Scrolled to the end, its icon is needed.
  active_tab(focused_pane(ui)).list_scroll = 22.0F * 60.0F;
  // The scroll puts row 60 at the top, which brings row 64 into view and leaves c.PNG at row 2 far
  // above it.
  keys = needed_icon_keys(ui, layout, 22.0F);
  EXPECT_TRUE(has(keys, fs::IconKey::extension("rare")));
  EXPECT_FALSE(has(keys, fs::IconKey::extension("png")));

  // An unusable row height still asks for the folder icon.
  keys = needed_icon_keys(ui, layout, 0.0F);
  EXPECT_EQ(keys, std::vector<gpu::IconPictureKey>{gpu::IconPictureKey::of(fs::IconKey::folder())});
}

TEST(FrameDriver, IconLookupFallsBackForFilesWithTheirOwnIcon) {
  gpu::WindowIcons icons;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("lnk"))] = 3;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("exe"))] = 4;
  icons.entries[gpu::IconPictureKey::of(fs::IconKey::extension("txt"))] = 5;
  using K = fs::IconKey::Kind;
  EXPECT_EQ(icon_entry(icons, fs::IconKey::extension("txt")), 5u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Shortcut, 9)), 3u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Program, 9)), 4u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::OwnIcon, 9)), 4u);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::with_id(K::Path, 9)), std::nullopt);
  EXPECT_EQ(icon_entry(icons, fs::IconKey::extension("pdf")), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
