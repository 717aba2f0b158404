#include "ui/window/state/tab_mark_slot.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/preview_view.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {
namespace {

class TabMarkSlotTest : public quorin::testing::UiWindowTest {
 protected:
  TabMarkSlotTest() { open_window(dir.path().string()); }
  TabMarkSlot slot;
};

// Only a details or icons folder view not yet marked takes a mark; it
// collapses only a panel that was showing.
TEST_F(TabMarkSlotTest, OnlyAnUnmarkedDetailsOrIconsFolderViewIsMarked) {
  struct Case {
    const char* name;
    fs::ViewMode mode;
    bool panel_hidden;
    bool preview;
    std::uint64_t mark_before;
    FeedMarkResult want;
  };
  const std::vector<Case> cases = {
      {"details, panel shown", fs::ViewMode::Details, false, false, 0, {true, true}},
      {"icons, panel closed", fs::ViewMode::Icons, true, false, 0, {true, false}},
      {"gallery", fs::ViewMode::Gallery, false, false, 0, {false, false}},
      {"columns", fs::ViewMode::Columns, false, false, 0, {false, false}},
      {"a preview tab", fs::ViewMode::Details, false, true, 0, {false, false}},
      {"already marked", fs::ViewMode::Details, false, false, 7, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tab t;
    t.location = fs::Location(dir.path().string());
    t.view_mode = c.mode;
    t.preview_hidden = c.panel_hidden;
    if (c.preview) {
      t.location = fs::preview_location();
      t.preview = std::make_unique<fs::PreviewView>();
    }
    t.preview_feed_mark = c.mark_before;
    slot.stored = 7;
    const FeedMarkResult got = mark_preview_feed(t, slot);
    EXPECT_EQ(got.marked, c.want.marked);
    EXPECT_EQ(got.collapsed, c.want.collapsed);
    if (c.want.marked) {
      EXPECT_NE(t.preview_feed_mark, 0U);
      EXPECT_EQ(slot.stored, t.preview_feed_mark);
      EXPECT_FALSE(side_details_shown(t));
    } else {
      EXPECT_EQ(t.preview_feed_mark, c.mark_before);
      EXPECT_EQ(slot.stored, 7U);
    }
  }
}

// The Undo clears the stored mark on every tab of the window that carries
// it, in every pane, and no other mark; the slot is then empty.
TEST_F(TabMarkSlotTest, ClearingTheStoredMarkReachesEveryTabThatCarriesIt) {
  const std::uint32_t first = ui.focused_pane_id;
  const std::uint32_t second = *split_pane(ui.pane_root, first, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  Tab& a = active_tab(*find_pane(ui.pane_root, first));
  Tab& b = active_tab(*find_pane(ui.pane_root, second));
  a.preview_hidden = b.preview_hidden = false;
  ASSERT_TRUE(mark_preview_feed(a, slot).marked);
  const std::uint64_t older = a.preview_feed_mark;
  ASSERT_TRUE(mark_preview_feed(b, slot).marked);
  const std::uint64_t newer = b.preview_feed_mark;
  ASSERT_NE(older, newer);
  // A tab moved or copied between panes keeps the mark it carries.
  find_pane(ui.pane_root, first)->tabs.emplace_back();
  find_pane(ui.pane_root, first)->tabs.back().preview_feed_mark = newer;

  EXPECT_TRUE(clear_stored_tab_mark(ui.pane_root, slot));
  EXPECT_EQ(b.preview_feed_mark, 0U);
  EXPECT_EQ(find_pane(ui.pane_root, first)->tabs.back().preview_feed_mark, 0U);
  EXPECT_EQ(active_tab(*find_pane(ui.pane_root, first)).preview_feed_mark, older);
  EXPECT_TRUE(side_details_shown(b));
  EXPECT_FALSE(slot.stored);
  EXPECT_FALSE(clear_stored_tab_mark(ui.pane_root, slot));
}

}  // namespace
}  // namespace quorin::ui
