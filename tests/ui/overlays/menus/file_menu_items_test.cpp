/*
 * Checks the labels, order, enabled state and submenus of the menus built for selected items, for
 * a folder's blank area and for user commands. The tests hand the builders plain system rows plus
 * a facts struct, then flatten the result with describe(), so one string comparison covers order,
 * separators and submenu marks. Fields that the string can't show, such as ids, tooltips and the
 * Open With state, are then checked by index. Those indexes count separators too, so a row added
 * earlier in a menu shifts them.
 */
#include "ui/overlays/menus/file_menu_items.h"

#include <string>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/user_command_items.h"

namespace quorin::ui {
namespace {

// Menus in English; the language is process-wide, so it is put back.
class FileMenuItems : public ::testing::Test {
 protected:
  // The expected strings are English labels, so the switch has to come before a test builds its
  // first row.
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous); }

  // "-" for a separator; "Label >" for a submenu; "Label (off)" when disabled.
  static std::string describe(const std::vector<MenuItem>& items) {
    // A separator is written before its text is looked at, so a stray one at the start or end of a
    // menu shows up in the string. The marks add up: a disabled row that opens a submenu would
    // read "Label > (off)".
    std::string out;
    for (const MenuItem& item : items) {
      if (!out.empty()) out += " | ";
      if (item.is_separator()) {
        out += "-";
        continue;
      }
      out += item.text;
      if (item_opens_submenu(item)) out += " >";
      if (!item.enabled) out += " (off)";
    }
    return out;
  }

  // The system items as the worker sends them: text, "-" for a separator.
  std::vector<MenuItem> system(std::initializer_list<const char*> texts) {
    std::vector<MenuItem> items;
    // The string_view makes this compare characters; comparing the const char* with "-" directly
    // would compare addresses.
    for (const char* s : texts) items.push_back(std::string_view(s) == "-" ? menu_separator() : new_plain_item(fonts, s));
    return items;
  }

  // Includes Open With and Move to Trash, two rows that affect where the menu's own rows go.
  std::vector<MenuItem> file_system_items() {
    return system({"Open", "Open With", "Quick Look", "-", "Copy", "Cut", "-", "Move to Trash"});
  }

  // Initialised when the fixture object is built, which gtest does before SetUp(), so it holds the
  // language from before the switch to English.
  i18n::Language previous = i18n::current_language();
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(FileMenuItems, OneFile) {
  SelectionMenuFacts facts{.target_count = 1, .first_extension = ".txt"};
  facts.tag_rows.push_back(new_plain_item(fonts, "Red"));
  facts.open_with_source = ".txt";
  const auto items = selection_menu_items(fonts, file_system_items(), std::move(facts));
  // Open With waits for its lists, holding the targets' extension key.
  EXPECT_EQ(items[1].open_with, MenuOpenWith(open_with::Pending{".txt"}));
  EXPECT_FALSE(items[1].system_action);
  // The row has no submenu yet, but the string below still expects "Open With >", so
  // item_opens_submenu() has to be true for a row whose lists are pending.
  EXPECT_FALSE(items[1].submenu);
  // Own rows are woven into the system's: Tags and Hide come after Open With and before Quick
  // Look. With Move to Trash as the system's removal row, Delete Permanently ends the Rename group
  // instead of standing beside it.
  EXPECT_EQ(describe(items),
            "Open | Open With > | Tags > | Hide > | Quick Look | - | Copy | Cut | - | Move to Trash | - | Rename | "
            "Batch Rename | Delete Permanently");
  // The ".txt" in "Hide all .txt files" comes from first_extension in the facts.
  EXPECT_EQ(describe(*items[3].submenu),
            "This item only | All by this name here and below | All by this name everywhere | - | "
            "Hide all .txt files | Hide by pattern…");
  EXPECT_EQ(items[3].identity_id, "hide");
  // Rename is at 11 because the separators at 5, 8 and 10 count as rows.
  EXPECT_EQ(items[11].id, "rename");
}

TEST_F(FileMenuItems, OneBookmarkedFolder) {
  const auto items = selection_menu_items(
      fonts, system({"Open", "Quick Look", "-", "Copy", "Paste Into Folder", "-", "Delete"}),
      SelectionMenuFacts{.target_count = 1, .folder_count = 1, .single_folder_on_disk = true, .bookmarked = true});
  // Without tags the Tags item stays, disabled; Delete Permanently follows Delete.
  EXPECT_EQ(describe(items),
            "Open | Open in New Tab | Edit this bookmark | Tags (off) | Hide > | Quick Look | - | Copy | "
            "Paste Into Folder | - | Delete | Delete Permanently | - | Rename | Batch Rename");
}

TEST_F(FileMenuItems, MultiSelectionOfAFileAndAFolder) {
  // One folder among two targets is enough for Open in New Tab. No bookmark row appears, as the
  // facts don't report a single folder on disk. Tags is disabled because no tag rows were given.
  const auto items = selection_menu_items(fonts, file_system_items(),
                                          SelectionMenuFacts{.target_count = 2, .folder_count = 1});
  EXPECT_EQ(describe(items),
            "Open | Open in New Tab | Open With > | Tags (off) | Hide > | Quick Look | - | Copy | Cut | - | "
            "Move to Trash | - | Rename | Batch Rename | Delete Permanently");
}

TEST_F(FileMenuItems, TargetSpecificItems) {
  // Kept in a variable and not moved into the call, so the second call can reuse it with just the
  // archiver changed.
  SelectionMenuFacts rar{.target_count = 1, .hide = HideOffer::unhide, .extract = true, .rar = true};
  auto items = selection_menu_items(fonts, system({"Open"}), rar);
  // Without a named archiver the three extract rows of a rar file stay in the menu but are
  // disabled. Unhide is a plain row here, unlike the Hide submenu.
  EXPECT_EQ(describe(items),
            "Open | Tags (off) | Unhide | Extract Here (off) | Extract to Subfolder (off) | Extract to… (off) | - | "
            "Rename | Batch Rename | Delete Permanently");
  rar.archiver = "7-Zip";
  items = selection_menu_items(fonts, system({"Open"}), rar);
  // Index 3 is Extract Here, after Open, Tags and Unhide. Naming an archiver enables it, and that
  // name becomes the row's detail text.
  EXPECT_TRUE(items[3].enabled);
  EXPECT_EQ(items[3].detail->text, "7-Zip");

  items = selection_menu_items(fonts, system({"Open"}),
                               SelectionMenuFacts{.target_count = 1, .hide = HideOffer::hide_storage, .eject = true});
  EXPECT_EQ(describe(items), "Open | Tags (off) | Hide | Eject | - | Rename | Batch Rename | Delete Permanently");
  // The storage variant is a plain row with the label Hide, so its id is what tells the handler
  // which action to run.
  EXPECT_EQ(items[2].id, "hide_storage");

  // No system items at all: the own items follow, without a leading separator.
  items = selection_menu_items(fonts, {}, SelectionMenuFacts{.target_count = 1, .hide = HideOffer::unhide});
  // With no system rows to fit around, the order changes: the Rename group comes first, and Tags
  // and Unhide follow after a separator.
  EXPECT_EQ(describe(items), "Rename | Batch Rename | Delete Permanently | - | Tags (off) | Unhide");
}

TEST_F(FileMenuItems, FolderBackground) {
  auto items = background_menu_items(fonts, system({"Paste", "-", "New Folder"}),
                                     BackgroundMenuFacts{.folder = "/home/u", .shells = {"bash", "zsh"}});
  // A non-empty shell list turns the terminal row into a submenu; in the next call, without
  // shells, the row is disabled and its tooltip gives the reason.
  EXPECT_EQ(describe(items),
            "Paste | - | New Folder | - | Open terminal tab here > | Select All | Invert Selection | "
            "Tags for This Folder (off)");
  // Submenu rows keep the order of the shells list, so index 1 is zsh. The id doesn't name the
  // shell; the terminal data on the row carries it together with the folder.
  const MenuItem& shell = (*items[4].submenu)[1];
  EXPECT_EQ(shell.id, "new_terminal_shell");
  // An ASSERT, because the next lines dereference the optional.
  ASSERT_TRUE(shell.terminal.has_value());
  EXPECT_EQ(shell.terminal->working_folder, "/home/u");
  EXPECT_EQ(shell.terminal->shell, "zsh");

  items = background_menu_items(fonts, system({"Paste"}),
                                BackgroundMenuFacts{.folder = "/", .offer_preview_tab = true});
  EXPECT_EQ(describe(items),
            "Paste | - | New preview tab from here | Open terminal tab here (off) | Select All | Invert Selection | "
            "Tags for This Folder (off)");
  EXPECT_EQ(items[3].tooltip, "No shell found");

  // Without a folder none of the own rows are added, and the system rows come back alone.
  EXPECT_EQ(describe(background_menu_items(fonts, system({"Paste"}), BackgroundMenuFacts{.has_folder = false})),
            "Paste");
}

TEST_F(FileMenuItems, ViewSubmenusCheckTheTabsChoices) {
  BackgroundMenuFacts facts{.folder = "/home/u",
                            .view = MenuViewSnapshot{.ascending = false, .folder_placement = 1, .sort_key = 5,
                                                     .group_key = 0}};
  auto items = background_menu_items(fonts, {}, facts);
  EXPECT_EQ(describe(items),
            "Open terminal tab here (off) | Select All | Invert Selection | Sort by > | Group by > | "
            "Tags for This Folder (off)");
  // Joins the texts of the checked rows, since one submenu can hold several independent choices,
  // such as sort key, direction and folder placement. It dereferences the submenu unchecked, so
  // pass it a row that has one.
  const auto checked = [](const MenuItem& m) {
    std::string out;
    for (const MenuItem& row : *m.submenu) {
      if (row.checked) out += (out.empty() ? "" : ", ") + row.text;
    }
    return out;
  };
  // Traced from the facts: sort_key 5 checks Size, ascending = false checks Descending and
  // folder_placement 1 checks Folders first.
  EXPECT_EQ(checked(items[3]), "Size, Descending, Folders first");
  EXPECT_EQ(describe(*items[4].submenu), "None | Type | Date modified | Size | Name | Extension");  // ungrouped
  EXPECT_EQ(checked(items[4]), "None");

  // Moving group_key from 0 to 5 adds a separator and the two rows that act on all groups. Setting
  // gallery_layout adds the Layout row right after Group by.
  facts.view->group_key = 5;
  facts.gallery_layout = 2;
  items = background_menu_items(fonts, {}, facts);
  EXPECT_EQ(describe(*items[4].submenu),
            "None | Type | Date modified | Size | Name | Extension | - | Collapse all groups | Expand all groups");
  // Stops here if another row stands at 5, because checked() would then dereference a submenu that
  // may not exist.
  ASSERT_EQ(items[5].text, "Layout");
  EXPECT_EQ(checked(items[5]), "Masonry");
  // Index 6 is the separator, so 7 is Collapse all groups. Its effect is stored as a kind and
  // value pair in view_option.
  const MenuItem& collapse = (*items[4].submenu)[7];
  EXPECT_EQ(collapse.view_option->kind, 4);
  EXPECT_EQ(collapse.view_option->value, 1);
}

// Takes the fields that decide where a command shows; exec is the same for all of them because
// these tests build rows and don't run anything.
store::CustomCommand command(std::string id, std::string label, std::vector<std::string> args,
                             std::vector<std::string> match, std::optional<std::string> parent, std::uint8_t on) {
  store::CustomCommand c;
  c.id = std::move(id);
  c.label = std::move(label);
  c.exec = "run";
  c.args = std::move(args);
  c.match = std::move(match);
  c.parent = std::move(parent);
  c.on = on;
  return c;
}

// Commands on .txt files in a group, on folders in the same group, on
// blank space at the top level, and a disabled one.
store::CustomCommandStore command_fixture() {
  store::CustomCommandStore s;
  s.groups = {{.id = "g1", .label = "Convert"}, {.id = "g2", .label = "Empty"}};
  s.commands = {command("c1", "To PDF", {"%1"}, {"*.txt"}, "g1", store::kShowOnFiles),
                command("c2", "Pack", {"%*"}, {}, "g1", store::kShowOnFolders),
                command("c3", "Terminal", {"%V"}, {}, std::nullopt, store::kShowOnBackground),
                command("c4", "Off", {}, {}, std::nullopt, store::kShowOnFiles)};
  // back() is c4, so the disabled command has to stay last in the list. It shows on files and has
  // no pattern to fail, so its absence from the file cases below rests on this flag.
  s.commands.back().enabled = false;
  return s;
}

TEST_F(FileMenuItems, UserCommandsThatApplyByGroup) {
  const store::CustomCommandStore commands = command_fixture();
  struct Case {
    ops::CommandContext context;
    std::string menu;
  };
  // Groups without an applicable command are listed disabled as long as some other command
  // applies. On blank space only Terminal applies, so both groups are off; for a.md the *.txt
  // pattern of c1 fails and the groups disappear as well.
  const Case cases[] = {
      {{.items = {"/d/a.txt"}, .folder = "/d"}, "Convert > | Empty (off)"},
      {{.items = {"/d/sub"}, .folder = "/d", .folder_count = 1}, "Convert > | Empty (off)"},
      {{.folder = "/d", .background = true}, "Convert (off) | Empty (off) | Terminal"},
      {{.items = {"/d/a.md"}, .folder = "/d"}, ""},  // nothing applies: no rows at all
  };
  for (const Case& c : cases) EXPECT_EQ(describe(user_command_items(fonts, commands, c.context)), c.menu) << c.menu;

  const std::vector<MenuItem> rows = user_command_items(fonts, commands, cases[0].context);
  // Of the two commands in Convert, c2 shows on folders, so a text file leaves just c1.
  ASSERT_EQ(rows[0].submenu->size(), 1U);
  // A row runs its command by id; the group row only opens.
  EXPECT_EQ(menu_item_user_command_id((*rows[0].submenu)[0]), "c1");
  EXPECT_FALSE(rows[0].id.has_value());
}

TEST_F(FileMenuItems, UserCommandsComeLastSetOff) {
  // The command rows arrive ready-made in the facts; choosing which ones apply is the job of
  // user_command_items(), and the menu builders place them last.
  SelectionMenuFacts facts{.target_count = 1};
  facts.user_commands.push_back(new_plain_item(fonts, "To PDF"));
  EXPECT_EQ(describe(selection_menu_items(fonts, system({"Open", "-", "Delete"}), std::move(facts))),
            "Open | Tags (off) | Hide > | - | Delete | Delete Permanently | - | Rename | Batch Rename | - | To PDF");
  BackgroundMenuFacts background{.folder = "/d"};
  background.user_commands.push_back(new_plain_item(fonts, "Terminal"));
  EXPECT_EQ(describe(background_menu_items(fonts, {}, std::move(background))),
            "Open terminal tab here (off) | Select All | Invert Selection | Tags for This Folder (off) | - | Terminal");
}

TEST_F(FileMenuItems, SeparatorsOnlyBetweenItems) {
  // The cleanup works in place: the separators at both ends go, and the two in the middle become
  // one.
  auto items = system({"-", "A", "-", "-", "B", "-"});
  clean_menu_separators(items);
  EXPECT_EQ(describe(items), "A | - | B");
  // A list of nothing but separators ends up empty, not with one left over.
  items = system({"-", "-"});
  clean_menu_separators(items);
  EXPECT_TRUE(items.empty());
}

}  // namespace
}  // namespace quorin::ui
