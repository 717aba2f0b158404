/*
 * Checks two text formats: the argument line of a custom command and commands.ini with its group
 * and command blocks. Splitting and joining arguments are tested as inverse operations and then on
 * hand-written text. The ini tests feed text to read_commands_ini and look at which blocks
 * survive, how ids and next_id come out, and whether format_commands_ini and the reader agree.
 * Duplicate or missing ids are settled while reading.
 */
#include "store/commands/commands_ini.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/command_args.h"

namespace quorin::store {
namespace {

std::vector<std::string> ids(const CustomCommandStore& store) {
  std::vector<std::string> out;
  for (const auto& g : store.groups) out.push_back("g:" + g.id);
  for (const auto& c : store.commands) out.push_back(c.id);
  return out;
}

TEST(CommandArgs, SplittingGivesBackWhatJoiningWrote) {
  const std::vector<std::vector<std::string>> cases = {
      {"-o", "%1", "-d", "%D"},
      {"with blank", "", "say \"hi\"", "C:\\path\\x", "tab\there"},
      {"\"", "\"\"", "a\"b"},
      {"non\u00A0breaking", "日本語", "%*"},
      {},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(split_command_args(join_command_args(args)), args) << join_command_args(args);
  }
  // Quotes appear just where splitting needs them: around a blank, an empty argument or a quote,
  // and a quote inside is doubled.
  EXPECT_EQ(join_command_args(std::vector<std::string>{"a b", "", "x\"y", "plain"}), R"("a b" "" "x""y" plain)");
}

TEST(CommandArgs, SplitsHandWrittenText) {
  struct Case {
    std::string text;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"  -x   %1\t-o%D  ", {"-x", "%1", "-o%D"}},
      {R"(a"b c"d)", {"ab cd"}},               // quotes join inside one argument
      {R"("")", {""}},                         // an empty argument
      {R"("" x)", {"", "x"}},
      {R"("unterminated x)", {"unterminated x"}},
      {R"(back\slash "q""q")", {"back\\slash", "q\"q"}},
      {"", {}},
      {"a\u3000b", {"a", "b"}},  // any Unicode white space separates
  };
  // A backslash is an ordinary character here, not an escape; a quote inside quotes is written
  // twice, and a quote left open runs to the end of the text.
  for (const Case& c : cases) EXPECT_EQ(split_command_args(c.text), c.args) << c.text;
}

TEST(CommandsIni, ReadsBlocksAndDropsOnlyTheBadOnes) {
  const std::string text =
      "\xEF\xBB\xBF# comment\n"
      "stray = before any header\n"
      "[group.g2]\n"
      "label = Archives\n"
      "[group.g9]\n"  // no label: dropped
      "[cmd.c7]\n"
      "label = Extract\n"
      "exec = /usr/bin/unzip\n"
      "args = -n \"%1\" -d %D \"\"\n"
      "on = file , dir\n"
      "match = *.zip ; ;*.jar\n"
      "parent = g2\n"
      "mode = each\n"
      "console = show\n"
      "confirm = 1\n"
      "label = second label ignored\n"
      "[cmd.c8]\n"
      "label = Only a bad word\n"
      "on = everywhere\n"
      "[cmd.c9]\n"
      "exec = /bin/true\n"
      "on = file\n"  // no label: dropped
      "[other.x]\n"
      "label = ignored block\n"
      "on = file\n"
      "[cmd.c12\n"  // not a header: ignored inside the block before it
      "[cmd.c12]\n"
      "label = Lost parent\n"
      "on = background\n"
      "parent = g404\n"
      "enabled = no\n"
      "  [cmd.c13]  \r\n"
      "label = Off\r\n"
      "on=dir\r\n"
      "enabled = 0\r\n";
  const CustomCommandStore store = read_commands_ini(text);
  // c8 is gone because its on line names no known place, which leaves it nothing to show on; c12
  // survives an unknown parent, and the c13 header is read despite blanks and a carriage return.
  EXPECT_EQ(ids(store), (std::vector<std::string>{"g:g2", "c7", "c12", "c13"}));
  EXPECT_EQ(store.next_id, 14u);

  const CustomCommand& c7 = store.commands[0];
  EXPECT_EQ(c7.label, "Extract");
  EXPECT_EQ(c7.args, (std::vector<std::string>{"-n", "%1", "-d", "%D", ""}));
  EXPECT_EQ(c7.on, kShowOnFiles | kShowOnFolders);
  EXPECT_EQ(c7.match, (std::vector<std::string>{"*.zip", "*.jar"}));
  EXPECT_EQ(c7.parent, "g2");
  EXPECT_TRUE(c7.each && c7.console && c7.confirm && c7.enabled);

  const CustomCommand& c12 = store.commands[1];
  EXPECT_EQ(c12.parent, std::nullopt);  // its group is not in the file
  EXPECT_EQ(c12.on, kShowOnBackground);
  EXPECT_TRUE(c12.enabled);  // only "0" disables
  EXPECT_EQ(c12.exec, "");
  EXPECT_FALSE(c12.each || c12.console || c12.confirm);
  EXPECT_FALSE(store.commands[2].enabled);
}

TEST(CommandsIni, SharedIdsKeepTheFirstGroupAndNoCommand) {
  const std::string text =
      "[cmd.x1]\nlabel = Command before the group\non = file\n"
      "[group.x1]\nlabel = First group\n"
      "[group.x1]\nlabel = Second group\n"
      "[cmd.c2]\nlabel = A\non = file\n"
      "[cmd.c2]\nlabel = B\non = file\n";
  const CustomCommandStore store = read_commands_ini(text);
  // Groups and commands share one set of ids, and a group wins over a command even when the
  // command stands earlier in the text; among equals the first block stays.
  EXPECT_EQ(ids(store), (std::vector<std::string>{"g:x1", "c2"}));
  EXPECT_EQ(store.groups[0].label, "First group");
  EXPECT_EQ(store.commands[0].label, "A");
}

TEST(CommandsIni, NextIdIsOneAboveTheLargestNumber) {
  struct Case {
    std::string text;
    std::uint64_t next;
  };
  // The ids c and c5x yield no number, so next_id stays 0, while c0 does yield one and gives 1. In
  // the first row 12 is the largest of 7, 2 and 12, hence 13.
  const Case cases[] = {
      {"[cmd.c7]\nlabel=a\non=file\n[group.g2]\nlabel=b\n[cmd.c12]\nlabel=c\non=file\n", 13},
      {"[cmd.abc]\nlabel=a\non=file\n", 0},
      {"[cmd.c]\nlabel=a\non=file\n[cmd.c5x]\nlabel=b\non=file\n", 0},
      {"[cmd.c0]\nlabel=a\non=file\n", 1},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(read_commands_ini(c.text).next_id, c.next) << c.text;
}

TEST(CommandsIni, ABlockWithALineThatIsNotTextGoesWhole) {
  // Kept without its "confirm" line, the middle command would run unasked.
  const std::string text =
      "[cmd.c1]\nlabel = One\non = file\n"
      "[cmd.c2]\nlabel = Two\nexec = rm\non = file\nconfirm = 1\xFF\n"
      "[cmd.c\xFF" "3]\nlabel = Three\nargs = -rf\non = file\n"
      "[cmd.c4]\nlabel = Four\non = file\n";
  // The byte FF cannot occur in UTF-8. It spoils a value in c2 and the header itself of c3, and
  // both blocks go as a whole.
  const CustomCommandStore store = read_commands_ini(text);
  EXPECT_EQ(ids(store), (std::vector<std::string>{"c1", "c4"}));
  // The args line under the broken c3 header must not fall to the block kept before it.
  EXPECT_TRUE(store.commands[0].args.empty());
}

// A command block labelled after its id.
std::string command_block(std::string_view id) {
  return "[cmd." + std::string(id) + "]\nlabel = x" + std::string(id) + "\non = file\n";
}

TEST(CommandsIni, EveryCommandKeepsAnIdOfItsOwnThroughAddingAndTheNextStart) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> ids;  // after reading and adding two commands
  };
  const Case cases[] = {
      {"the largest number and 0", command_block("c18446744073709551615") + command_block("c0"),
       {"c18446744073709551615", "c0", "c1", "c2"}},
      {"one below the largest, and 0", command_block("c18446744073709551614") + command_block("c0"),
       {"c18446744073709551614", "c0", "c18446744073709551615", "c1"}},
      {"an empty id", command_block("") + command_block("c3"), {"c4", "c3", "c5", "c6"}},
      {"empty ids, blank ones too, of a group and of commands",
       "[group.]\nlabel = G\n" + command_block("") + command_block("  ") + "[cmd.]\nlabel = y\nparent =\non = dir\n",
       {"g:g0", "c1", "c2", "c3", "c4", "c5"}},
  };
  // Ids are completed on reading and new ones follow on. After c18446744073709551615, the largest
  // 64-bit value, there is no higher number, so the lowest free ones are used: c0 is taken, giving
  // c1 and c2. An empty id beside c3 becomes c4. In the last row the group takes 0 and the
  // commands go on with 1, as they share a counter.
  for (const Case& c : cases) {
    CustomCommandStore store = read_commands_ini(c.text);
    for (int i = 0; i < 2; ++i) {
      CustomCommand added;
      added.id = new_command_id(store, 'c');
      added.label = "new";
      added.on = kShowOnFiles;
      store.commands.push_back(added);
    }
    EXPECT_EQ(ids(store), c.ids) << c.what;
    EXPECT_EQ(ids(read_commands_ini(format_commands_ini(store))), c.ids) << c.what;
  }
}

TEST(CommandsIni, WritesTheFormatAndReadsItBack) {
  CustomCommandStore store;
  store.groups.push_back({"g1", "Media"});
  CustomCommand a;
  a.id = "c2";
  a.label = "Convert";
  a.exec = "/usr/bin/ffmpeg";
  a.args = {"-i", "%1", "out file.webp", ""};
  a.match = {"*.png", "*.jpg"};
  a.parent = "g1";
  a.each = true;
  a.console = true;
  a.on = kShowOnFiles | kShowOnBackground;
  CustomCommand b;
  b.id = "c3";
  b.label = "Bare";
  b.on = kShowOnFolders;
  b.enabled = false;
  store.commands = {a, b};
  // One above c3, the value the reader will derive, so that the store read back can equal this
  // one.
  store.next_id = 4;

  const std::string text = format_commands_ini(store);
  // Command b shows which lines are left out when empty: parent, args and match. Its exec line is
  // written all the same, with a blank after the equals sign, and the flags are written out
  // whether on or off.
  EXPECT_EQ(text,
            "# quorin 自定义右键命令（可手编辑，坏块将被忽略）。\n"
            "# 占位符：%1 首个选中项 · %* 所有选中项(展开成多个参数) · %V 当前目录视图 ·\n"
            "#         %W 工作目录 · %D %1 所在目录 · %N 文件名(去扩展名) · %E 扩展名 · %% 字面量 %\n"
            "# mode = once（一个进程拿全部选中项）| each（每个选中项各起一个进程）\n"
            "\n[group.g1]\nlabel = Media\n"
            "\n[cmd.c2]\nparent = g1\nlabel = Convert\nexec = /usr/bin/ffmpeg\n"
            "args = -i %1 \"out file.webp\" \"\"\non = file,background\nmatch = *.png;*.jpg\n"
            "mode = each\nconsole = show\nconfirm = 0\nenabled = 1\n"
            "\n[cmd.c3]\nlabel = Bare\nexec = \non = dir\nmode = once\nconsole = hide\nconfirm = 0\nenabled = 0\n");
  EXPECT_EQ(read_commands_ini(text), store);
}

}  // namespace
}  // namespace quorin::store
