#include "ui/chrome/sidebar/sidebar_focus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "support/ui_window_fixture.h"
#include "ui/window/vim/sidebar_focus_vim.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using Entry = SidebarFocusEntry;

// A sidebar with a fixed focus order that records where the focus went.
class RecordingSidebar final : public SidebarFocusTarget {
 public:
  SidebarFocusState& focus_state() override { return state; }
  std::vector<Entry> focus_order() override { return order; }
  // No focus and a focus that has left the order both give nullopt.
  std::optional<std::size_t> focus_position() override {
    if (!state.focus) return std::nullopt;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i] == *state.focus) return i;
    }
    return std::nullopt;
  }
  // The index is logged before it is clamped, so moved_to shows what was asked for and state.focus
  // where it landed. The order must hold an entry, since the clamp uses size() - 1.
  void focus_entry_at(std::size_t index) override {
    moved_to.push_back(index);
    state.focus = order[std::min(index, order.size() - 1)];
  }
  std::optional<SectionRows> section_rows(std::size_t index) override {
    if (index >= sections.size()) return std::nullopt;
    return sections[index];
  }

  SidebarFocusState state;
  std::vector<Entry> order;
  std::vector<SectionRows> sections;
  std::vector<std::size_t> moved_to;
};

class SidebarFocusTest : public quorin::testing::UiWindowTest {
 protected:
  SidebarFocusTest() {
    open_window(fs::welcome_location());
    sidebar.order = {Entry{Entry::Kind::SectionHeader, 1, 0}, Entry{Entry::Kind::Row, 1, 0},
                     Entry{Entry::Kind::Row, 1, 1}};
  }

  RecordingSidebar sidebar;
};

TEST_F(SidebarFocusTest, EnteringGoesToTheRememberedEntryAndClearsThePendingKeys) {
  // Every field starts out set, so the checks below can tell a reset from a value that was never
  // there.
  ui.file_vim = VimPendingKeys{.key = U'g', .count = 12, .visual = true};
  ui.sidebar_vim = VimPendingKeys{.key = U'd', .count = 3, .visual = false};
  ui.visual_anchor = VisualAnchor{};
  sidebar.state.remembered = sidebar.order[2];
  EXPECT_TRUE(enter_sidebar_focus(ui, sidebar, ctx));
  EXPECT_TRUE(sidebar.state.open);
  EXPECT_EQ(sidebar.moved_to, std::vector<std::size_t>{2});
  EXPECT_EQ(sidebar.state.focus, sidebar.order[2]);
  EXPECT_FALSE(ui.file_vim.pending() || ui.file_vim.visual || ui.sidebar_vim.pending());
  EXPECT_FALSE(ui.visual_anchor);

  // Leaving remembers the entry; the close flag also closes the sidebar.
  clear_vim_pending(ui, sidebar, false);
  EXPECT_EQ(sidebar.state.remembered, sidebar.order[2]);
  EXPECT_FALSE(sidebar.state.focus);
  EXPECT_TRUE(sidebar.state.open);
  clear_vim_pending(ui, sidebar, true);
  EXPECT_EQ(sidebar.state.remembered, sidebar.order[2]);  // nothing had the focus
  EXPECT_FALSE(sidebar.state.open);

  // A remembered entry that is gone: the first entry.
  sidebar.state.remembered = Entry{Entry::Kind::Row, 9, 9};
  EXPECT_TRUE(enter_sidebar_focus(ui, sidebar, ctx));
  EXPECT_EQ(sidebar.state.focus, sidebar.order[0]);
}

TEST_F(SidebarFocusTest, AnEmptyOrderTakesNoFocus) {
  sidebar.order.clear();
  sidebar.state.remembered = Entry{};
  // A count that survives shows that the refusal comes before the pending keys are cleared.
  ui.sidebar_vim.count = 4;
  EXPECT_FALSE(enter_sidebar_focus(ui, sidebar, ctx));
  EXPECT_FALSE(sidebar.state.focus);
  EXPECT_TRUE(sidebar.moved_to.empty());
  EXPECT_EQ(ui.sidebar_vim.count, 4);  // nothing else changed
}

TEST_F(SidebarFocusTest, PendingKeysAndTheLastRowOfASection) {
  EXPECT_FALSE(clear_sidebar_pending_keys(ui));
  ui.sidebar_vim.key = U'g';
  EXPECT_TRUE(clear_sidebar_pending_keys(ui));
  EXPECT_FALSE(ui.sidebar_vim.pending());

  sidebar.sections = {{.kind = 4, .rows = 0}, {.kind = 7, .rows = 5}};
  focus_last_section_row(sidebar, 0);  // no rows
  focus_last_section_row(sidebar, 3);  // no such section
  EXPECT_FALSE(sidebar.state.focus);
  focus_last_section_row(sidebar, 1);
  // Five rows make 4 the last one. The entry carries the section's kind, 7, not its index, 1, and
  // it is not in the order, so the focus was set without focus_entry_at.
  EXPECT_EQ(sidebar.state.focus, (Entry{Entry::Kind::Row, 7, 4}));
}

}  // namespace
}  // namespace quorin::ui
