/*
 * Feeds hand-built hits to handle_sidebar_hit and checks what each press leaves behind in the
 * sidebar, the focused tab and the shared stores. The last test goes through a laid-out frame and
 * window coordinates instead, to open a row's menu with open_sidebar_row_popup. Sidebar rows are a
 * built copy of the stores, so a test that adds bookmarks, folders or layouts directly must
 * rebuild the rows before it presses one. The stores outlive a single test, so they are reset
 * around the tests that use them.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/filter_hit_rows.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "store/layouts/shared_layouts.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/window/input/sidebar_press.h"
#include "store/tags/tag_paths.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "fs/locations/location.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;

class SidebarPress : public quorin::testing::UiWindowTest {
 protected:
  // The stores are reset before the window opens, so nothing an earlier test left can reach its
  // rows. The sidebar is then replaced by one built with the pinned fonts.
  SidebarPress() {
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
    open_window(dir.path().string());
    *ui.sidebar = new_sidebar(fonts);
  }
  // Resets again so that later tests in the same process do not inherit these tags and bookmarks.
  ~SidebarPress() override {
    store::reset_tag_store_for_tests();
    store::replace_bookmark_store({});
  }
  Sidebar& s() { return *ui.sidebar; }
  // The section must exist in the sidebar, since the lookup's result is dereferenced unchecked.
  std::size_t index(SidebarSectionKind kind) { return *section_index_of(s(), kind); }
  std::vector<SidebarRow>& rows(SidebarSectionKind kind) { return s().sections[index(kind)].rows; }
  // Skips hit testing: the caller names what was hit. For row hits `first` is the section's index
  // and `second` the row; for a search result or a pop-up item `first` is its own index; `payload`
  // picks the filter mode button. The result tells whether the press was acted on.
  bool press(std::uint8_t kind, std::size_t first = 0, std::size_t second = 0, std::uint8_t payload = 0) {
    return handle_sidebar_hit(ui, ctx, SidebarHit{.kind = kind, .payload = payload, .first = first, .second = second},
                              fonts);
  }
  std::string shown_location() { return active_tab(*find_pane(ui.pane_root, ui.focused_pane_id)).location; }

  // Initialised before the constructor's body runs, which already needs it for the new sidebar.
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(SidebarPress, ARowPressCommitsTheOpenRenameThenOpensItsFolder) {
  const std::string target = dir.mkdir("target").string();
  {
    // The inner scope ends the lock before the rebuild and the press, which work on the same
    // store.
    const auto locked = store::lock_bookmark_store();
    store::add_bookmark(*locked, "/elsewhere", "", std::nullopt);
    store::add_bookmark(*locked, target, "", std::nullopt);
  }
  rebuild_bookmark_rows(s(), fonts);
  // The rename is on row 0 and the press on row 1, so the saved name and the opened folder cannot
  // be mistaken for each other.
  ASSERT_TRUE(begin_bookmark_rename(s(), 0, fonts));
  // Swaps in the typed text directly. It lives in the input alone until the press commits it to
  // the store.
  s().bookmark_rename->field = field_with_text(fonts, "Kept");
  EXPECT_TRUE(press(SidebarHit::Row, index(Bookmarks), 1));
  EXPECT_FALSE(s().bookmark_rename);
  EXPECT_EQ(store::copy_bookmark_store().bookmarks[0].name, "Kept");
  EXPECT_EQ(shown_location(), target);
  EXPECT_FALSE(press(SidebarHit::Row, index(Bookmarks), 9));  // out of range
}

// A press on a search result opens it where sidebar rows open: a folder as
// itself, a file in its folder with the cursor coming onto it.
TEST_F(SidebarPress, ASearchResultOpensInTheFocusedPane) {
  const std::string folder = dir.mkdir("found").string();
  const std::string file = dir.write("found/deep/note.txt", "x").string();
  take_sidebar_search_results(s().filter, fonts,
                              SidebarSearchDelivery{.hits = {fs::SearchHit{.path = folder, .name = "found", .is_folder = true},
                                                             fs::SearchHit{.path = file, .name = "note.txt"}},
                                                    .finished = true});
  ASSERT_EQ(s().filter.hits.size(), 2u);
  // Finds a hit by path, so the test does not depend on the order the results are listed in.
  // Without a match it gives the size, here 2, which is one past the last valid index.
  const auto at = [&](std::string_view path) {
    for (std::size_t i = 0; i < s().filter.hits.size(); ++i) {
      if (s().filter.hits[i].path == path) return i;
    }
    return s().filter.hits.size();
  };
  EXPECT_TRUE(press(SidebarHit::FilterHit, at(folder)));
  EXPECT_EQ(shown_location(), folder);
  EXPECT_TRUE(press(SidebarHit::FilterHit, at(file)));
  EXPECT_EQ(shown_location(), dir.path().string() + "/found/deep");
  EXPECT_FALSE(press(SidebarHit::FilterHit, 7));  // no such result
}

TEST_F(SidebarPress, TagDotTogglesTheEditorAndTheRemoveButtonForgetsBookmarks) {
  refresh_tag_rows(s(), fonts);
  EXPECT_TRUE(press(SidebarHit::TagDot, index(Tags), 2));
  ASSERT_TRUE(s().tag_editor);
  // The same hit again must close the editor. A handler that closed open editors first and then
  // treated the dot as a fresh press would open it again.
  EXPECT_TRUE(press(SidebarHit::TagDot, index(Tags), 2));
  EXPECT_FALSE(s().tag_editor);  // closed, not reopened

  // The lock is a temporary and is released at the end of this statement, before the rows are
  // rebuilt.
  store::add_bookmark(*store::lock_bookmark_store(), "/data/gone", "", std::nullopt);
  rebuild_bookmark_rows(s(), fonts);
  EXPECT_TRUE(press(SidebarHit::RowRemove, index(Bookmarks), 0));
  EXPECT_TRUE(rows(Bookmarks).empty());
  // The removed bookmark can still be taken from the store, path included, after its row is gone.
  EXPECT_EQ(store::take_removed_bookmark()->path, "/data/gone");
}

TEST_F(SidebarPress, CommittingATagRenameRetitlesAndRelistsTheTagsTabs) {
  // Looks the tag up at each call, so the tab's title can follow a rename. An id that no longer
  // names a tag gives no name.
  ctx.tag_name = [](std::uint32_t id) -> std::optional<std::string> {
    return store::read_tags([&](const store::TagStore& t) -> std::optional<std::string> {
      const store::Tag* tag = store::find_tag(t.tags, id);
      return tag != nullptr ? std::optional(store::tag_display_name(*tag)) : std::nullopt;
    });
  };
  refresh_tag_rows(s(), fonts);
  const std::uint32_t tag = *tag_id_of_row(s(), 0);
  ASSERT_TRUE(
      open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, fs::tag_location(tag), TabOpenMode::InPlace));
  // Held across the press on purpose: the checks at the end read the tab that was already open,
  // not a newly opened one.
  const Tab& tab = active_tab(*find_pane(ui.pane_root, ui.focused_pane_id));
  EXPECT_TRUE(tab.entries.empty());
  // Tagged meanwhile, unseen until the tab lists again.
  const std::string file = dir.write("report.txt", "x").string();
  // Changing the store does not relist the tab by itself, so the file can appear only through the
  // rename's commit.
  store::change_tags([&](store::TagStore& t) { return store::add_tag_to_path(t, file, tag); });

  ASSERT_TRUE(begin_tag_rename(s(), 0, fonts));
  s().tag_rename->field = field_with_text(fonts, "Urgent");
  EXPECT_TRUE(press(SidebarHit::TagDot, index(Tags), 1));  // commits the rename first
  EXPECT_EQ(tab.display_name, "Urgent");
  ASSERT_EQ(tab.entries.size(), 1u);
  EXPECT_EQ(tab.entries[0].path, file);
}

TEST_F(SidebarPress, FilterModeButtonsToggleAgainstPlain) {
  // Each press builds on the last. Button 0 stands for mode 1 and button 1 for mode 2; pressing
  // the active one goes back to 0, while pressing the other switches straight over, as from 1 to 2
  // in the fourth step.
  const struct {
    std::uint8_t button;
    std::uint8_t mode;
  } presses[] = {{0, 1}, {0, 0}, {0, 1}, {1, 2}, {1, 0}};
  for (const auto& p : presses) {
    EXPECT_TRUE(press(SidebarHit::FilterMode, 0, 0, p.button));
    // The stored setting and the sidebar's own copy must change together.
    EXPECT_EQ(store::search_mode(), p.mode);
    EXPECT_EQ(s().filter.match_mode, p.mode);
  }
  EXPECT_TRUE(s().filter.focused);
}

TEST_F(SidebarPress, SectionButtonsAddAPlaceAFolderAndATag) {
  // Counted beforehand, since the number of places is not fixed by the test. The new input's row
  // index equals this old count because it is appended at the end.
  const std::size_t places = rows(Places).size();
  EXPECT_TRUE(press(SidebarHit::SectionAction, index(Places)));
  ASSERT_TRUE(s().network_input);
  EXPECT_EQ(s().network_input->field.text, "/");
  EXPECT_EQ(rows(Places).size(), places + 1);
  // The added row is a placeholder without a path that holds the place for the input.
  EXPECT_TRUE(rows(Places).back().path.empty());
  EXPECT_EQ(s().network_input->row, places);

  // The next button commits the untouched input (closing it) first.
  EXPECT_TRUE(press(SidebarHit::SectionAction, index(Bookmarks)));
  EXPECT_FALSE(s().network_input);
  EXPECT_EQ(rows(Places).size(), places);
  // The new folder is created at once, and its name is then edited in place.
  ASSERT_TRUE(s().bookmark_rename);
  EXPECT_EQ(store::copy_bookmark_store().folders.size(), 1U);

  EXPECT_TRUE(press(SidebarHit::SectionAction, index(Tags)));
  EXPECT_TRUE(s().tag_rename);
  // The count is the tags present after a reset plus the one just added.
  EXPECT_EQ(store::read_tags([](const store::TagStore& t) { return t.tags.size(); }), 8U);
}

TEST_F(SidebarPress, FolderMenuItemsAct) {
  const std::uint32_t folder = *store::create_bookmark_folder(*store::lock_bookmark_store(), "F", std::nullopt);
  rebuild_bookmark_rows(s(), fonts);
  // Row 0 is the folder, the sole entry in the emptied bookmark store.
  EXPECT_TRUE(press(SidebarHit::RowMenu, index(Bookmarks), 0));
  ASSERT_TRUE(s().bookmark_menu);
  EXPECT_TRUE(press(SidebarHit::PopupItem, 0));  // New subfolder
  EXPECT_FALSE(s().bookmark_menu);
  ASSERT_TRUE(s().bookmark_rename);
  EXPECT_EQ(store::copy_bookmark_store().folders.back().parent, folder);
  EXPECT_TRUE(press(SidebarHit::PopupOutside));
  EXPECT_TRUE(s().bookmark_rename);  // a press beside a pop-up leaves the input alone
}

// A secondary press on a Layouts row opens the row's pop-up menu under it,
// also where the section is shown in a pane tab; a path row gets none here
// (the window's context menu serves it).
TEST_F(SidebarPress, ASecondaryPressOnALayoutRowOpensItsMenuAlsoInAPaneTab) {
  // The frame and the press must be given the same window size, or the point taken from the frame
  // could miss the row.
  constexpr float kW = 800, kH = 600;
  // The fixture does not reset layouts, so this test does it itself at both ends.
  store::reset_layouts_for_tests();
  store::change_layouts([](store::LayoutLibrary& library) {
    store::add_layout(library, "Work", {});
    store::add_layout(library, "Play", {});
  });
  // Opens the sidebar and ends its slide-in, so that the frame is laid out at full width.
  s().focus.open = true;
  s().show_progress = 1;
  rebuild_layout_rows(s(), fonts, std::nullopt);
  // Shows the Layouts section in a pane that starts at x = 400. The checks below use that edge to
  // tell the pane's copy from the sidebar.
  s().hosted.push_back({.kind = Layouts, .pane = Rect{400, 100, 300, 400}, .pane_id = ui.focused_pane_id});
  const SidebarFrame f = sidebar_frame(s(), current_sidebar_metrics(), kW, kH);
  const std::optional<Rect> row = row_rect(f, index(Layouts), 1);
  ASSERT_TRUE(row);
  EXPECT_GE(row->x, 400.0F) << "the row lies in the pane";
  EXPECT_TRUE(open_sidebar_row_popup(ui, ctx, fonts, kW, kH, row->x + 20, row->y + row->height / 2));
  ASSERT_TRUE(s().layout_menu);
  // Row 1 is "Play", the second layout added.
  EXPECT_EQ(s().layout_menu->row, 1u);
  const std::optional<Rect> menu = row_menu_rect(f, Layouts, *s().layout_menu);
  ASSERT_TRUE(menu);
  EXPECT_GE(menu->x, 400.0F) << "the menu hangs in the pane, under the row";
  EXPECT_GE(menu->y, row->y);

  close_layout_menu(s());
  s().hosted.clear();
  rebuild_layout_rows(s(), fonts, std::nullopt);
  // Added straight to the rows, without going through a store, just to have a row with a path to
  // press.
  rows(Recents).push_back(SidebarRow{.path = dir.path().string()});
  // A new frame is needed, because the first was laid out with the section still hosted in the
  // pane.
  const SidebarFrame plain = sidebar_frame(s(), current_sidebar_metrics(), kW, kH);
  const std::optional<Rect> recent = row_rect(plain, index(Recents), rows(Recents).size() - 1);
  ASSERT_TRUE(recent);
  EXPECT_FALSE(open_sidebar_row_popup(ui, ctx, fonts, kW, kH, recent->x + 20, recent->y + recent->height / 2));
  EXPECT_FALSE(s().layout_menu);
  store::reset_layouts_for_tests();
}

}  // namespace
}  // namespace quorin::ui
