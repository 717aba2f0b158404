/*
 * Opens, answers and closes the context menu of a real window state on a test folder, and checks
 * what that leaves in ui.context_menu. Most tests go through open_on, which opens the menu with a
 * worker link whose reply is already waiting, checks the loading state in between and then takes
 * the reply, so that the rows are complete on return. Rows are compared as text, in display order.
 * The worker's end of the latest link stays in the fixture, which lets a test see when the menu
 * lets go of it.
 */
#include "ui/overlays/menus/context_menu_open.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/env_guard.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/system_item_list.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// A window on folder "a" whose rows are: sub, f1, f2, f3.
class ContextMenuOpen : public quorin::testing::UiWindowTest {
 protected:
  // The entries are written before open_window, so they are on disk by the time the window opens
  // on the folder.
  ContextMenuOpen() {
    for (const char* name : {"a/f1", "a/f2", "a/f3"}) dir.write(name, "x");
    dir.mkdir("a/sub");
    open_window(at("a"));
  }

  // A worker stand-in whose reply is waiting at once; its end is kept to
  // see what the menu does with the link.
  FileMenuServices services(bool clipboard = false) {
    // The starter captures this, so the returned services must not outlive the fixture. The reply
    // is sent before the link is handed over, which is why the first take_shell_menu_reply after
    // opening already finds it.
    return FileMenuServices{.fonts = fonts, .tabs = ctx, .start_system_items = [this, clipboard](ShellMenuTarget t) {
                              auto [link, end] = make_shell_menu_channels();
                              end.replies->try_send(ShellMenuReply{build_system_items(t, clipboard).items});
                              worker = end;
                              // A structured binding is not moved implicitly on return, hence the
                              // explicit move into the optional.
                              return std::optional<ShellMenuLink>(std::move(link));
                            }};
  }
  // Opens the menu and hands it the worker's reply.
  bool open_on(std::optional<std::string> clicked, bool clipboard = false) {
    // The result is passed back unasserted, so callers choose what an opening that fails means for
    // them.
    const bool opened =
        open_context_menu(ui.context_menu, services(clipboard), find_pane_cached(ui, ui.focused_pane_id), std::move(clicked), 50.0F, 60.0F);
    // Between opening and taking the reply the menu is loading and has no items at all, so these
    // checks have to stand on both sides of the take. They use EXPECT because the ASSERT macros
    // need a function that returns void.
    if (opened) {
      EXPECT_TRUE(ui.context_menu.loading);
      EXPECT_TRUE(ui.context_menu.items.empty());
      EXPECT_TRUE(take_shell_menu_reply(ui.context_menu));
      EXPECT_FALSE(ui.context_menu.loading);
    }
    return opened;
  }
  // The root rows' texts in display order; "-" for separators, "(off)"
  // after disabled ones.
  std::vector<std::string> rows() const {
    // visible holds indexes into items, so the texts come out in the order shown and leave out
    // rows that are not visible.
    std::vector<std::string> out;
    for (std::size_t i : ui.context_menu.visible) {
      const MenuItem& item = ui.context_menu.items[i];
      out.push_back(item.is_separator() ? "-" : item.text + (item.enabled ? "" : " (off)"));
    }
    return out;
  }
  // Compares the whole text with its suffix: a disabled Paste row reads "Paste (off)", so
  // has_row("Paste") is false for it. A false result therefore means absent or disabled.
  bool has_row(std::string_view text) const {
    const auto r = rows();
    return std::find(r.begin(), r.end(), text) != r.end();
  }

  // Empty until a starter from services() runs, and overwritten by each later run. A test that
  // needs an earlier end must copy it before opening again.
  std::optional<ShellMenuWorkerEnd> worker;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(ContextMenuOpen, ARowOpensTheFileMenuAndTheBlankAreaTheBackgroundMenu) {
  ASSERT_TRUE(open_on(at("a/f1")));
  // A reference to the live state, so the checks after each reopening below see the new menu
  // without fetching it again.
  const ContextMenu& menu = ui.context_menu;
  EXPECT_TRUE(menu.open);
  EXPECT_EQ(menu.kind, MenuKind::files);
  EXPECT_TRUE(menu.on_selection);
  EXPECT_EQ(menu.targets, std::vector<std::string>{at("a/f1")});
  EXPECT_TRUE(has_row("Open"));
  EXPECT_TRUE(has_row("Copy"));
  EXPECT_TRUE(has_row("Cut"));
  EXPECT_TRUE(has_row("Move to Trash"));
  EXPECT_FALSE(has_row("Paste"));
  // Items nothing here can carry out are left out when the caller says so.
  EXPECT_TRUE(has_row("Rename"));
  // Same services except for the command check, so a missing Rename can come only from
  // command_available returning false.
  FileMenuServices refusing = services();
  refusing.command_available = [](std::string_view) { return false; };
  ASSERT_TRUE(open_context_menu(ui.context_menu, refusing, find_pane_cached(ui, ui.focused_pane_id), at("a/f1"), 1, 1));
  ASSERT_TRUE(take_shell_menu_reply(ui.context_menu));
  EXPECT_FALSE(has_row("Rename"));

  // No clicked path stands for the blank area; the pane's own folder then becomes the single
  // target.
  ASSERT_TRUE(open_on(std::nullopt));
  EXPECT_EQ(menu.kind, MenuKind::background);
  EXPECT_FALSE(menu.on_selection);
  EXPECT_EQ(menu.targets, std::vector<std::string>{at("a")});
  EXPECT_EQ(menu.folder, at("a"));
  EXPECT_EQ(rows().front(), "Paste (off)");  // an empty clipboard
  EXPECT_TRUE(has_row("New Folder"));
  EXPECT_TRUE(has_row("Open in File Manager"));
  EXPECT_FALSE(has_row("Copy"));
  ASSERT_TRUE(open_on(std::nullopt, true));
  EXPECT_EQ(rows().front(), "Paste");
}

TEST_F(ContextMenuOpen, TargetsFollowTheSelectionOnlyWhenTheClickedRowIsSelected) {
  // f3 is part of the selection, so clicking it targets both selected files; f2 is not, so
  // clicking it targets f2 alone.
  tab().selection = {at("a/f1"), at("a/f3")};
  ASSERT_TRUE(open_on(at("a/f3")));
  EXPECT_EQ(ui.context_menu.targets, (std::vector<std::string>{at("a/f1"), at("a/f3")}));
  ASSERT_TRUE(ui.context_menu.title);
  ASSERT_TRUE(open_on(at("a/f2")));
  EXPECT_EQ(ui.context_menu.targets, std::vector<std::string>{at("a/f2")});
}

TEST_F(ContextMenuOpen, OneFolderOffersPasteIntoAndOpenInNewTab) {
  // The clipboard flag is the one difference between the two openings: with it the paste row is
  // enabled, without it the row stays but is disabled.
  ASSERT_TRUE(open_on(at("a/sub"), true));
  EXPECT_EQ(ui.context_menu.open_paths, std::vector<std::string>{at("a/sub")});
  EXPECT_TRUE(has_row("Paste Into Folder"));
  EXPECT_TRUE(has_row("Open in New Tab"));
  ASSERT_TRUE(open_on(at("a/sub"), false));
  EXPECT_TRUE(has_row("Paste Into Folder (off)"));
}

TEST_F(ContextMenuOpen, ClosingDropsTargetsAndAGonePaneOpensNothing) {
  ASSERT_TRUE(open_on(at("a/f1")));
  EXPECT_TRUE(close_menu_if_open(ui.context_menu));
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_TRUE(ui.context_menu.targets.empty());
  // A second close finds nothing open and says so by returning false.
  EXPECT_FALSE(close_menu_if_open(ui.context_menu));
  EXPECT_FALSE(open_context_menu(ui.context_menu, services(), find_pane_cached(ui, 999), std::nullopt, 0, 0));
  EXPECT_FALSE(ui.context_menu.open);
}

TEST_F(ContextMenuOpen, TheWorkerLivesAsLongAsItsMenu) {
  ASSERT_TRUE(open_on(at("a/f1")));
  // Copied before the next opening replaces worker. The copy still reaches the same request
  // channel, so it can show that the first link was dropped.
  const ShellMenuWorkerEnd first = *worker;
  // A new opening drops the old worker's link; closing drops the new one.
  ASSERT_TRUE(open_on(std::nullopt));
  EXPECT_TRUE(first.requests->closed());
  EXPECT_FALSE(worker->requests->closed());
  close_context_menu(ui.context_menu);
  EXPECT_TRUE(worker->requests->closed());
  EXPECT_FALSE(ui.context_menu.items.empty());  // kept for the fade-out
  // A reply that comes after the menu closed builds nothing.
  EXPECT_FALSE(take_shell_menu_reply(ui.context_menu));
}

TEST_F(ContextMenuOpen, WithoutAWorkerTheOwnItemsShowAtOnce) {
  FileMenuServices none = services();
  // An empty optional means there is no worker to wait for: the menu never enters loading. Copy
  // came with the worker's reply in the other tests, so it is missing here, while Rename is among
  // the menu's own items.
  none.start_system_items = [](ShellMenuTarget) { return std::optional<ShellMenuLink>(); };
  ASSERT_TRUE(open_context_menu(ui.context_menu, none, find_pane_cached(ui, ui.focused_pane_id), at("a/f1"), 1, 1));
  EXPECT_FALSE(ui.context_menu.loading);
  EXPECT_TRUE(has_row("Rename"));
  EXPECT_FALSE(has_row("Copy"));
}

TEST_F(ContextMenuOpen, OneArchiveOffersTheExtractItems) {
  dir.write("a/pack.zip", "x");
  dir.write("a/x.rar", "x");
  // PATH is pointed at the empty folder sub before the state is rebuilt, so a search along it
  // finds no program. The zip can still be extracted, but the rar row is disabled.
  quorin::testing::EnvGuard env;
  env.set("PATH", at("a/sub"));  // no archiver anywhere
  ui = new_ui_state(ctx, at("a"), [] {}, 800.0F);
  ASSERT_TRUE(open_on(at("a/pack.zip")));
  EXPECT_TRUE(has_row("Extract Here"));
  EXPECT_TRUE(has_row("Extract to Subfolder"));
  ASSERT_TRUE(open_on(at("a/x.rar")));
  EXPECT_TRUE(has_row("Extract Here (off)"));  // nothing can read it
  ASSERT_TRUE(open_on(at("a/f1")));
  EXPECT_FALSE(has_row("Extract Here"));
  // The clicked archive is selected together with f1, so there are two targets and the extract
  // rows, meant for a single archive, are left out.
  tab().selection = {at("a/pack.zip"), at("a/f1")};
  ASSERT_TRUE(open_on(at("a/pack.zip")));
  EXPECT_FALSE(has_row("Extract Here"));
}

}  // namespace
}  // namespace quorin::ui
