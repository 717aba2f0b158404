/*
 * Checks the menus the program builds itself for sidebar rows, search results, the picker, the
 * trash, tags and pane groups, along with their titles. sidebar_row_local_menu() picks the kind
 * for a sidebar row, local_menu_items() turns a kind, paths and facts into rows, and
 * show_local_menu() puts those rows and the targets into a ContextMenu. A ContextMenu is reused
 * from one menu to the next, so showing or closing one also has to clear what the last one left.
 */
#include "ui/overlays/menus/local_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "ui/chrome/window_panes/location_title.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using Rows = std::vector<std::string>;

class LocalMenus : public ::testing::Test {
 protected:
  // Each row as "text id", "-" for separators and " (off)" after disabled
  // ones.
  Rows rows(const std::optional<std::vector<MenuItem>>& items) const {
    // No menu and an empty menu both give an empty list here, so a test that cares about the
    // difference has to check the optional itself.
    Rows out;
    if (!items) return out;
    for (const MenuItem& m : *items) {
      if (m.is_separator()) {
        out.emplace_back("-");
        continue;
      }
      // The id is part of the string because equal labels can run different actions: "Open" is
      // local_open for a folder row and local_open_file for a found file. The title row has no id,
      // so it reads "T (off)".
      out.push_back(m.text + (m.id ? " " + std::string(*m.id) : "") + (m.enabled ? "" : " (off)"));
    }
    return out;
  }
  Rows rows_of(LocalMenuKind kind, std::vector<std::string> paths = {}, LocalMenuFacts facts = {}) {
    return rows(local_menu_items(fonts, "T", paths, kind, std::move(facts)));
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(LocalMenus, EachKindHasItsRows) {
  const struct {
    // The flag after the kind means something different for each: for found_item it chooses the
    // folder rows over the file rows, for trash_blank true disables Empty Trash, and for
    // picker_blank and pane_group_blank false disables the rows that create something.
    LocalMenuKind kind;
    // The paths matter too. A folder row without one loses its bookmark row but keeps the rest,
    // and Restore is enabled for a trash location but not for an ordinary path, while deleting
    // stays possible for both.
    std::vector<std::string> paths;
    Rows expected;
  } cases[] = {
      {{LocalMenu::folder_row}, {"/home/u"},
       {"T (off)", "-", "Open local_open", "Open in New Tab open_in_new_tab", "Bookmark this folder local_bookmark",
        "Copy Path local_copy_path"}},
      {{LocalMenu::folder_row}, {},
       {"T (off)", "-", "Open local_open", "Open in New Tab open_in_new_tab", "Copy Path local_copy_path"}},
      {{LocalMenu::bookmark_row}, {"/b"},
       {"T (off)", "-", "Open local_open", "Open in New Tab open_in_new_tab", "Rename local_bm_rename",
        "Copy Path local_copy_path"}},
      {{LocalMenu::found_item, true}, {"/f"},
       {"T (off)", "-", "Open in Current Tab local_open_here", "Open in New Tab local_open_new_tab",
        "Open Containing Folder in Current Tab local_open_parent",
        "Open Containing Folder in New Tab local_open_parent_new_tab", "Copy Path local_copy_path"}},
      {{LocalMenu::found_item, false}, {"/f.txt"},
       {"T (off)", "-", "Open local_open_file", "Open Containing Folder in Current Tab local_open_parent",
        "Open Containing Folder in New Tab local_open_parent_new_tab", "Copy Path local_copy_path"}},
      {{LocalMenu::picker_row}, {"/p"}, {"T (off)", "-", "Rename rename", "Delete picker_delete"}},
      {{LocalMenu::picker_blank, false}, {}, {"T (off)", "-", "New Folder picker_new_folder (off)",
                                              "Refresh picker_refresh"}},
      {{LocalMenu::trash_items}, {"/not/a/trash/item"},
       {"T (off)", "-", "Restore trash_restore (off)", "Delete permanently trash_purge"}},
      {{LocalMenu::trash_items}, {fs::trash_item_location("/home/u", "/t/files/x").value()},
       {"T (off)", "-", "Restore trash_restore", "Delete permanently trash_purge"}},
      {{LocalMenu::trash_blank, true}, {}, {"T (off)", "-", "Empty Trash trash_empty (off)"}},
      {{LocalMenu::trash_blank, false}, {}, {"T (off)", "-", "Empty Trash trash_empty"}},
      {{LocalMenu::pane_group_blank, false}, {},
       {"T (off)", "-", "New preview tab new_preview_tab (off)", "New terminal tab new_terminal (off)"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rows_of(c.kind, c.paths), c.expected) << static_cast<int>(c.kind.kind);
  }
}

TEST_F(LocalMenus, FactsAddBookmarkStorageEjectAndTags) {
  LocalMenuFacts facts;
  // Changes the label from "Bookmark this folder" to "Edit this bookmark"; the id stays
  // local_bookmark, so one handler has to serve both cases.
  facts.bookmarked = true;
  facts.storage_hidden = true;
  // The eject row is passed in complete and placed before Copy Path, while tag rows go last,
  // behind a separator of their own.
  facts.eject = push_enabled_menu_item(fonts, "Eject", "eject");
  facts.tag_rows.push_back(new_plain_item(fonts, "Red"));
  EXPECT_EQ(rows_of({LocalMenu::folder_row}, {"/media/u/disk"}, std::move(facts)),
            (Rows{"T (off)", "-", "Open local_open", "Open in New Tab open_in_new_tab",
                  "Edit this bookmark local_bookmark", "Unhide unhide_storage", "Eject eject",
                  "Copy Path local_copy_path", "-", "Red"}));
  // The tags menu is only its tag rows, and nothing without any.
  LocalMenuFacts tags;
  tags.tag_rows.push_back(new_plain_item(fonts, "Blue"));
  EXPECT_EQ(rows_of({LocalMenu::tags}, {"/x"}, std::move(tags)), (Rows{"T (off)", "-", "Blue"}));
  // Asks the optional directly, since rows() would hide whether the result is absent or just
  // empty.
  EXPECT_FALSE(local_menu_items(fonts, "T", {"/x"}, {LocalMenu::tags}, {}).has_value());
  // A disabled preview item says why.
  const auto group = local_menu_items(fonts, "T", {}, {LocalMenu::pane_group_blank, false}, {});
  ASSERT_TRUE(group);
  // Index 2 is the first row after the title and its separator.
  EXPECT_EQ((*group)[2].tooltip, "This group has no file tab");
}

TEST_F(LocalMenus, ShowingSetsTheTargetsOfItsKind) {
  ContextMenu menu;
  // Without tag rows there is nothing to show, so the call returns false and the menu stays
  // closed.
  EXPECT_FALSE(show_local_menu(menu, fonts, "T", {"/x"}, {LocalMenu::tags}, {}, std::nullopt, 1, 2));
  EXPECT_FALSE(menu.open);
  const MenuAnchorRect anchor{.x = 1, .y = 2, .width = 3, .height = 4};
  // The 7 is the row the menu belongs to. For a found item it is kept in local_row and open_paths
  // stays empty, although the targets are set.
  ASSERT_TRUE(show_local_menu(menu, fonts, "T", {"/a", "/b"}, {LocalMenu::found_item, false, 7}, {}, anchor, 5, 6));
  EXPECT_TRUE(menu.open);
  EXPECT_FALSE(menu.loading);
  EXPECT_EQ(menu.local_row, 7u);
  EXPECT_TRUE(menu.open_paths.empty());
  EXPECT_EQ(menu.targets, (std::vector<std::string>{"/a", "/b"}));
  ASSERT_TRUE(menu.anchor_rect);
  EXPECT_EQ(menu.anchor_rect->width, 3);
  // Shown over the previous menu without closing it. The same 7 is passed, but a bookmark row
  // doesn't keep it, so local_row must be cleared; the path now goes into open_paths.
  ASSERT_TRUE(show_local_menu(menu, fonts, "T", {"/a"}, {LocalMenu::bookmark_row, false, 7}, {}, std::nullopt, 5, 6));
  EXPECT_FALSE(menu.local_row);
  EXPECT_EQ(menu.open_paths, std::vector<std::string>{"/a"});

  // A bookmark folder is identified by its id and has no path, so the targets of the menu shown
  // before must be gone.
  show_bookmark_folder_menu(menu, fonts, "Work", 12, 5, 6);
  EXPECT_EQ(menu.bookmark_folder_id, 12u);
  EXPECT_TRUE(menu.targets.empty());
  EXPECT_EQ(rows(menu.items), (Rows{"Work (off)", "-", "New subfolder bm_new_sub", "Rename bm_rename", "-",
                                    "Delete folder bm_delete"}));
  close_context_menu(menu);
  // Closing drops the folder id, so it can't carry over to a menu opened later.
  EXPECT_FALSE(menu.bookmark_folder_id);
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(SidebarRowLocalMenu, ByRowAndSection) {
  using S = SidebarSectionKind;
  struct Case {
    S section;
    SidebarRowKind kind;
    TreePayloadKind tree;
    std::string path;
    std::optional<LocalMenu> menu;
  };
  // Under Bookmarks the tree payload decides: Root and None are bookmarks, Child is a plain
  // folder. Root alone isn't enough, as a Root row under Storage gets the folder menu. An empty
  // path gives no menu, and neither do Tags and Layouts rows, whose path field holds something
  // other than a folder path.
  const Case cases[] = {
      // A bookmark offers Rename; a folder shown under an expanded one is a
      // place and offers the bookmark item instead.
      {S::Bookmarks, SidebarRowKind::Path, TreePayloadKind::Root, "/srv/a", LocalMenu::bookmark_row},
      {S::Bookmarks, SidebarRowKind::Path, TreePayloadKind::None, "/srv/a", LocalMenu::bookmark_row},
      {S::Bookmarks, SidebarRowKind::Path, TreePayloadKind::Child, "/srv/a/b", LocalMenu::folder_row},
      {S::Bookmarks, SidebarRowKind::BookmarkFolder, TreePayloadKind::None, "", std::nullopt},
      {S::Recents, SidebarRowKind::Path, TreePayloadKind::None, "/srv/r", LocalMenu::folder_row},
      {S::Storage, SidebarRowKind::Path, TreePayloadKind::Root, "/media/usb", LocalMenu::folder_row},
      {S::Places, SidebarRowKind::Path, TreePayloadKind::None, "/home/u", LocalMenu::folder_row},
      {S::Places, SidebarRowKind::Path, TreePayloadKind::None, "", std::nullopt},
      {S::Tags, SidebarRowKind::Path, TreePayloadKind::None, "\x01tag:3", std::nullopt},
      {S::Layouts, SidebarRowKind::Path, TreePayloadKind::None, "Layout 1", std::nullopt},
  };
  for (const Case& c : cases) {
    // A new row for each case, with just these three fields set, so nothing carries over from the
    // case before.
    SidebarRow row;
    row.row_kind = c.kind;
    row.tree_kind = c.tree;
    row.path = c.path;
    EXPECT_EQ(sidebar_row_local_menu(c.section, row), c.menu)
        << static_cast<int>(c.section) << " " << static_cast<int>(c.tree) << " " << c.path;
  }
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(BookmarkFolderTitle, NamedUnnamedAndGone) {
  quorin::testing::EnglishTexts english;
  // Id 2 exists but has an empty name and id 9 isn't in the list; both get the same fallback, so
  // the menu has a title even if its folder has gone.
  const std::vector<store::BookmarkFolder> folders = {{.name = "Work", .parent = std::nullopt, .id = 1, .order = 0},
                                                      {.name = "", .parent = std::nullopt, .id = 2, .order = 1}};
  EXPECT_EQ(bookmark_folder_title(folders, 1), "Work");
  EXPECT_EQ(bookmark_folder_title(folders, 2), "Untitled folder");
  EXPECT_EQ(bookmark_folder_title(folders, 9), "Untitled folder");
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(TagMenuTitle, OneNameOrACount) {
  quorin::testing::EnglishTexts english;
  const ui::TabContext ctx;
  EXPECT_EQ(tag_menu_title({"/srv/a/notes.txt"}, ctx), "notes.txt");
  // With several paths the title is their count, and none of the names appear.
  EXPECT_EQ(tag_menu_title({"/srv/a/x", "/srv/a/y", "/srv/a/z"}, ctx), "3 items");
  // A path without a file name is titled as a location.
  EXPECT_EQ(tag_menu_title({"/"}, ctx), location_title("/", ctx));
}

}  // namespace
}  // namespace quorin::ui
