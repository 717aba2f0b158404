/*
 * Checks how a new terminal tab starts out and which kinds of tab count as plain folder tabs. The
 * terminal tab is built without a running session, so its title and grid size can be compared at
 * once.
 */
#include "ui/views/file_view/tab.h"

#include <gtest/gtest.h>

#include <string>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using quorin::testing::EnglishTexts;

TEST(TerminalTab, StartsAnIdleSessionTitledByShellAndFolder) {
  EnglishTexts english;
  const ui::TabContext ctx;
  const Tab terminal = new_terminal_tab(ctx, *parse_shell_profile("zsh"), "/home/u/src");
  ASSERT_TRUE(terminal.terminal);
  EXPECT_EQ(terminal.terminal->state, SessionState::NotStarted);
  EXPECT_EQ(terminal.terminal->grid_columns, 80);
  EXPECT_EQ(terminal.terminal->grid_rows, 24);
  // The grid has its 80 by 24 size before the session starts, while the pty's columns are still 0.
  EXPECT_EQ(terminal.terminal->pty_columns, 0);
  EXPECT_TRUE(terminal.info_strip_hidden);
  EXPECT_EQ(terminal.display_name, "zsh · src");
  EXPECT_EQ(terminal.display_name_label.text, "zsh · src");
  EXPECT_TRUE(fs::is_folder_tab(terminal));

  // Without a folder the separator goes too; the root has no last part to show, so "/" stands for
  // itself.
  EXPECT_EQ(new_terminal_tab(ctx, *parse_shell_profile("zsh"), "").display_name, "zsh");
  EXPECT_EQ(new_terminal_tab(ctx, ShellProfile{}, "/").display_name, "Default shell · /");
}

// fs::is_folder_tab is true for a terminal tab as well, so it can't stand in for the narrower
// is_plain_folder_tab.
TEST(Tab, OnlyAFolderTabWithoutSubViewIsPlain) {
  EnglishTexts english;
  const ui::TabContext ctx;
  const struct {
    const char* name;
    Tab tab;
    bool plain;
  } cases[] = {
      {"folder", ui::build_file_tab(ctx, "/d", {}), true},
      {"preview", ui::new_preview_tab(ctx, {}), false},
      {"terminal", new_terminal_tab(ctx, ShellProfile{}, "/d"), false},
      {"sidebar section", ui::new_sidebar_section_tab(ctx, 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_plain_folder_tab(c.tab), c.plain) << c.name;
}

}  // namespace
}  // namespace quorin::ui
