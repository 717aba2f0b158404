/*
 * Drives the sidebar's inline editors and row menus against the tag, layout, bookmark and network
 * place stores. A test fills a store, refreshes the sidebar rows from it, opens an editor or menu
 * by row index, and then checks the store and the sidebar state together. Row indexes count the
 * rows as last built, so a refresh has to come between a direct store change and the next open.
 * Typed names and paths go through commit_sidebar_editor, while the colour picker writes to the
 * tag store as it is dragged.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/path_lists.h"
#include "store/layouts/shared_layouts.h"
#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/window/actions/sidebar_editor_commit.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/overlays/menus/row_menu_openers.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/chrome/sidebar/tag_colour_drag_input.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

store::LayoutEntry layout(std::string name, std::uint64_t id, bool unnamed = false, bool locked = false) {
  store::LayoutEntry e;
  e.name = std::move(name);
  e.id = id;
  e.unnamed = unnamed;
  e.locked = locked;
  return e;
}

// The stores are shared by the whole process, so they are reset on both sides of a test; otherwise
// tags or layouts from one test would shift the ids and row numbers the next one relies on.
class SidebarEditors : public quorin::testing::UiWindowTest {
 protected:
  // The stores are reset before the sidebar is built, so its first rows come from known contents.
  // The window's own sidebar is then replaced by one made with the pinned fonts; fonts is declared
  // last in the class but is already constructed when this body runs.
  SidebarEditors() {
    store::reset_tag_store_for_tests();
    store::reset_layouts_for_tests();
    store::replace_bookmark_store({});
    open_window("/nowhere");
    *ui.sidebar = new_sidebar(fonts);
  }
  ~SidebarEditors() override {
    store::reset_tag_store_for_tests();
    store::reset_layouts_for_tests();
    store::replace_bookmark_store({});
  }
  Sidebar& s() { return *ui.sidebar; }
  // The section must exist, as the index is dereferenced unchecked. The result refers to the live
  // rows, not to a copy.
  std::vector<SidebarRow>& rows(SidebarSectionKind kind) { return s().sections[*section_index_of(s(), kind)].rows; }
  // The menu must be open: callers assert that the opener succeeded before they ask for labels.
  std::vector<std::string> menu_labels(const std::optional<SidebarRowMenu>& menu) {
    std::vector<std::string> out;
    for (const SidebarMenuEntry& e : menu->entries) out.push_back(e.label.text);
    return out;
  }
  // Replaces the whole library and rebuilds the layout rows. Starting next_id at 100 keeps ids
  // given out later clear of the small ones the tests choose. An active id that matches no entry,
  // or none at all, adds the "(Current Layout)" row after the entries.
  void set_layouts(std::vector<store::LayoutEntry> entries, std::optional<std::uint64_t> active) {
    store::change_layouts([&](store::LayoutLibrary& library) {
      library.entries = std::move(entries);
      library.next_id = 100;
      ++library.revision;
    });
    ui.active_layout = active;
    refresh_layout_rows(s(), fonts, active);
  }
  // The tag must exist; std::nullopt means that it sits at the top level, not that it was not
  // found.
  std::optional<std::uint32_t> tag_parent(std::uint32_t id) {
    return store::read_tags([&](const store::TagStore& t) { return store::find_tag(t.tags, id)->parent; });
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(SidebarEditors, TagCreateColourAndDelete) {
  // The seven palette colours are taken: the eighth tag is red.
  ASSERT_TRUE(add_sidebar_tag(s(), fonts, std::nullopt));
  ASSERT_TRUE(s().tag_rename);
  // A new tag opens straight into its rename input, which is where the test learns the id it was
  // given.
  const auto id = static_cast<std::uint32_t>(s().tag_rename->id);
  EXPECT_EQ(s().tag_rename->placeholder.text, "Red");
  store::read_tags([&](const store::TagStore& t) {
    EXPECT_EQ(store::find_tag(t.tags, id)->color, (store::TagColor{.kind = store::TagColor::Kind::palette, .payload = {0, 0, 0}}));
  });
  // A child under Red (id 1), then Red deleted: the child moves up, the
  // paths that carried Red only are forgotten.
  ASSERT_TRUE(add_sidebar_tag(s(), fonts, 1));
  const auto child = static_cast<std::uint32_t>(s().tag_rename->id);
  EXPECT_EQ(tag_parent(child), 1U);
  store::change_tags([](store::TagStore& t) {
    store::add_tag_to_path(t, "/only-red", 1);
    store::add_tag_to_path(t, "/both", 2);
    return store::add_tag_to_path(t, "/both", 1);
  });
  const auto removed = delete_tag(s(), 1);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->children, (std::vector<std::uint32_t>{child}));
  // Two assignments, because both paths carried tag 1. "/both" survives with tag 2, whereas
  // "/only-red" loses its last tag and with it its whole entry.
  EXPECT_EQ(removed->assignments.size(), 2U);
  EXPECT_EQ(tag_parent(child), std::nullopt);
  store::read_tags([](const store::TagStore& t) {
    EXPECT_FALSE(t.path_tags.contains("/only-red"));
    EXPECT_EQ(t.path_tags.at("/both"), (std::vector<std::uint32_t>{2}));
  });
  EXPECT_FALSE(delete_tag(s(), 1));
}

TEST_F(SidebarEditors, TagEditorHexAndHueBar) {
  refresh_tag_rows(s(), fonts);
  ASSERT_TRUE(open_tag_editor(s(), 0, fonts));  // Red, a palette colour
  // A palette colour leaves the hex field empty, while saturation and value start at full.
  EXPECT_EQ(s().tag_editor->hex.text, "");
  EXPECT_EQ(s().tag_editor->saturation, 1);
  EXPECT_EQ(s().tag_editor->value, 1);
  const auto colour_of_red = [] {
    return store::read_tags([](const store::TagStore& t) { return store::find_tag(t.tags, 1)->color; });
  };
  // No applied colour means that the text is refused and the stored colour stays. Four digits are
  // no colour; the three in "#00F" are doubled to 0000ff, which gives {0, 0, 255}.
  const struct {
    std::string typed;
    std::optional<store::TagColor> applied;
  } cases[] = {
      {"ff80", std::nullopt},
      {"ff8000", store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {255, 128, 0}}},
      {"#00F", store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {0, 0, 255}}},
      {"zz0000", std::nullopt},
  };
  for (const auto& c : cases) {
    // Read anew for each case, since the cases build on one another: "zz0000" has to leave the
    // blue that "#00F" stored, not the original red.
    const store::TagColor before = colour_of_red();
    s().tag_editor->hex = field_with_text(fonts, c.typed);
    reread_tag_hex(s());
    EXPECT_EQ(colour_of_red(), c.applied.value_or(before)) << c.typed;
  }
  // Half-way down the hue bar is cyan at full saturation and value.
  ASSERT_TRUE(open_tag_editor(s(), 1, fonts));  // Orange, a palette colour
  // The bar starts 30 below the editor's top and is 72 high, so 36 further down is 36/72 of the
  // 360 degree hue circle: 180 degrees, cyan. The x of 0 does not matter, as the hue follows y
  // alone.
  drag_tag_color(s(), TagColourPart::HueBar, 0, 30 + 36, TagEditorPlace{.top = 0, .content_x = 0, .content_width = 200},
                 fonts);
  EXPECT_EQ(s().tag_editor->hex.text, "00ffff");
}

TEST_F(SidebarEditors, AHeldPressOnTheColourPickerFollowsThePointerUntilTheRelease) {
  constexpr float kW = 1280;
  constexpr float kH = 800;
  refresh_tag_rows(s(), fonts);
  // The section is revealed before the frame is laid out, so that the open editor has a place in
  // it.
  reveal_section(s(), SidebarSectionKind::Tags);
  ASSERT_TRUE(open_tag_editor(s(), 1, fonts));  // Orange
  const SidebarFrame f = sidebar_frame(s(), current_sidebar_metrics(), kW, kH);
  const auto at = tag_editor_place(f);
  ASSERT_TRUE(at);
  // Finds the bar to the right of the square, whose width is the content width less 36 but at
  // least 20. A content width of 200 gives 164 + 13 = 177 from the content's left edge; a width of
  // 50 gives 20 + 13 = 33.
  const float bar_x = at->content_x + std::max(at->content_width - 36, 20.0F) + 13;
  const auto hex = [&] { return s().tag_editor->hex.text; };
  const auto stored = [] {
    return store::read_tags([](const store::TagStore& t) { return store::find_tag(t.tags, 2)->color; });
  };

  // The press picks the hue under it: half-way down is cyan.
  EXPECT_TRUE(begin_tag_colour_drag(s(), f, TagColourPart::HueBar, bar_x, at->top + 30 + 36, fonts));
  EXPECT_EQ(hex(), "00ffff");
  // Moves follow it, also far outside the editor (the bar's end: red again).
  // A sixth of the way down is yellow (away from a rounding edge, as the
  // editor's top need not lie on a whole pixel).
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 0, at->top + 30 + 12), std::optional(true));
  EXPECT_EQ(hex(), "ffff00");
  // A pointer below the bar is clamped to its end, 360 degrees, which is red again. The next move,
  // further down still, clamps to the same point and so reports no change.
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 900, at->top + 500), std::optional(true));
  EXPECT_EQ(hex(), "ff0000");
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 900, at->top + 600), std::optional(false));  // no change
  // The store has the colour while the button is still held; it does not wait for the release.
  EXPECT_EQ(stored(), (store::TagColor{.kind = store::TagColor::Kind::rgb, .payload = {255, 0, 0}}));

  // The release ends it: later moves are not the editor's.
  EXPECT_TRUE(release_tag_colour_drag(s()));
  EXPECT_FALSE(release_tag_colour_drag(s()));
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 0, at->top + 30), std::nullopt);
  EXPECT_EQ(hex(), "ff0000");

  // The square: the top-left corner and beyond is white, the bottom black.
  EXPECT_TRUE(begin_tag_colour_drag(s(), f, TagColourPart::Square, at->content_x + 5, at->top + 40, fonts));
  // In the square x sets the saturation and y the value, both clamped to its edges. Top left is
  // saturation 0 at value 1, white; at the bottom value 0 gives black whatever the hue.
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 0, 0), std::optional(true));
  EXPECT_EQ(hex(), "ffffff");
  EXPECT_EQ(move_tag_colour_drag(s(), fonts, kW, kH, 0, kH), std::optional(true));
  EXPECT_EQ(hex(), "000000");
}

TEST_F(SidebarEditors, LayoutRowMenus) {
  // Rows follow the order of the entries: row 0 is the active layout, row 1 a locked one, row 2
  // the unnamed scene.
  set_layouts({layout("Work", 1), layout("Tpl", 2, false, true), layout("", 3, true)}, 1);
  ASSERT_TRUE(open_layout_row_menu(s(), 0, fonts));
  // The first entry says "Reload" because this row is the window's active layout; other rows say
  // "Load".
  EXPECT_EQ(menu_labels(s().layout_menu),
            (std::vector<std::string>{"Reload This Layout", "Save Current Window Here", "Duplicate Layout", "Rename",
                                      "Lock Layout", "Delete Layout"}));
  ASSERT_TRUE(open_layout_row_menu(s(), 1, fonts));
  EXPECT_EQ(menu_labels(s().layout_menu)[0], "Load This Layout");
  EXPECT_EQ(menu_labels(s().layout_menu)[4], "Unlock Layout");
  // The second argument is the position in the open menu, so 1 is "Save Current Window Here" and 2
  // is "Duplicate Layout".
  EXPECT_TRUE(layout_menu_entry_locked(s(), 1));   // save into a locked layout
  EXPECT_FALSE(layout_menu_entry_locked(s(), 2));  // duplicate it
  ASSERT_TRUE(open_layout_row_menu(s(), 2, fonts));  // the unsaved scene
  EXPECT_EQ(menu_labels(s().layout_menu),
            (std::vector<std::string>{"Load This Layout", "Duplicate Layout", "Rename", "Delete Layout"}));

  // The window's layout is gone: "(Current Layout)" offers Rename only,
  // whatever the user's order says.
  store::update_customized_menu(store::MenuKind::sidebar_layout, [](store::CustomizedMenu& m) {
    // The order is saved by entry id, not by label.
    const std::vector<std::string> order{"delete", "rename", "load"};
    return store::save_menu_order(m, order);
  });
  // No entry has id 9, so the row after "Work", row 1, stands for the window's current layout.
  set_layouts({layout("Work", 1)}, 9);
  ASSERT_TRUE(open_layout_row_menu(s(), 1, fonts));
  EXPECT_EQ(menu_labels(s().layout_menu), (std::vector<std::string>{"Rename"}));
  ASSERT_TRUE(open_layout_row_menu(s(), 0, fonts));
  // An ordinary layout row does follow the saved order, with delete first.
  EXPECT_EQ(menu_labels(s().layout_menu).front(), "Delete Layout");
  EXPECT_FALSE(open_layout_row_menu(s(), 5, fonts));
}

TEST_F(SidebarEditors, ASharedLetterShowsOnTheFirstEntryOnly) {
  store::update_customized_menu(store::MenuKind::sidebar_bookmark, [](store::CustomizedMenu& m) {
    bool changed = store::set_menu_item_accel(m, store::MenuKind::sidebar_bookmark, "new_subfolder", U'q');
    // The |= runs this call whatever the first one returned; a short-circuiting || would skip it
    // and leave "delete" without the letter.
    changed |= store::set_menu_item_accel(m, store::MenuKind::sidebar_bookmark, "delete", U'q');
    return changed;
  });
  // The lock is a temporary that ends with this statement, so it is no longer held when the rows
  // are rebuilt.
  const std::uint32_t folder = *store::create_bookmark_folder(*store::lock_bookmark_store(), "F", std::nullopt);
  rebuild_bookmark_rows(s(), fonts);
  ASSERT_TRUE(open_bookmark_folder_menu(s(), 0, fonts));
  EXPECT_EQ(s().bookmark_menu->id, folder);
  const auto& e = s().bookmark_menu->entries;
  ASSERT_EQ(e.size(), 3U);
  EXPECT_EQ(e[0].letter_label->text, "Q");
  EXPECT_FALSE(e[2].letter_label);
}

TEST_F(SidebarEditors, LayoutRenameCommits) {
  set_layouts({layout("Work", 1), layout("", 3, true)}, 1);
  // The cases run in order on one library, and names and unnamed describe all of it after the
  // commit. That is why "Kept", saved by the fourth case, is still expected in the fifth. Names
  // are trimmed: " Home " is stored as "Home".
  const struct {
    std::size_t row;
    std::string text;
    std::vector<std::string> names;
    std::vector<bool> unnamed;
  } cases[] = {
      {0, "Work", {"Work", ""}, {false, true}},     // its own name: nothing
      {0, "   ", {"Work", ""}, {false, true}},      // empty: nothing
      {1, "", {"Work", ""}, {false, true}},
      {1, "Kept", {"Work", "Kept"}, {false, false}},  // the scene becomes a layout
      {0, " Home ", {"Home", "Kept"}, {false, false}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(open_layout_rename_input(s(), c.row, c.text, fonts));
    // True says that an editor was open to commit, not that anything was saved; the cases that
    // change nothing return it too. With no editor left, the call after the loop returns false.
    EXPECT_TRUE(commit_sidebar_editor(ui, fonts));
    store::read_layouts([&](const store::LayoutLibrary& library) {
      ASSERT_EQ(library.entries.size(), c.names.size());
      for (std::size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(library.entries[i].name, c.names[i]) << c.text;
        EXPECT_EQ(library.entries[i].unnamed, c.unnamed[i]) << c.text;
      }
    });
  }
  EXPECT_FALSE(commit_sidebar_editor(ui, fonts));

  // "(Current Layout)": empty saves nothing; a name saves the window as a
  // new layout that becomes the active one.
  set_layouts({layout("Work", 1)}, std::nullopt);
  ASSERT_EQ(s().current_layout_row, 1U);
  open_layout_rename_input(s(), 1, std::string(" "), fonts);
  commit_sidebar_editor(ui, fonts);
  EXPECT_EQ(store::read_layouts([](const store::LayoutLibrary& l) { return l.entries.size(); }), 1U);
  open_layout_rename_input(s(), 1, std::string("Mine"), fonts);
  commit_sidebar_editor(ui, fonts);
  const auto saved = store::read_layouts([](const store::LayoutLibrary& l) { return l.entries.back(); });
  EXPECT_EQ(saved.name, "Mine");
  EXPECT_EQ(ui.active_layout, saved.id);
  // The new layout takes over row 1, where "(Current Layout)" stood, and that row disappears.
  EXPECT_EQ(s().active_layout_row, 1U);
  EXPECT_FALSE(s().current_layout_row);
}

TEST_F(SidebarEditors, NetworkPlaceInputTakesAbsolutePathsOnly) {
  const std::size_t places = rows(SidebarSectionKind::Places).size();
  // Empty text and the bare prefill close the input without saving. A path that does not start
  // with a slash is refused and keeps the input open, and surrounding blanks are trimmed before
  // the path is stored.
  const struct {
    std::string typed;
    bool stays_open;
    std::vector<std::string> list;
  } cases[] = {
      {"", false, {}},
      {"/", false, {}},  // the untouched prefill
      {"\\\\server\\share", true, {}},
      {"server/share", true, {}},
      {"  /mnt/nas  ", false, {"/mnt/nas"}},
  };
  for (const auto& c : cases) {
    open_network_place_input(s(), fonts);
    EXPECT_EQ(s().network_input->field.text, "/");
    EXPECT_EQ(s().network_input->placeholder.text, "/mnt/server/share");
    // The open input takes up a row of its own in Places.
    EXPECT_EQ(rows(SidebarSectionKind::Places).size(), places + 1);
    s().network_input->field = field_with_text(fonts, c.typed);
    EXPECT_TRUE(commit_sidebar_editor(ui, fonts));
    EXPECT_EQ(s().network_input.has_value(), c.stays_open) << c.typed;
    if (c.stays_open) {
      EXPECT_TRUE(s().network_input->refused);
    }
    EXPECT_EQ(store::network_places(), c.list) << c.typed;
    // Closes an input that was refused; after a successful commit there is none left to close.
    // Either way the extra row has to be gone before the next case.
    cancel_network_place_input(s());
    EXPECT_EQ(rows(SidebarSectionKind::Places).size(), places);
  }
}

TEST_F(SidebarEditors, BookmarkRenamesAndNewSubfolder) {
  std::uint32_t folder = 0;
  {
    // The block holds the lock across both writes and releases it before the rows are rebuilt.
    const auto locked = store::lock_bookmark_store();
    folder = *store::create_bookmark_folder(*locked, "Work", std::nullopt);
    store::add_bookmark(*locked, "/data/report", "Report", std::nullopt);
  }
  rebuild_bookmark_rows(s(), fonts);
  const auto bookmark = [] { return store::copy_bookmark_store().bookmarks[0].name; };
  // The name is returned by value, because the copied store it is read from is gone once the call
  // returns.
  const auto folder_name = [&] { return store::find_bookmark_folder(store::copy_bookmark_store().folders, folder)->name; };
  ASSERT_TRUE(begin_bookmark_rename(s(), 1, fonts));
  // The folder takes row 0, so the bookmark is row 1. Its placeholder is the last part of the
  // path, "report", not the stored name "Report".
  EXPECT_EQ(s().bookmark_rename->placeholder.text, "report");
  s().bookmark_rename->field = field_with_text(fonts, "  ");
  commit_sidebar_editor(ui, fonts);
  EXPECT_EQ(bookmark(), "");  // back to the path's own name
  EXPECT_EQ(rows(SidebarSectionKind::Bookmarks)[1].label.text, "report");
  ASSERT_TRUE(begin_bookmark_rename(s(), 0, fonts));
  s().bookmark_rename->field = field_with_text(fonts, "");
  commit_sidebar_editor(ui, fonts);
  EXPECT_EQ(folder_name(), "Work");  // a folder keeps its name

  ASSERT_TRUE(toggle_bookmark_folder_row(s(), 0, fonts));  // fold Work (it has no content yet)
  // Creating a folder inside a folded one unfolds the parent, as the new row has to be visible to
  // be renamed. The rows are then Work, the new folder at depth 1, and the bookmark.
  ASSERT_TRUE(new_bookmark_folder(s(), folder, fonts));
  ASSERT_TRUE(s().bookmark_rename);
  EXPECT_EQ(s().bookmark_rename->field.text, "New folder");
  // The whole name is selected, so typing replaces it.
  EXPECT_EQ(text::selected_text(s().bookmark_rename->field), "New folder");
  const auto& r = rows(SidebarSectionKind::Bookmarks);
  ASSERT_EQ(r.size(), 3U);
  EXPECT_EQ(r[0].expander, kRowExpanded);
  EXPECT_EQ(r[1].depth, 1);
  EXPECT_EQ(s().bookmark_rename->row, 1U);
}

}  // namespace
}  // namespace quorin::ui
