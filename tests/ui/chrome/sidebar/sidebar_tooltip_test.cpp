#include "ui/chrome/sidebar/sidebar_tooltip.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/rows/time_texts.h"
#include "sidebar_fixture.h"
#include "store/keys/key_map.h"
#include "ui/chrome/sidebar/row_end_buttons.h"

namespace quorin::ui {
namespace {

// The texts are checked in English; the language is process-wide.
class SidebarTooltipTest : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
};

using testing::index_of;
using testing::plain_sidebar;
using TipSection = SidebarSectionKind;

const SidebarMetrics kTipMetrics{.font_size = 14, .scale = 1, .top_inset = 40};

std::optional<TooltipContent> tip_for(Sidebar& s, const SidebarHit& hover, float x) {
  s.hover = hover;
  return sidebar_tooltip(sidebar_frame(s, kTipMetrics, 1000, 800), x);
}

// Along one row the key stays and only the 24-px box under the pointer
// moves; the next row is other content (the delay starts over).
TEST_F(SidebarTooltipTest, OneRowKeepsItsKeyAndTheNextRowHasAnother) {
  Sidebar s = plain_sidebar(3);
  const std::size_t recents = index_of(s, TipSection::Recents);
  const auto at_40 = tip_for(s, SidebarHit{SidebarHit::Row, 0, recents, 0}, 40);
  const auto at_90 = tip_for(s, SidebarHit{SidebarHit::Row, 0, recents, 0}, 90);
  const auto next = tip_for(s, SidebarHit{SidebarHit::Row, 0, recents, 1}, 90);
  ASSERT_TRUE(at_40 && at_90 && next);
  EXPECT_EQ(at_40->lines, (std::vector<std::string>{"/row/0", "Middle-click: new tab · Right-click: menu"}));
  EXPECT_TRUE(at_40->hint);
  EXPECT_EQ(at_40->key, at_90->key);
  EXPECT_FLOAT_EQ(at_40->anchor.x, 28);
  EXPECT_FLOAT_EQ(at_90->anchor.x, 78);
  EXPECT_FLOAT_EQ(at_90->anchor.width, 24);
  EXPECT_NE(next->key, at_90->key);
  EXPECT_EQ(next->lines.front(), "/row/1");
  EXPECT_GT(next->anchor.y, at_90->anchor.y);
}

// The targets' texts, by hover; a tag row, a row scrolled out of view and
// the filter's empty room have none.
TEST_F(SidebarTooltipTest, EachTargetShowsItsText) {
  Sidebar s = plain_sidebar(3);
  const std::size_t recents = index_of(s, TipSection::Recents);
  const std::size_t bookmarks = index_of(s, TipSection::Bookmarks);
  const std::size_t tags = index_of(s, TipSection::Tags);
  s.sections[tags].rows[0].path = "\x01tag:7";
  s.sections[bookmarks].rows[1].expander = kRowCollapsed;
  struct Case {
    SidebarHit hover;
    std::optional<std::string> first_line;
  };
  const Case cases[] = {
      {{SidebarHit::RowRemove, 0, recents, 0}, "Remove from Recent"},
      {{SidebarHit::RowRemove, 0, bookmarks, 0}, "Remove Bookmark"},
      {{SidebarHit::RowExpander, 0, bookmarks, 1}, "Expand"},
      {{SidebarHit::TagDot, 0, tags, 0}, "Change Tag Color"},
      {{SidebarHit::RowMenu, 0, tags, 0}, "More Actions"},
      {{SidebarHit::SectionAction, 0, tags, 0}, "New Tag"},
      {{SidebarHit::SectionAction, 0, recents, 0}, "Clear Recent History"},
      {{SidebarHit::FilterMode, 1, 0, 0}, "Regular expression"},
      {{SidebarHit::FilterField, 0, 0, 0}, "Search files across all open tabs"},
      {{SidebarHit::Row, 0, tags, 0}, std::nullopt},
      {{SidebarHit::Row, 0, recents, 9}, std::nullopt},
      {{SidebarHit::Empty, 0, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto tip = tip_for(s, c.hover, 60);
    ASSERT_EQ(tip.has_value(), c.first_line.has_value()) << int(c.hover.kind);
    if (tip) {
      EXPECT_EQ(tip->lines.front(), *c.first_line) << int(c.hover.kind);
    }
  }
}

// The filter field's tip tells what the file-name index adds: the whole
// computer only when the index answers, a warning when the scope is asked
// for but the index does not answer.
TEST_F(SidebarTooltipTest, TheFilterFieldTellsWhatTheIndexAdds) {
  const std::string open_tabs = "Search files across all open tabs";
  struct Case {
    FilterIndexState index;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{.enabled = false, .ready = true, .whole_computer = true}, {open_tabs}},
      {{.enabled = true, .ready = true, .whole_computer = true},
       {"Search files across this whole PC", "File index speed-up active"}},
      {{.enabled = true, .ready = true, .whole_computer = false}, {open_tabs, "File index speed-up active"}},
      {{.enabled = true, .ready = false, .whole_computer = true},
       {open_tabs, "File index not ready · “Search the whole computer” has no effect"}},
      {{.enabled = true, .ready = false, .whole_computer = false}, {open_tabs}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filter_field_tip_lines(c.index), c.lines)
        << c.index.enabled << c.index.ready << c.index.whole_computer;
  }
}

// The toggle button names itself with its chord; with the chord unbound
// only the one line is left.
TEST_F(SidebarTooltipTest, TheToggleButtonShowsItsChordUnlessUnbound) {
  Sidebar s = plain_sidebar(0);
  const auto bound = tip_for(s, SidebarHit{SidebarHit::ToggleButton}, 50);
  ASSERT_TRUE(bound);
  ASSERT_EQ(bound->lines.size(), 2u);
  EXPECT_EQ(bound->lines[0], "Show / Hide Sidebar");
  EXPECT_EQ(bound->lines[1], "Ctrl+B");
  EXPECT_TRUE(bound->hint);

  ASSERT_TRUE(store::unbind_key_binding(store::action_id(store::Action::ToggleSidebar)));
  const auto unbound = tip_for(s, SidebarHit{SidebarHit::ToggleButton}, 50);
  store::reset_key_map();
  ASSERT_TRUE(unbound);
  EXPECT_EQ(unbound->lines, std::vector<std::string>{"Show / Hide Sidebar"});
  EXPECT_FALSE(unbound->hint);
  EXPECT_EQ(unbound->anchor, bound->anchor);
}

// A Layouts lock explains itself by its state, keyed by that state alone.
TEST_F(SidebarTooltipTest, ALayoutLockExplainsItsState) {
  Sidebar s = plain_sidebar(2);
  const std::size_t layouts = index_of(s, TipSection::Layouts);
  s.sections[layouts].rows[0].lock = kRowLockLocked;
  s.sections[layouts].rows[1].lock = kRowLockUnlocked;
  const auto locked = tip_for(s, SidebarHit{SidebarHit::LayoutLock, 0, layouts, 0}, 200);
  const auto unlocked = tip_for(s, SidebarHit{SidebarHit::LayoutLock, 0, layouts, 1}, 200);
  ASSERT_TRUE(locked && unlocked);
  EXPECT_EQ(locked->lines.front(), "Locked (template) · click to unlock");
  EXPECT_EQ(unlocked->lines.front(), "Lock = treat as a template: changes are never written back");
  EXPECT_EQ(locked->key, 0x4c4f434b00000001ULL);
  EXPECT_EQ(unlocked->key, 0x4c4f434b00000000ULL);
  EXPECT_FLOAT_EQ(locked->anchor.width, kRowButtonWidth);
  s.scene_layout_row = 0;
  EXPECT_FALSE(tip_for(s, SidebarHit{SidebarHit::LayoutLock, 0, layouts, 0}, 200));
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

// A search hit tells its type, time, size and path, and the tag it matched
// through; its key follows what it tells, and a hit past the list has none.
TEST_F(SidebarTooltipTest, ASearchHitTellsWhatItFound) {
  Sidebar s = plain_sidebar(3);
  s.filter.query = "notes";
  const base::FileTime when{.seconds = 1'700'000'000, .nanoseconds = 0};
  s.filter.hits = {
      SidebarFilterHit{.path = "/docs/notes.pdf", .modified = when, .size = 2048},
      SidebarFilterHit{.path = "/docs/notes", .is_folder = true, .tag = std::string("Work")},
  };
  s.filter.hit_count = s.filter.hits.size();
  const auto file = tip_for(s, SidebarHit{SidebarHit::FilterHit, 0, 0, 0}, 60);
  const auto folder = tip_for(s, SidebarHit{SidebarHit::FilterHit, 0, 1, 0}, 60);
  ASSERT_TRUE(file && folder);
  EXPECT_EQ(file->lines, (std::vector<std::string>{"PDF File", "Date Modified  " + fs::format_timestamp(when),
                                                   "Size  2.0 KB", "/docs/notes.pdf"}));
  EXPECT_EQ(folder->lines,
            (std::vector<std::string>{"Folder", "Date Modified  —", "Size  —", "/docs/notes", "Matched tag  Work"}));
  EXPECT_FLOAT_EQ(folder->anchor.height, 32);
  EXPECT_FLOAT_EQ(folder->anchor.y - file->anchor.y, 32);
  EXPECT_NE(file->key, folder->key);
  s.filter.hits[0].size = 4096;
  EXPECT_NE(tip_for(s, SidebarHit{SidebarHit::FilterHit, 0, 0, 0}, 60)->key, file->key) << "a changed size";
  EXPECT_FALSE(tip_for(s, SidebarHit{SidebarHit::FilterHit, 0, 2, 0}, 60));
}

}  // namespace
}  // namespace quorin::ui
