#include "ui/window/frame/tab_note_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "text/pinned_fonts.h"
#include "text/text_layout.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"

namespace quorin::ui {
namespace {

// A delivered note is shaped at its width, cut to three lines; a pane's
// background tab keeps it and its dot until the tab is shown.
TEST(TabNoteWalk, NotesAreShapedOnceAndGoWhenTheirTabIsShown) {
  text::FontContext fonts = text::testing::pinned_fonts();
  PaneNode root = testing::leaf(1, "/a");
  Pane& pane = *find_pane(root, 1);
  pane.tabs.push_back(std::move(testing::make_pane(9, "/a/b").tabs.front()));
  ASSERT_EQ(pane.active, 0U);
  std::string long_note;
  for (int i = 0; i < 60; ++i) long_note += "word ";
  deliver_tab_note(pane.tabs[1].notes, long_note, 120.0F);
  EXPECT_TRUE(pane.tabs[1].notes.unseen);

  EXPECT_TRUE(shape_tab_notices(root, fonts));
  const TabNotes& notes = pane.tabs[1].notes;
  ASSERT_NE(notes.shown, nullptr);
  EXPECT_FALSE(notes.pending.has_value());
  EXPECT_LE(text::line_count(*notes.shown), 3U);
  EXPECT_TRUE(text::layout_text(*notes.shown).ends_with("\u2026"));
  EXPECT_FALSE(shape_tab_notices(root, fonts)) << "nothing new: nothing changes";
  EXPECT_TRUE(notes.unseen);

  pane.active = 1;
  EXPECT_TRUE(shape_tab_notices(root, fonts));
  EXPECT_FALSE(notes.unseen);
  EXPECT_EQ(notes.shown, nullptr);
}

}  // namespace
}  // namespace quorin::ui
