/*
 * These tests drive the folder picker from its geometry up to what a confirmed choice does. Pure
 * functions are tested alone: the layout, and the rail rows built from fixed sources. The other
 * tests open the picker in a test window, act through the same calls the window uses for presses,
 * keys and folds, and read the result from the shared UI state and the settings and bookmark
 * stores. Folding and scrolling need the motion stepped by hand, because a state change takes
 * effect at once while the drawn rows follow over several steps.
 */
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/window/input/folder_picker_input.h"
#include "ui/overlays/picker/folder_picker_motion.h"
#include "ui/overlays/picker/picker_name_column.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

TEST(FolderPickerGeometry, RailWidthFromTheSetting) {
  // Each pair is the stored setting and the width it gives. Zero and negative values mean unset
  // and give 150; other values are held between 110 and 320, so 90 becomes 110 and 400 becomes
  // 320.
  const std::pair<float, float> cases[] = {{0, 150}, {-4, 150}, {90, 110}, {110, 110}, {200, 200}, {400, 320}};
  for (const auto& [setting, width] : cases) EXPECT_EQ(picker_rail_width(setting), width) << setting;
}

TEST(FolderPickerGeometry, ASmallDialogStillShowsOneRailRow) {
  // An 800 × 200 window gives a 144-px dialog whose content is 40 px high.
  const FolderPickerLayout l = folder_picker_layout_for(800, 200, 0, 0, 120, 96);
  EXPECT_EQ(l.content.height, 40);
  EXPECT_EQ(l.body_height, 26);
  EXPECT_EQ(l.visible_rows, 1U);
  EXPECT_EQ(l.list.width, 150);
  // The view starts 160 px into the content: the 150 px rail and a gap of 10.
  EXPECT_EQ(l.view.x, l.content.x + 160);
  EXPECT_EQ(l.confirm.x + l.confirm.width, l.modal.x + l.modal.width - 20);
  EXPECT_EQ(l.cancel.x + l.cancel.width, l.confirm.x - 8);
}

// Opens a window on a real folder that holds one subfolder and one file, so that start paths can
// be a folder or a file. The picker works on the window's own UI state, which lets a test compare
// the focus and the stores before and after it.
class FolderPickerTest : public quorin::testing::UiWindowTest {
 protected:
  FolderPickerTest() {
    dir.mkdir("start/inner");
    dir.write("start/file.txt", "x");
    open_window(path("start"));
  }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }
  void open(FolderPickerPurpose purpose, std::optional<std::string> start) {
    open_folder_picker(ui, fonts, ctx, purpose, std::move(start));
  }
  std::string picker_location() const { return active_tab(ui.picker->pane).location; }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(FolderPickerTest, OpensOnAFolderOrThisPcAndGivesTheFocusBack) {
  const std::uint32_t main_pane = ui.focused_pane_id;
  // The start path names a file that exists, so it is the kind of path that is turned down here,
  // not a missing one.
  open(FolderPickerPurpose::new_tab, path("start/file.txt"));
  ASSERT_TRUE(ui.picker);
  EXPECT_TRUE(ui.folder_picker.open);
  EXPECT_EQ(picker_location(), "");  // a file as start: This PC
  EXPECT_EQ(ui.focused_pane_id, ui.picker->pane.id);
  // The picker's pane has an id of its own. If it shared the main pane's id, the focus check above
  // could not tell the two apart.
  EXPECT_NE(ui.picker->pane.id, main_pane);
  EXPECT_EQ(text::layout_text(ui.folder_picker.texts->title), "Choose starting folder");
  close_folder_picker(ui);
  EXPECT_FALSE(ui.picker);
  EXPECT_FALSE(ui.folder_picker.open);
  EXPECT_EQ(ui.focused_pane_id, main_pane);

  open(FolderPickerPurpose::extract, path("start"));
  EXPECT_EQ(picker_location(), path("start"));
  EXPECT_EQ(text::layout_text(ui.folder_picker.texts->confirm), "Extract to This Folder");
}

TEST_F(FolderPickerTest, HitTestOverTheDialogsParts) {
  open(FolderPickerPurpose::new_tab, path("start"));
  // The rail is replaced with two known rows, because the real one depends on the machine's
  // folders and volumes. With two rows, the point at 30 px finds row 1 and the point at 60 px lies
  // past the end.
  ui.folder_picker.rail = {RailRow{.kind = RailRowKind::header}, RailRow{.kind = RailRowKind::place}};
  const float w = 1280, h = 800;
  const FolderPickerLayout l = folder_picker_layout(ui.folder_picker, w, h);
  const float edge = l.list.x + l.list.width;
  using K = FolderPickerHitKind;
  // The resize grip reaches at least 3 px to both sides of the rail's edge and wins over the row
  // beneath it, so the first two points give the same hit although one lies inside the list.
  const std::pair<std::pair<float, float>, FolderPickerHit> cases[] = {
      {{edge + 3, l.list.y + 5}, {.kind = K::RailResize}},
      {{edge - 3, l.list.y + 5}, {.kind = K::RailResize}},
      {{l.list.x + 5, l.list.y + 30}, {.kind = K::RailRow, .row = 1}},
      {{l.list.x + 5, l.list.y + 60}, {.kind = K::Inside}},  // below the last row
      {{l.view.x + 20, l.view.y + 20}, {.kind = K::View}},
      {{l.confirm.x + 2, l.confirm.y + 2}, {.kind = K::Confirm}},
      {{l.cancel.x + 2, l.cancel.y + 2}, {.kind = K::Cancel}},
      {{l.modal.x - 2, l.modal.y + 2}, {.kind = K::Outside}},
  };
  for (const auto& [point, hit] : cases) {
    EXPECT_EQ(folder_picker_hit(ui.folder_picker, w, h, point.first, point.second), hit)
        << point.first << "," << point.second;
  }
  // At rest the drawn first row is the scrolled one; while it eases there,
  // the point finds the row drawn under it.
  ui.folder_picker.rail_scroll = 1;
  ui.folder_picker.rail_scroll_shown = 1;
  EXPECT_EQ(folder_picker_hit(ui.folder_picker, w, h, l.list.x + 5, l.list.y + 5).row, 1U);
  // Half of row 0 is still drawn at the top here. The point 5 px down therefore falls on row 0,
  // and the one 15 px down is already on row 1, although the scroll itself has reached 1.
  ui.folder_picker.rail_scroll_shown = 0.5F;
  EXPECT_EQ(folder_picker_hit(ui.folder_picker, w, h, l.list.x + 5, l.list.y + 5).row, 0U);
  EXPECT_EQ(folder_picker_hit(ui.folder_picker, w, h, l.list.x + 5, l.list.y + 15).row, 1U);
  close_folder_picker(ui);
  // The same point hit the view while the picker was open; once closed, it gives Outside.
  EXPECT_EQ(folder_picker_hit(ui.folder_picker, w, h, l.view.x + 20, l.view.y + 20).kind, K::Outside);
}

TEST_F(FolderPickerTest, AFoldedSectionsRowsShutAnimatedThenLeave) {
  open(FolderPickerPurpose::new_tab, path("start"));
  FolderPicker& picker = ui.folder_picker;
  ASSERT_EQ(picker.rail.front().section, kRailPlaces);
  const std::size_t places = picker.rail.size();  // every row with the Places open
  ASSERT_GT(places, 1U);                            // Home at least
  // Counts the rows between the Places header and the next header, or the end if there is none.
  // With the next header at index 4 the result is 4 - 0 - 1 = 3. The search starts at the second
  // row, or it would find the Places header itself.
  const std::size_t place_rows = static_cast<std::size_t>(
      std::find_if(picker.rail.begin() + 1, picker.rail.end(),
                   [](const RailRow& r) { return r.kind == RailRowKind::header; }) -
      picker.rail.begin() - 1);

  toggle_rail_section(picker, fonts, kRailPlaces);
  // Shutting: the header turns at once, the rows stay while they are
  // covered.
  EXPECT_TRUE(picker.rail.front().collapsed);
  EXPECT_EQ(picker.rail.size(), places);
  AnimatedRun block = folder_picker_expanding_block(picker);
  // The block starts at 1 because row 0 is the header, which stays in place while the rows under
  // it are covered.
  EXPECT_EQ(block.start, 1U);
  EXPECT_EQ(block.count, place_rows);
  // One step of 0.09 s must leave the fold part-way, so that the progress lies strictly between 0
  // and 1 and the row position below can be compared with its resting place.
  EXPECT_TRUE(step_folder_picker_motion(picker, fonts, 0.09F));
  block = folder_picker_expanding_block(picker);
  EXPECT_GT(block.progress, 0.0F);
  EXPECT_LT(block.progress, 1.0F);
  // A row below the block moves up by the shut part of the block.
  const std::size_t below = block.start + block.count;
  EXPECT_LT(animated_row_y(block, below, kPickerRailRowHeight), kPickerRailRowHeight * static_cast<float>(below));

  // Steps until the motion reports that it is done. The limit of 30 steps, about one second, ends
  // the loop even if the motion never settles. The rows leave the rail only once the fold has
  // finished, so the size can't be checked sooner.
  for (int i = 0; i < 30 && step_folder_picker_motion(picker, fonts, 0.033F);) ++i;
  EXPECT_EQ(picker.rail.size(), places - place_rows);
  EXPECT_EQ(folder_picker_expanding_block(picker).count, 0U);

  // Opening again: the rows are back at once and uncovered as the fold
  // moves.
  toggle_rail_section(picker, fonts, kRailPlaces);
  EXPECT_EQ(picker.rail.size(), places);
  EXPECT_FALSE(picker.rail.front().collapsed);
  EXPECT_EQ(folder_picker_expanding_block(picker).progress, 0.0F);
}

TEST_F(FolderPickerTest, TheRailsFirstRowEasesToTheScroll) {
  open(FolderPickerPurpose::new_tab, path("start"));
  FolderPicker& picker = ui.folder_picker;
  // Makes the rail long enough for a scroll of 6 whatever folders the machine has.
  picker.rail.resize(40);
  picker.rail_scroll = 6;
  EXPECT_TRUE(step_folder_picker_motion(picker, fonts, 0.016F));
  EXPECT_GT(picker.rail_scroll_shown, 0.0F);
  EXPECT_LT(picker.rail_scroll_shown, 6.0F);
  // A step long enough (animations off) lands it.
  EXPECT_FALSE(step_folder_picker_motion(picker, fonts, 10.0F));
  EXPECT_EQ(picker.rail_scroll_shown, 6.0F);
  // The scroll is counted in rows and the offset in pixels, so 6 rows give six row heights.
  EXPECT_EQ(rail_scroll_offset(picker, {}), 6 * kPickerRailRowHeight);
}

TEST_F(FolderPickerTest, DraggingTheRailsEdgeSetsItsWidthWithinBounds) {
  open(FolderPickerPurpose::new_tab, path("start"));
  const float w = 1280, h = 800;
  const FolderPickerLayout l = folder_picker_layout(ui.folder_picker, w, h);
  EXPECT_FALSE(drag_rail_edge(ui.pointer.capture, ui.folder_picker, w, h, l.list.x + 200));  // no drag under way
  // The press lands 2 px right of the edge and starts the drag.
  EXPECT_TRUE(folder_picker_press(ui, fonts, ctx, w, h, l.list.x + l.list.width + 2, l.list.y + 5, {}));
  ASSERT_TRUE(std::holds_alternative<capture::PickerListWidth>(ui.pointer.capture));
  // Each pair is the pointer's distance from the rail's left side and the width stored for it. The
  // press landed 2 px right of the edge and that distance is kept during the drag: 202 gives 200,
  // while 502 and 12 give 500 and 10, which are then held to 320 and 110.
  const std::pair<float, float> cases[] = {{202, 200}, {502, 320}, {12, 110}};
  for (const auto& [dx, width] : cases) {
    drag_rail_edge(ui.pointer.capture, ui.folder_picker, w, h, l.list.x + dx);
    EXPECT_EQ(store::picker_rail_w(), width) << dx;
  }
  // The same position as the last case: the width is already 110, so the drag reports nothing to
  // redraw or store.
  EXPECT_FALSE(drag_rail_edge(ui.pointer.capture, ui.folder_picker, w, h, l.list.x + 12));  // no change
}

TEST_F(FolderPickerTest, ABookmarkFolderFoldsInTheStoreAndTheRail) {
  // The folder and its bookmark are stored before the picker opens, so that the rail has them from
  // the start. The bookmark is added by path alone and its row reads \"start\", the last part of
  // that path.
  const std::uint32_t folder = *store::create_bookmark_folder(*store::lock_bookmark_store(), "Work", std::nullopt);
  store::add_bookmark_to_folder(*store::lock_bookmark_store(), path("start"), folder);
  open(FolderPickerPurpose::new_tab, path("start"));
  FolderPicker& picker = ui.folder_picker;
  const auto rows_named = [&](std::string_view text) {
    return std::count_if(picker.rail.begin(), picker.rail.end(), [&](const RailRow& r) { return r.text == text; });
  };
  ASSERT_EQ(rows_named("start"), 1);
  toggle_rail_bookmark_folder(picker, *ui.sidebar, fonts, folder);
  // The store has the new state at once, while the rail keeps the row until the fold has run. The
  // two are checked apart because they change at different times.
  EXPECT_TRUE(store::copy_bookmark_store().collapsed.contains(folder));
  EXPECT_EQ(rows_named("start"), 1);  // still shutting
  for (int i = 0; i < 30 && step_folder_picker_motion(picker, fonts, 0.033F);) ++i;
  EXPECT_EQ(rows_named("start"), 0);
  toggle_rail_bookmark_folder(picker, *ui.sidebar, fonts, folder);
  EXPECT_FALSE(store::copy_bookmark_store().collapsed.contains(folder));
  EXPECT_EQ(rows_named("start"), 1);
  // The bookmark store outlives the test, so it is emptied here; otherwise the folder would turn
  // up in the rails of later tests.
  store::replace_bookmark_store({});
}

TEST_F(FolderPickerTest, ANameEditedInTheViewTakesTheKeysAndEndsWithThePicker) {
  open(FolderPickerPurpose::new_tab, path("start"));
  // The rename runs in the picker's own view, on a folder shown there. It is kept in the shared UI
  // state and not in the picker, which is why closing the picker has to end it as well.
  ASSERT_TRUE(begin_inline_rename(ui, path("start/inner"), fonts));
  platform::KeyInput escape;
  escape.physical_key = platform::PhysicalKey::of(platform::KeyCode::Escape);
  // Escape is the editor's: the picker stays.
  EXPECT_FALSE(folder_picker_key(ui, fonts, escape, {}));
  EXPECT_TRUE(ui.folder_picker.open);
  close_folder_picker(ui);
  EXPECT_FALSE(ui.inline_rename.has_value());
}

TEST_F(FolderPickerTest, ANarrowViewKeepsItsNameColumnReadable) {
  open(FolderPickerPurpose::new_tab, path("start"));
  Pane& pane = ui.picker->pane;
  pane.name_column_width = 50;
  // True reports that the width was changed. The column grows from 50 to a fixed share of the 360
  // px view.
  EXPECT_TRUE(keep_picker_name_readable(pane, 360));
  EXPECT_FLOAT_EQ(pane.name_column_width, 360 * kPickerNameShare);
  // A wide view asks for no more than enough; a wide column stays.
  pane.name_column_width = 50;
  keep_picker_name_readable(pane, 2000);
  EXPECT_EQ(pane.name_column_width, kPickerNameEnough);
  // At 400 the column is already wide enough for this view, so it is left alone and the call
  // returns false.
  pane.name_column_width = 400;
  EXPECT_FALSE(keep_picker_name_readable(pane, 2000));
}

TEST_F(FolderPickerTest, ConfirmByPurpose) {
  // Starting folder of new tabs: stored, and new tabs start there.
  open(FolderPickerPurpose::new_tab, path("start"));
  // This purpose needs no services: the choice goes straight to the settings, which the next
  // checks read back. The path and the mode are two settings, and both must change for new tabs to
  // use the folder.
  folder_picker_confirm(ui, fonts, path("start/inner"), {});
  EXPECT_FALSE(ui.folder_picker.open);
  EXPECT_EQ(store::custom_new_tab_dir(), path("start/inner"));
  EXPECT_EQ(store::new_tab_dir(), 2);

  // Cancelled (no choice): nothing happens.
  open(FolderPickerPurpose::vis_scope, path("start"));
  std::vector<std::string> scopes, slots;
  // Each callback records the paths it gets. The lists are compared as a whole further down, so a
  // call made for the cancelled choice, a second call or one sent to the wrong callback would
  // show.
  FolderPickerServices services{
      .set_pane_slot_folder = [&](const std::string& p) { slots.push_back(p); return true; },
      .set_rule_scope = [&](const std::string& p) { scopes.push_back(p); return true; },
      .install_plugin = {},
      .start_plugin_install = {},
      .refresh_settings_view = {}};
  folder_picker_confirm(ui, fonts, std::nullopt, services);
  EXPECT_TRUE(scopes.empty());
  open(FolderPickerPurpose::vis_scope, path("start"));
  folder_picker_confirm(ui, fonts, path("start"), services);
  open(FolderPickerPurpose::pane_dir, path("start"));
  folder_picker_confirm(ui, fonts, path("start/inner"), services);
  EXPECT_EQ(scopes, std::vector<std::string>{path("start")});
  EXPECT_EQ(slots, std::vector<std::string>{path("start/inner")});

  // An extraction without a remembered archive does nothing.
  open(FolderPickerPurpose::extract, path("start"));
  folder_picker_confirm(ui, fonts, path("start/inner"), services);
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(FolderPickerTest, PluginPackageInstallToastsByOutcome) {
  const std::pair<PluginInstallOutcome, std::string> cases[] = {
      {{.installed_id = "sample.viewer"}, "Installed plugin sample.viewer"},
      {{.failure = PluginInstallFailure::manifest}, "The plugin manifest (plugin.toml) is invalid"},
      {{.failure = PluginInstallFailure::extraction}, "Extraction failed — the package may be corrupted"},
      {{.failure = PluginInstallFailure::replace},
       "Couldn't replace the old version (files may be in use) — try again later"},
      {{.failure = PluginInstallFailure::not_plugin}, "Not a plugin package (no plugin.toml at the archive root)"},
  };
  for (const auto& [outcome, toast] : cases) {
    // The window is shared by all the cases, so the toasts of the case before are cleared; the
    // size and front checks below then see this case's toast alone.
    ui.toasts.toasts.clear();
    open(FolderPickerPurpose::plugin_zip, path("start"));
    std::string installed;
    int refreshed = 0;
    folder_picker_confirm(ui, fonts, "/pkg.zip",
                          FolderPickerServices{.set_pane_slot_folder = {},
                                               .set_rule_scope = {},
                                               .install_plugin =
                                                   [&](const std::string& p) {
                                                     installed = p;
                                                     return outcome;
                                                   },
                                               .start_plugin_install = {},
                                               .refresh_settings_view = [&] { ++refreshed; }});
    EXPECT_EQ(installed, "/pkg.zip");
    // The settings view is refreshed once for each outcome, failures included.
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(ui.toasts.toasts.size(), 1U);
    EXPECT_EQ(ui.toasts.toasts.front().message, toast);
  }
}

// Fixed inputs for the rail that touch neither the disk nor the stores. They hold the awkward
// cases on purpose: volumes out of order, more recent folders than are shown, a recent folder that
// is the root, entries without a name, and a bookmark inside a collapsed folder.
RailSources fixture_sources() {
  RailSources s;
  s.home = "/home/u";
  s.is_folder = [](const std::string& p) { return p == "/home/u/Documents" || p == "/home/u/Desktop"; };
  s.volume_roots = {"/mnt/b", "/", "/mnt/a"};
  // Cutting five characters removes \"/mnt/\", so \"/mnt/b\" is named \"b\". The root is too short
  // for that and gets its own name.
  s.volume_name = [](const std::string& root) { return root == "/" ? std::string("File System") : root.substr(5); };
  for (int i = 0; i < 12; ++i) s.recent_folders.push_back("/r/f" + std::to_string(i) + "/");
  s.recent_folders[1] = "/";
  using store::BookmarkRowKind;
  s.bookmarks = {
      {.kind = BookmarkRowKind::folder, .name = "", .path = "", .id = 1, .parent = {}, .depth = 0},
      {.kind = BookmarkRowKind::bookmark, .name = "", .path = "/x/work", .id = 0, .parent = 1, .depth = 1},
      {.kind = BookmarkRowKind::folder, .name = "Shut", .path = "", .id = 2, .parent = {}, .depth = 0},
      {.kind = BookmarkRowKind::bookmark, .name = "hidden", .path = "/x/h", .id = 0, .parent = 2, .depth = 1},
      {.kind = BookmarkRowKind::bookmark, .name = "Top", .path = "/x/top", .id = 0, .parent = {}, .depth = 0},
  };
  s.collapsed_bookmark_folders = {2};
  return s;
}

// Turns rows into plain text with two spaces for each level of depth, so that one comparison
// covers order, text and nesting.
std::vector<std::string> texts_of(const std::vector<RailRow>& rows) {
  std::vector<std::string> out;
  for (const RailRow& r : rows) out.push_back(std::string(r.depth * 2, ' ') + r.text);
  return out;
}

TEST(FolderPickerRail, SectionsInOrderWithTheirRows) {
  quorin::testing::EnglishTexts english;
  const std::vector<RailRow> rows = picker_rail_rows(fixture_sources(), 0);
  // Home is listed although is_folder says no to it; Documents and Desktop are there because it
  // says yes. The volumes come out with the root first, then a and b. Twelve recent folders were
  // given and ten are shown, f0 to f9, with \"/\" in the place of f1. The unnamed bookmark takes
  // \"work\" from its path, and \"hidden\" is left out because its folder is collapsed.
  std::vector<std::string> expected = {"Places",  "Documents", "Desktop", "Home",   "Storage", "File System",
                                       "a",       "b",         "Recents", "f0",     "/",       "f2",
                                       "f3",      "f4",        "f5",      "f6",     "f7",      "f8",
                                       "f9",      "Bookmarks", "Untitled folder", "  work", "Shut", "Top"};
  EXPECT_EQ(texts_of(rows), expected);
  EXPECT_EQ(rows[5].path, "/");
  // Row 22 is \"Shut\", which still reports children although none are listed. Row 19 is the
  // Bookmarks header, open because the mask is 0.
  EXPECT_TRUE(rows[22].has_children && rows[22].collapsed);
  EXPECT_FALSE(rows[19].collapsed);
}

TEST(FolderPickerRail, ACollapsedSectionShowsOnlyItsHeader) {
  quorin::testing::EnglishTexts english;
  RailSources s = fixture_sources();
  // With no recent folders the whole section goes, header included. That differs from a collapsed
  // section, which keeps its header.
  s.recent_folders.clear();
  // Each section has one bit in the mask, at the position given by its number.
  const std::uint32_t collapsed = (1U << kRailStorage) | (1U << kRailBookmarks);
  EXPECT_EQ(texts_of(picker_rail_rows(s, collapsed)),
            (std::vector<std::string>{"Places", "Documents", "Desktop", "Home", "Storage", "Bookmarks"}));
}

}  // namespace
}  // namespace quorin::ui
