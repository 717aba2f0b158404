/*
 * Checks that relist_vanished_tabs lists a tab's folder again only when it has disappeared, and
 * reports whether it did.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/events/intake_tabs.h"
#include "support/temp_dir.h"
#include "ui/panes/pane.h"

namespace quorin::app {
namespace {

TEST(VanishedTabs, AGoneFolderIsListedAgainOnceAndAPresentOneIsLeftAlone) {
  quorin::testing::TempDir dir;
  const auto gone = dir.mkdir("gone");
  const fs::TabContext ctx;
  ui::UiState kept = ui::new_ui_state(ctx, dir.path().string(), [] {}, 800);
  ui::UiState vanished = ui::new_ui_state(ctx, gone.string(), [] {}, 800);
  // Removed only after the state was made, so the tab was opened on a folder that still existed.
  std::filesystem::remove(gone);

  EXPECT_FALSE(relist_vanished_tabs(kept, ctx));
  EXPECT_EQ(ui::active_tab(ui::focused_pane(kept)).listing_status, 0);
  EXPECT_TRUE(relist_vanished_tabs(vanished, ctx));
  EXPECT_NE(ui::active_tab(ui::focused_pane(vanished)).listing_status, 0);
  // The failed listing is already recorded, so a second call does nothing.
  EXPECT_FALSE(relist_vanished_tabs(vanished, ctx));
}

}  // namespace
}  // namespace quorin::app
