/*
 * Applies tree-wide walks to small hand-built pane trees and checks what each changes and what it
 * leaves alone. The walks close pop-ups, remember folder tabs, and renew texts and scroll
 * positions after a change of text size. The first two tests are tables whose cases each start
 * from a fresh tree, so no case sees another's changes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/rows/type_texts.h"
#include "fs/tabs/folder_view_store.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/walks/pane_popups.h"
#include "ui/window/walks/tab_changes.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// The id must be in the tree, as the lookup's result is used directly.
Pane& pane_of(PaneNode& root, std::uint32_t id) { return *find_pane(root, id); }

TEST(LeafBodies, WalksThatChangePaneStateTouchExactlyThePanesTheyName) {
  struct Case {
    const char* name;
    std::function<void(PaneNode&)> setup;
    std::function<bool(PaneNode&)> act;  // the reported change
    bool changed;
    std::function<void(PaneNode&)> check;
  };
  const Case cases[] = {
      {"other panes' pop-ups close and their history drop-down is forgotten",
       [](PaneNode& r) {
         pane_of(r, 1).view_options.open = true;
         pane_of(r, 4).history_open = true;
         pane_of(r, 4).history_highlight = 2;
       },
       [](PaneNode& r) { return close_other_pane_popups(r, 1); }, true,
       [](PaneNode& r) {
         EXPECT_TRUE(pane_of(r, 1).view_options.open);
         EXPECT_FALSE(pane_of(r, 4).history_open);
         EXPECT_EQ(pane_of(r, 4).history_highlight, std::nullopt);
       }},
      {"nothing open reports no change", [](PaneNode&) {}, [](PaneNode& r) { return close_other_pane_popups(r, 9); },
       false, [](PaneNode&) {}},
      {"panes remember their active plain folder tab, not a preview",
       [](PaneNode& r) {
         active_tab(pane_of(r, 1)).tab_id = 5;
         active_tab(pane_of(r, 2)) = ui::new_preview_tab(ui::TabContext{}, {});
       },
       [](PaneNode& r) {
         // This case is about the state left behind; the constant true below merely matches the
         // table's expected value.
         remember_plain_tab(r);
         return true;
       },
       true,
       [](PaneNode& r) {
         EXPECT_EQ(pane_of(r, 1).last_folder_tab, 5U);
         EXPECT_EQ(pane_of(r, 2).last_folder_tab, std::nullopt);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaneNode root = testing::four_panes();
    c.setup(root);
    EXPECT_EQ(c.act(root), c.changed);
    c.check(root);
  }
}

TEST(LeafBodies, ATextRelayoutKeepsADetailsListAtTheSameRows) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const ui::TabContext ctx;
  struct Case {
    fs::ViewMode mode;
    float factor;
    float scroll;
  };
  // A list's offset grows with its rows: 200 * 1.5 = 300 keeps the same row at the top. With
  // 1.00005 it would be 200.01, which the comparison below tells apart from 200, so the third case
  // shows that such a factor is ignored.
  const Case cases[] = {
      {fs::ViewMode::Details, 1.5F, 300.0F},
      {fs::ViewMode::Icons, 1.5F, 200.0F},        // only a list's rows change height
      {fs::ViewMode::Details, 1.00005F, 200.0F},  // too small a change to move
  };
  for (const Case& c : cases) {
    PaneNode root = testing::leaf(1);
    Tab& tab = active_tab(pane_of(root, 1));
    tab.view_mode = c.mode;
    tab.list_scroll = 200.0F;
    relayout_tab_texts(root, ctx, fonts, c.factor);
    EXPECT_FLOAT_EQ(tab.list_scroll, c.scroll);
  }
}

TEST(LeafBodies, TypeTextsAreMadeAgainAfterAMetricsChange) {
  fs::DirEntry entry;
  entry.path = "/d/notes.txt";
  entry.name = "notes.txt";
  // A text that no real lookup would give, so the test fails if the walk passes this entry by.
  entry.kind_text = "stale";
  PaneNode root = testing::leaf(1);
  active_tab(pane_of(root, 1)) = ui::build_file_tab(ui::TabContext{}, "/d", {entry});
  relayout_tab_metrics(root, ui::TabContext{});
  // Compared with a fresh lookup instead of a fixed wording, so the test does not depend on how
  // the type is worded.
  EXPECT_EQ(active_tab(pane_of(root, 1)).entries[0].kind_text, fs::entry_kind_text("/d/notes.txt", false));
}

}  // namespace
}  // namespace quorin::ui
