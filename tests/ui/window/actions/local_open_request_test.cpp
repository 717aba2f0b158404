#include "ui/window/actions/local_open_request.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

TEST(LocalOpenRequest, IdsSayWhichFolderAndWhere) {
  struct Case {
    std::string_view id;
    bool focus_new_tab;
    LocalOpenRequest request;
  };
  const Case cases[] = {
      {"local_open_here", false, {.row = 4, .which = 0, .where = 2}},
      {"local_open_new_tab", false, {.row = 4, .which = 0, .where = 0}},
      {"local_open_new_tab", true, {.row = 4, .which = 0, .where = 1}},
      {"local_open_parent", true, {.row = 4, .which = 1, .where = 2}},
      {"local_open_parent_new_tab", true, {.row = 4, .which = 1, .where = 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(local_open_request_for(c.id, 4, c.focus_new_tab), c.request) << c.id;
  // Without a row there is nothing to open; other ids are not requests.
  EXPECT_EQ(local_open_request_for("local_open_here", std::nullopt, false), LocalOpenRequest{});
  EXPECT_FALSE(local_open_request_for("local_open_file", 4, false).has_value());
}

TEST(LocalOpenRequest, TakingItOpensTheHitOnceAndPutsTheCursorOnIt) {
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  dir.write("Reports/inner.txt", "i");
  const ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  const std::string inner = (dir.path() / "Reports" / "inner.txt").string();
  ui.sidebar->filter.hits = {{.path = inner}};
  ui.sidebar->filter.hit_count = 1;

  // A file's own "folder" is the one holding it, in a new active tab.
  ui.pending_local_open = {.row = 0, .which = 0, .where = 1};
  EXPECT_TRUE(take_local_open_request(ui, ctx));
  const Pane& pane = focused_pane(ui);
  ASSERT_EQ(pane.tabs.size(), 2U);
  EXPECT_EQ(active_tab(pane).location, (dir.path() / "Reports").string());
  EXPECT_EQ(active_tab(pane).cursor, inner);
  // Taken: the request is spent.
  EXPECT_EQ(ui.pending_local_open.which, 2);
  EXPECT_FALSE(take_local_open_request(ui, ctx));
  // A hit that is gone opens nothing.
  ui.pending_local_open = {.row = 3, .which = 1, .where = 2};
  EXPECT_FALSE(take_local_open_request(ui, ctx));
}

}  // namespace
}  // namespace quorin::ui
