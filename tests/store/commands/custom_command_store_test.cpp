/*
 * Checks moving, looking up and listing in a CustomCommandStore, and then the process-wide store
 * that loads from and saves to commands.ini. The first tests run on local stores and compare the
 * resulting order together with the changed flag the move functions return. The shared tests run
 * under a fixture that points HOME and XDG_CONFIG_HOME into a temporary folder and resets the
 * store around each test. There the dirty flag links the two halves: a real change sets it, and a
 * save that succeeds clears it.
 */
#include "store/commands/custom_command.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "store/app_data.h"
#include "store/commands/commands_ini.h"
#include "store/commands/shared_commands.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

CustomCommand command(std::string id, std::optional<std::string> parent = std::nullopt) {
  CustomCommand c;
  // The label has to be built before id is moved from on the next line.
  c.label = "label " + id;
  c.id = std::move(id);
  c.parent = std::move(parent);
  c.on = kShowOnFiles;
  return c;
}

// a, b in g1; c, d top level; e in g1 again.
CustomCommandStore sample_store() {
  CustomCommandStore store;
  // g2 stays empty so that a move into a group without members can be tested.
  store.groups = {{"g1", "One"}, {"g2", "Two"}};
  store.commands = {command("a", "g1"), command("b", "g1"), command("c"), command("d"), command("e", "g1")};
  store.next_id = 3;
  return store;
}

std::vector<std::string> order(const CustomCommandStore& store) {
  std::vector<std::string> out;
  for (const auto& c : store.commands) out.push_back(c.id + (c.parent ? "@" + *c.parent : ""));
  return out;
}

TEST(CustomCommandStore, MovesCommandsBetweenGroups) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string id;
    std::optional<std::string_view> parent;
    std::optional<std::string_view> before;
    bool changed;
    V result;
  };
  // A before id counts when it names a command of the target group. c moved to g1 before d
  // therefore goes behind e, the last of g1, as d is at the top level. d is already the last
  // top-level command although e follows it in the vector, so moving it to the end changes
  // nothing; e leaves g1 without changing its place, and that is a change.
  const Case cases[] = {
      {"in front of itself", "c", std::nullopt, "c", false, {"a@g1", "b@g1", "c", "d", "e@g1"}},
      {"into no group that exists", "c", "g9", std::nullopt, false, {"a@g1", "b@g1", "c", "d", "e@g1"}},
      {"before a sibling", "d", std::nullopt, "c", true, {"a@g1", "b@g1", "d", "c", "e@g1"}},
      {"into a group, after its last", "c", "g1", std::nullopt, true, {"a@g1", "b@g1", "d", "e@g1", "c@g1"}},
      {"into a group, before a member", "d", "g1", "b", true, {"a@g1", "d@g1", "b@g1", "c", "e@g1"}},
      {"before a command of another group", "c", "g1", "d", true, {"a@g1", "b@g1", "d", "e@g1", "c@g1"}},
      {"into an empty group goes to the end", "a", "g2", std::nullopt, true, {"b@g1", "c", "d", "e@g1", "a@g2"}},
      {"out to the top level", "e", std::nullopt, std::nullopt, true, {"a@g1", "b@g1", "c", "d", "e"}},
      {"to where it already is", "d", std::nullopt, std::nullopt, false, {"a@g1", "b@g1", "c", "d", "e@g1"}},
      {"an unknown command", "zz", std::nullopt, std::nullopt, false, {"a@g1", "b@g1", "c", "d", "e@g1"}},
  };
  for (const Case& c : cases) {
    CustomCommandStore store = sample_store();
    EXPECT_EQ(move_custom_command(store, c.id, c.parent, c.before), c.changed) << c.what;
    EXPECT_EQ(order(store), c.result) << c.what;
  }
}

TEST(CustomCommandStore, MovesGroups) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string id;
    std::optional<std::string_view> before;
    bool changed;
    V result;
  };
  // Being put in front of the group that already follows, or at the end when already last, reports
  // no change, whereas an unknown before id means the end, so g1 really moves.
  const Case cases[] = {
      {"before another", "g3", "g1", true, {"g3", "g1", "g2"}},
      {"onto itself", "g2", "g2", false, {"g1", "g2", "g3"}},
      {"before an unknown id goes to the end", "g1", "nope", true, {"g2", "g3", "g1"}},
      {"to the end when already last", "g3", std::nullopt, false, {"g1", "g2", "g3"}},
      {"in front of its follower", "g1", "g2", false, {"g1", "g2", "g3"}},
      {"an unknown group", "g9", "g1", false, {"g1", "g2", "g3"}},
  };
  for (const Case& c : cases) {
    std::vector<CommandGroup> groups = {{"g1", "One"}, {"g2", "Two"}, {"g3", "Three"}};
    EXPECT_EQ(move_command_group(groups, c.id, c.before), c.changed) << c.what;
    V ids;
    for (const CommandGroup& g : groups) ids.push_back(g.id);
    EXPECT_EQ(ids, c.result) << c.what;
  }
  // The first of three top-level commands moved before the third.
  CustomCommandStore store;
  store.commands = {command("1"), command("2"), command("3")};
  // Taking 1 out shifts 3 one place forward; the target must allow for that to give 2, 1, 3 and
  // not 2, 3, 1.
  EXPECT_TRUE(move_custom_command(store, "1", std::nullopt, "3"));
  EXPECT_EQ(order(store), (V{"2", "1", "3"}));
}

TEST(CustomCommandStore, LooksUpAndLists) {
  CustomCommandStore store = sample_store();
  store.commands[1].args = {"a b", "-x"};
  store.commands[1].match = {"*.zip", "*.7z"};
  EXPECT_TRUE(command_exists(store, "b"));
  EXPECT_FALSE(command_exists(store, "g1"));
  EXPECT_EQ(command_field_text(store.commands, "b", CommandField::args), "\"a b\" -x");
  EXPECT_EQ(command_field_text(store.commands, "b", CommandField::match), "*.zip;*.7z");
  EXPECT_EQ(command_field_text(store.commands, "b", CommandField::label), "label b");
  EXPECT_EQ(command_field_text(store.commands, "nope", CommandField::label), "");
  EXPECT_EQ(group_label(store.groups, "g2"), "Two");
  EXPECT_EQ(group_label(store.groups, "c"), "");
  EXPECT_EQ(commands_in_group(store.commands, "g1").size(), 3u);

  // Entries are pointers, so the commands and groups must stay in place while menu is read. a, b
  // and e do not appear, since they are reached through g1.
  const auto menu = custom_commands_menu(store);
  ASSERT_EQ(menu.size(), 4u);  // both groups, then c and d
  EXPECT_EQ(std::get<const CommandGroup*>(menu[1])->id, "g2");
  EXPECT_EQ(std::get<const CustomCommand*>(menu[3])->id, "d");

  EXPECT_EQ(new_command_id(store, 'c'), "c3");
  // Both prefixes draw on one counter: c takes 3, g takes 4, and next_id ends at 5.
  EXPECT_EQ(new_command_id(store, 'g'), "g4");
  EXPECT_EQ(store.next_id, 5u);
}

// The store is process-wide: each test starts unset and leaves it so.
class SharedCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_custom_commands_for_tests();
    env_.set("HOME", home_.path().string());
    env_.set("XDG_CONFIG_HOME", (home_.path() / "cfg").string());
  }
  void TearDown() override { reset_custom_commands_for_tests(); }

  // home_ is declared before env_ and so is destroyed after it.
  TempDir home_;
  EnvGuard env_;
};

TEST_F(SharedCommandsTest, LoadsChangesAndSavesOnlyWhenDirty) {
  load_custom_commands();  // no file: an empty store
  EXPECT_TRUE(read_custom_commands([](const CustomCommandStore& s) { return s.commands.empty(); }));

  home_.write("cfg/quorin/commands.ini", "[cmd.c4]\nlabel = Hello\nexec = /bin/echo\non = file\n");
  load_custom_commands();
  EXPECT_EQ(read_custom_commands([](const CustomCommandStore& s) { return s.next_id; }), 5u);
  EXPECT_FALSE(custom_commands_dirty());

  const auto dir = app_data_dir();
  ASSERT_TRUE(dir);
  // With the file deleted, a save that wrote although nothing had changed would bring it back and
  // be noticed.
  std::filesystem::remove(*dir / "commands.ini");
  save_custom_commands();
  EXPECT_FALSE(std::filesystem::exists(*dir / "commands.ini"));

  // A change that changes nothing leaves the flag alone.
  change_custom_commands([](CustomCommandStore& s) { return move_custom_command(s, "c4", std::nullopt, std::nullopt); });
  // The callback returned false, as c4 is the single command and already last; a callback
  // returning nothing, as below, counts as a change.
  EXPECT_FALSE(custom_commands_dirty());

  change_custom_commands([](CustomCommandStore& s) { s.commands[0].confirm = true; });
  EXPECT_TRUE(custom_commands_dirty());
  save_custom_commands();
  EXPECT_FALSE(custom_commands_dirty());
  EXPECT_EQ(read_commands_ini(read_file(*dir / "commands.ini")).commands.at(0).confirm, true);
}

TEST_F(SharedCommandsTest, AChangeBeforeLoadingStartsFromAnEmptyStore) {
  change_custom_commands([](CustomCommandStore& s) { s.groups.push_back({"g0", "Tools"}); });
  save_custom_commands();
  const auto dir = app_data_dir();
  ASSERT_TRUE(dir);
  const CustomCommandStore written = read_commands_ini(read_file(*dir / "commands.ini"));
  EXPECT_EQ(written.groups.size(), 1u);
  EXPECT_TRUE(written.commands.empty());
}

TEST_F(SharedCommandsTest, AFailedWriteKeepsTheChangePendingAndIsLogged) {
  home_.write("blocker", "a file where a folder should be");
  // blocker is a plain file, so the app folder cannot be created beneath it and the write has to
  // fail.
  env_.set("XDG_CONFIG_HOME", (home_.path() / "blocker").string());
  change_custom_commands([](CustomCommandStore& s) { s.groups.push_back({"g0", "Tools"}); });

  ::testing::internal::CaptureStderr();
  save_custom_commands();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The flag must outlive the failure, or the next save would skip the change and it would be
  // lost.
  EXPECT_TRUE(custom_commands_dirty());
  EXPECT_NE(err.find("save_custom_commands: writing commands.ini failed: "), std::string::npos) << err;

  // Once the folder can be made, the next save writes the change.
  env_.set("XDG_CONFIG_HOME", (home_.path() / "cfg").string());
  save_custom_commands();
  EXPECT_FALSE(custom_commands_dirty());
  EXPECT_TRUE(std::filesystem::exists(home_.path() / "cfg/quorin/commands.ini"));
}

}  // namespace
}  // namespace quorin::store
