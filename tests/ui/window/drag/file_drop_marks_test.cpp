/*
 * Checks what happens when files dragged within the window are let go on the sidebar: a tag row
 * tags them, while a bookmark row or the Bookmarks tab pins them. The fixture fills the shared tag
 * and bookmark stores first and builds the sidebar rows from them afterwards. Each test then puts
 * a started drag at a point through drag_over, which runs drag_update and so leaves a mark in the
 * pointer's companions. Where a test goes on to drag_finish, the outcome is read back from the
 * stores, and the recorded paste requests must stay empty.
 */
#include "ui/window/drag/file_drop_marks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/input/drag_motion.h"
#include "ui/window/input/pointer_release.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;

// A window on folder "a" (files f1, f2) with the sidebar open: a tag
// "Red" in Tags and a bookmark folder "Work" holding a/f2 in Bookmarks.
// A started file drag is moved over the sidebar and let go.
class FileDropMarks : public quorin::testing::UiWindowTest {
 protected:
  FileDropMarks() {
    // Both stores are shared beyond one fixture, so they are reset here and again in the
    // destructor; a tag or bookmark left over would shift the row numbers the tests use.
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f1", "x");
    dir.write("a/f2", "x");
    tag = store::change_tags([](store::TagStore& t) {
      // A fresh store would start its revision over. The old one is carried across and raised by
      // one, so the wipe counts as a change rather than a step back.
      const std::uint64_t revision = t.revision;
      t = store::TagStore{};  // none of the tags a new store starts with
      t.revision = revision + 1;
      return store::create_tag(t, "Red", {});
    });
    {
      const store::LockedBookmarkStore b = store::lock_bookmark_store();
      work = store::create_bookmark_folder(*b, "Work", std::nullopt).value_or(0);
      store::add_bookmark_to_folder(*b, at("a/f2"), work);
    }
    open_window(at("a"), 1280.0F);
    *ui.sidebar = new_sidebar(fonts);
    Sidebar& s = *ui.sidebar;
    s.focus.open = true;
    s.show_progress = 1;
    refresh_tag_rows(s, fonts);
    rebuild_bookmark_rows(s, fonts);
    // Recording takes the place of copying, so an unwanted copy shows up as an entry in pastes and
    // touches no file.
    services.start_drop_paste = [this](ops::PasteRequest request, std::optional<std::string>) {
      pastes.push_back(std::move(request));
    };
  }
  ~FileDropMarks() override {
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
  }

  SidebarFrame frame() const { return sidebar_frame(*ui.sidebar, current_sidebar_metrics(), 1280, 800); }
  std::size_t section(SidebarSectionKind kind) const { return *section_index_of(*ui.sidebar, kind); }
  // The middle of a row of a section.
  std::pair<float, float> row_point(SidebarSectionKind kind, std::size_t row) const {
    const Rect r = *row_rect(frame(), section(kind), row);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  std::pair<float, float> bookmarks_tab_point() const {
    const SidebarFrame f = frame();
    const std::size_t p = panel_of_section(*ui.sidebar, section(Bookmarks));
    for (const PanelTab& t : scrolled_panel_tabs(f, p)) {
      if (t.section == section(Bookmarks)) return {t.x + t.width / 2, panel_tab_area(f, p).y + 10};
    }
    ADD_FAILURE() << "no Bookmarks tab";
    return {0, 0};
  }
  void drag_over(std::vector<std::string> paths, std::pair<float, float> point) {
    ui.pointer.companions.dragged_paths = std::move(paths);
    // The drag counts as started already, so no minimum movement has to be crossed. The press
    // point (700, 300) lies inside the pane area, which spans x 260 to 1280 and y 40 to 800.
    ui.pointer.capture = capture::FileDrag{.press_x = 700, .press_y = 300, .pane_id = ui.focused_pane_id,
                                           .started = true};
    ui.pointer_x = point.first;
    ui.pointer_y = point.second;
    drag_update(ui, area);
  }
  bool bookmarked_in(const std::string& path, std::optional<std::uint32_t> folder) {
    const store::LockedBookmarkStore b = store::lock_bookmark_store();
    const auto found = std::ranges::find(b->bookmarks, path, &store::Bookmark::path);
    return found != b->bookmarks.end() && found->folder == folder;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  PaneArea area{Rect{260, 40, 1020, 760}, 1280, 800};
  ReleaseServices services;
  std::vector<ops::PasteRequest> pastes;
  std::uint32_t tag = 0;
  std::uint32_t work = 0;
};

TEST_F(FileDropMarks, FilesLetGoOnATagRowAreTaggedAndNothingIsCopied) {
  drag_over({at("a/f1"), at("a/f2")}, row_point(Tags, 0));
  // Read before the release, since drag_finish clears the mark, as the last line of this test
  // checks.
  EXPECT_EQ(ui.pointer.companions.sidebar_tag_drop, std::optional<std::size_t>{0});
  EXPECT_TRUE(drag_finish(ui, ctx, area, services));
  store::read_tags([&](const store::TagStore& t) {
    EXPECT_TRUE(store::path_has_tag(t, at("a/f1"), tag));
    EXPECT_TRUE(store::path_has_tag(t, at("a/f2"), tag));
  });
  EXPECT_TRUE(pastes.empty());
  EXPECT_FALSE(ui.pointer.companions.sidebar_tag_drop);
}

TEST_F(FileDropMarks, ATagRowTakesEvenPathsThatAreGoneWhileBookmarksWantOneThatExists) {
  const std::string gone = at("a/none");
  drag_over({gone}, row_point(Tags, 0));
  EXPECT_TRUE(ui.pointer.companions.sidebar_tag_drop.has_value());
  // The same missing path is no obstacle on a tag row but yields kind 2 here. Adding one path that
  // exists is enough to turn that into kind 0 with index 0, the folder row.
  drag_over({gone}, row_point(Bookmarks, 0));
  EXPECT_EQ(ui.pointer.companions.sidebar_pin_drop.kind, 2);
  drag_over({gone, at("a/f1")}, row_point(Bookmarks, 0));
  EXPECT_EQ(ui.pointer.companions.sidebar_pin_drop, (PinDropMark{.kind = 0, .index = 0}));
}

TEST_F(FileDropMarks, PinsGoIntoTheRowsFolderOrToTheTopLevelFromTheTab) {
  // Row 0 is the folder "Work"; row 1 its bookmark a/f2 (the folder is open).
  drag_over({at("a/f1")}, row_point(Bookmarks, 1));
  ASSERT_EQ(ui.pointer.companions.sidebar_pin_drop.kind, 0);
  drag_finish(ui, ctx, area, services);
  EXPECT_TRUE(bookmarked_in(at("a/f1"), work));

  // f1 is already pinned in Work from the drop before, so this drop has to move it. bookmarked_in
  // looks at the first entry with the path, so a copy left in front in Work would fail the check.
  drag_over({at("a/f1")}, bookmarks_tab_point());
  ASSERT_EQ(ui.pointer.companions.sidebar_pin_drop.kind, 1);
  drag_finish(ui, ctx, area, services);
  EXPECT_TRUE(bookmarked_in(at("a/f1"), std::nullopt));
  EXPECT_TRUE(pastes.empty());
}

TEST_F(FileDropMarks, AMarkShowsWhereTheFilesWouldGo) {
  drag_over({at("a/f1")}, row_point(Tags, 0));
  const Rect row = *row_rect(frame(), section(Tags), 0);
  EXPECT_EQ(sidebar_drop_mark_rect(ui, 1280, 800), std::optional<Rect>{row});
  drag_over({at("a/f1")}, {700, 400});
  EXPECT_FALSE(sidebar_drop_mark_rect(ui, 1280, 800));
}

}  // namespace
}  // namespace quorin::ui
