/*
 * Tests the calls that reload tabs, using load_generation as the witness: a changed number means
 * that a tab was loaded again. One test removes a folder that a tab still shows and checks that
 * this tab alone is refreshed, and only once. The other aims each reload call at something that
 * has no listing to reload.
 */
#include "ui/chrome/tabs/pane_reloads.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Tab 0 shows a folder that stays and tab 1 the one that vanishes. Tabs 2 to 4 hold the start
// page, an empty location and a tag, none of which may be mistaken for a missing folder.
TEST(RefreshVanishedFolders, AGoneFolderIsRefreshedOnceAndOtherTabsAreLeftAlone) {
  quorin::testing::TempDir dir;
  const auto gone = dir.mkdir("gone");
  const ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800);
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(ui::file_tab_from_session(ctx, gone.string()));
  pane.tabs.push_back(ui::build_file_tab(ctx, fs::welcome_location(), {}));
  pane.tabs.push_back(ui::build_file_tab(ctx, "", {}));
  pane.tabs.push_back(ui::build_file_tab(ctx, fs::tag_location(3), {}));
  const auto generation = [&](std::size_t i) { return pane.tabs[i].load_generation; };
  const std::array<std::uint64_t, 5> before{generation(0), generation(1), generation(2), generation(3),
                                            generation(4)};
  // Removed only after the tab was built and the generations were read, so the tab starts with a
  // listing of a folder that existed.
  std::filesystem::remove(gone);

  EXPECT_TRUE(refresh_vanished_folders(window_panes(ui), ctx));
  EXPECT_NE(pane.tabs[1].listing_status, 0);  // listed in place: it shows that it is gone
  for (const std::size_t kept : {0U, 2U, 3U, 4U}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(generation(kept), before[kept]);
  }
  // It now shows that the folder is gone, so a second pass skips it.
  const std::uint64_t after = generation(1);
  EXPECT_FALSE(refresh_vanished_folders(window_panes(ui), ctx));
  EXPECT_EQ(generation(1), after);
}

TEST(ReloadPane, AnUnknownPaneOrATabWithoutAListingIsLeftAlone) {
  const ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, fs::welcome_location(), [] {}, 800);
  // The preview tab takes the active tab's place, so the last two calls meet a tab without a
  // listing, while pane 42 covers the unknown id.
  active_tab(focused_pane(ui)) = ui::new_preview_tab(ctx, {});
  const std::uint64_t generation = active_tab(focused_pane(ui)).load_generation;
  reload_pane(window_panes(ui), 42, ctx);
  reload_focused_pane(window_panes(ui), ctx);
  reload_all_panes(window_panes(ui), ctx);
  EXPECT_EQ(active_tab(focused_pane(ui)).load_generation, generation);
}

}  // namespace
}  // namespace quorin::ui
