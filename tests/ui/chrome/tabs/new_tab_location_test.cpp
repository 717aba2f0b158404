/*
 * Checks which folder a new tab opens in, given the tab it is opened from and the user's setting.
 * An empty result stands for This PC and is the fallback when no usable folder is found. The
 * fixture points HOME into a temporary directory, so paths with a tilde lead to folders the tests
 * made.
 */
#include "ui/chrome/tabs/new_tab_location.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

class NewTabLocationTest : public ::testing::Test {
 protected:
  NewTabLocationTest() {
    store::reset_all_settings_for_tests();
    dir.mkdir("home/work");
    dir.mkdir("shown");
    env.set("HOME", at("home"));
  }
  ~NewTabLocationTest() override { store::reset_all_settings_for_tests(); }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }

  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  quorin::testing::EnvGuard env;
  ui::TabContext ctx;
};

TEST_F(NewTabLocationTest, TheNewTabFolderSettingChoosesWhereTheTabOpens) {
  const Tab folder = ui::build_file_tab(ctx, at("shown"), {});
  const Tab welcome = ui::build_file_tab(ctx, fs::welcome_location(), {});
  const Tab section = ui::new_sidebar_section_tab(ctx, 1);
  const Tab trash = ui::build_file_tab(ctx, fs::trash_location(), {});
  struct Case {
    std::uint8_t setting;
    std::string custom;
    const Tab* tab;
    std::string expected;
  };
  // Setting 0 follows the current tab, 1 gives This PC and 2 takes the custom folder after its
  // tilde is expanded. "~/work" becomes home/work, which exists; "work" is refused because it is
  // relative.
  const std::vector<Case> cases = {
      {0, "", &folder, at("shown")},
      {0, "", &trash, fs::trash_location()},
      {0, "", &welcome, ""},  // pages that are not folders open This PC
      {0, "", &section, ""},
      {1, "", &folder, ""},
      {2, at("home/work"), &folder, at("home/work")},
      {2, "~/work", &folder, at("home/work")},
      {2, "~", &welcome, at("home")},
      {2, at("gone"), &folder, ""},  // a custom folder that does not exist
      {2, "", &folder, ""},
      {2, "work", &folder, ""},  // relative to nothing the user chose
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setting) + " " + c.custom + " on " + c.tab->location);
    store::new_tab_dir.set(c.setting);
    store::set_new_tab_custom_dir(c.custom);
    EXPECT_EQ(new_tab_location(*c.tab), c.expected);
  }
}

TEST_F(NewTabLocationTest, ATerminalTabOpensTheFolderItsShellIsIn) {
  Tab terminal = new_terminal_tab(ctx, ShellProfile{}, at("home/work"));
  EXPECT_EQ(new_tab_location(terminal), at("home/work"));  // where it started, before the shell runs
  // The test process plays the shell, so the answer has to be its own current directory and no
  // longer the folder the tab started in.
  terminal.terminal->shell_pid = static_cast<std::int32_t>(::getpid());
  EXPECT_EQ(new_tab_location(terminal), std::filesystem::current_path().string());

  // Without a process id the stored working folder counts again; it does not exist, so the answer
  // is empty.
  terminal.terminal->shell_pid.reset();
  terminal.terminal->working_folder = at("gone");
  EXPECT_EQ(new_tab_location(terminal), "") << "the terminal location itself opens This PC";
}

TEST(ExpandHomePrefix, OnlyATildeAloneOrBeforeASlashIsTheHomeFolder) {
  quorin::testing::EnvGuard env;
  // The slash at the end of HOME is dropped, so joining gives /home/u/docs without a double slash.
  env.set("HOME", "/home/u/");
  EXPECT_EQ(expand_home_prefix("~"), "/home/u");
  EXPECT_EQ(expand_home_prefix("~/docs"), "/home/u/docs");
  EXPECT_EQ(expand_home_prefix("~other/docs"), "~other/docs");
  EXPECT_EQ(expand_home_prefix("/tmp/~"), "/tmp/~");
  // With HOME at the root, dropping its slash leaves nothing before /docs, but a lone tilde must
  // still give "/" and not an empty text.
  env.set("HOME", "/");
  EXPECT_EQ(expand_home_prefix("~/docs"), "/docs");
  EXPECT_EQ(expand_home_prefix("~"), "/");
}

}  // namespace
}  // namespace quorin::ui
