/*
 * Checks how a custom command's placeholders turn into the program, arguments and working folder
 * of one or more processes. The tests go from the inside out: expand_template for one text,
 * expand_argument for one argument, then build_command_invocation and command_invocations for a
 * whole command. Two further groups cover shells, where a value must reach a "-c" script as a
 * positional parameter and not as script text. The last tests check which placeholders a command
 * uses and how an invocation is written as one line of text.
 */
#include "ops/commands/command_expansion.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops/commands/command_line_text.h"
#include "ops/commands/command_placeholders.h"
#include "store/commands/command_args.h"

namespace quorin::ops {
namespace {

using Strings = std::vector<std::string>;

// The argument text is split here, before a placeholder is expanded, so "-i %* -o %N.webp" is
// already four arguments when expansion begins.
store::CustomCommand command(std::string exec, std::string args, bool each = false) {
  store::CustomCommand c;
  c.id = "c1";
  c.label = "Run";
  c.exec = std::move(exec);
  c.args = store::split_command_args(args);
  c.each = each;
  c.on = store::kShowOnFiles | store::kShowOnFolders | store::kShowOnBackground;
  return c;
}

// Takes arguments that are already split, so one of them can hold blanks and quotes, as a shell
// script after "-c" does.
store::CustomCommand command_with(std::string exec, Strings args) {
  store::CustomCommand c = command(std::move(exec), "");
  c.args = std::move(args);
  return c;
}

// Without a folder, an invocation's working folder has to come from the item's parent.
CommandContext on_items(Strings items, std::optional<std::string> folder = std::nullopt) {
  return CommandContext{.items = std::move(items), .folder = std::move(folder)};
}

TEST(CommandExpansion, ReplacesEveryPlaceholder) {
  const Strings items = {"/home/u/pics/holiday.tar.gz", "/home/u/b.txt"};
  // The folder and the working folder differ, so that mixing up "%V" and "%W" would show. With two
  // items given, "%1", "%D", "%N" and "%E" must still read the first one.
  const InvocationValues values{.items = items, .folder = "/home/u", .working = "/work"};
  struct Case {
    std::string text;
    std::string out;
  };
  // Texts are read from left to right, and "%%" is taken as a pair before what follows: "%%1"
  // gives "%" and then a plain "1". "%N" cuts only the last extension, so "holiday.tar.gz" gives
  // "holiday.tar" and "%E" gives "gz" without its dot. In "-o%D/%N.webp" the ".webp" is plain text
  // added to that stem.
  const Case cases[] = {
      {"%1", "/home/u/pics/holiday.tar.gz"},
      {"%D|%N|%E", "/home/u/pics|holiday.tar|gz"},
      {"%V %W", "/home/u /work"},
      {"100%%", "100%"},
      {"%%1", "%1"},           // the pair comes first
      {"%x%q", "%x%q"},        // no placeholder: kept with its character
      {"%é", "%é"},
      {"end%", "end%"},        // a "%" at the very end stays
      {"-o%D/%N.webp", "-o/home/u/pics/holiday.tar.webp"},
      {"%*", "given"},
  };
  // The last parameter is the text that "%*" stands for; std::nullopt makes it give nothing.
  for (const Case& c : cases) EXPECT_EQ(expand_template(c.text, values, "given"), c.out) << c.text;

  // Values that are missing give nothing.
  const InvocationValues bare{.items = {}};
  EXPECT_EQ(expand_template("[%1|%D|%N|%E|%V|%W|%*]", bare, std::nullopt), "[||||||]");
  const Strings dotted = {"/x/.bashrc", "/x/name."};
  // The dot that begins ".bashrc" starts no extension, so the whole name is the stem and "%E" is
  // empty.
  EXPECT_EQ(expand_template("%N|%E", InvocationValues{.items = dotted}, std::nullopt), ".bashrc|");
  // The subspan makes "/x/name." the first item. Its last dot does separate an extension, an empty
  // one, so the dot is missing from the stem.
  EXPECT_EQ(expand_template("%N|%E", InvocationValues{.items = std::span(dotted).subspan(1)}, std::nullopt), "name|");
}

TEST(CommandExpansion, AStarArgumentRepeatsPerItem) {
  const Strings items = {"/a/1", "/a/2"};
  // The text around "%*" is repeated with each item, which is why one argument becomes two.
  EXPECT_EQ(expand_argument("--file=%*", InvocationValues{.items = items}), (Strings{"--file=/a/1", "--file=/a/2"}));
  // With no items the argument disappears altogether instead of staying as an empty string, which
  // a program would take for a real argument.
  EXPECT_EQ(expand_argument("%*", InvocationValues{.items = {}}), Strings{});
  EXPECT_EQ(expand_argument("%%*", InvocationValues{.items = items}), Strings{"%*"});
  EXPECT_EQ(expand_argument("%1", InvocationValues{.items = items}), Strings{"/a/1"});
}

TEST(CommandExpansion, OnceOrEachMakesOneOrManyInvocations) {
  const CommandContext three = on_items({"/d/a.png", "/d/b c.png", "/d/e.png"});
  const auto once = command_invocations(command("convert", "%*"), three);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].arguments, (Strings{"/d/a.png", "/d/b c.png", "/d/e.png"}));
  EXPECT_EQ(once[0].working_folder, "/d");

  // For a command run per item, "%*" stands for that invocation's item only. Index 1 therefore
  // gets "/d/b c.png", and "%N.webp" becomes "b c.webp".
  const auto each = command_invocations(command("convert", "-i %* -o %N.webp", true), three);
  ASSERT_EQ(each.size(), 3u);
  EXPECT_EQ(each[1], (CommandInvocation{"convert", {"-i", "/d/b c.png", "-o", "b c.webp"}, "/d"}));

  // Per item means one process for each, so no items give no process, even though "%1" alone would
  // expand to an empty text.
  EXPECT_TRUE(command_invocations(command("x", "%1", true), on_items({})).empty());
  // Once on no items is still one process; "%*" as the program stays as written.
  const auto bare = command_invocations(command("%*", "%* -v"), on_items({}, "/here"));
  ASSERT_EQ(bare.size(), 1u);
  // The "%*" argument is gone because there are no items, which leaves "-v" alone. The working
  // folder is the one from the context.
  EXPECT_EQ(bare[0], (CommandInvocation{"%*", {"-v"}, "/here"}));
  // The program keeps the first item of a "%*" expansion only.
  EXPECT_EQ(command_invocations(command("%*", ""), on_items({"/p/one", "/p/two"}))[0].program, "/p/one");
  // A value with blanks stays one program and one argument: nothing splits after expanding.
  EXPECT_EQ(command_invocations(command("%1", "%1"), on_items({"/d/my tool -rf"}))[0],
            (CommandInvocation{"/d/my tool -rf", {"/d/my tool -rf"}, "/d"}));
}

TEST(CommandExpansion, WorkingFolderIsTheMenusFolderElseTheFirstItemsParent) {
  // The last two parameters say whether the command runs per item and which item this invocation
  // is for.
  EXPECT_EQ(build_command_invocation(command("t", "%W"), on_items({}, "/clicked"), false, 0).arguments,
            Strings{"/clicked"});
  EXPECT_EQ(build_command_invocation(command("t", "%W"), on_items({"/x/y/z"}), false, 0).arguments,
            Strings{"/x/y"});
  EXPECT_EQ(build_command_invocation(command("t", "%W"), on_items({"/top"}), false, 0).working_folder, "/");
  // With neither a folder nor an item there is no working folder at all, which differs from an
  // empty path.
  EXPECT_EQ(build_command_invocation(command("t", "%W"), on_items({}), false, 0).working_folder, std::nullopt);
  // Each invocation takes its own item's folder.
  EXPECT_EQ(build_command_invocation(command("t", "%1"), on_items({"/a/1", "/b/2"}), true, 1).working_folder, "/b");
  // Index 5 is past the only item, so "%1" has no value. The argument stays as an empty string,
  // unlike a "%*" argument without items.
  EXPECT_EQ(build_command_invocation(command("t", "%1"), on_items({"/a/1"}), true, 5).arguments, Strings{""});
}

// The arguments a program gets (what it would see in argv) for names
// that look like options, in plain arguments and in a shell's script.
TEST(CommandExpansion, ABareNameNeverBecomesAnOption) {
  struct Case {
    std::string exec;
    Strings args;
    std::string item;
    Strings argv;
  };
  // "./" is added only where the value of a placeholder begins the argument and starts with "-".
  // In "x%N" and "--in=%N" other text comes first, and "%1" begins with "/". In the shell case the
  // same rule holds for each word of the script, so the two uses of "%N" need two parameters:
  // "./-rf" for the first and "-rf" for the one after "x".
  const Case cases[] = {
      {"rm", {"%N", "%N.bak", "x%N", "--in=%N", "%D/%N", "%1"}, "/d/-rf.txt",
       {"./-rf", "./-rf.bak", "x-rf", "--in=-rf", "/d/-rf", "/d/-rf.txt"}},
      {"rm", {"%E", "%N"}, "/d/a.-x", {"./-x", "a"}},
      {"rm", {"%V%N"}, "/d/-f", {"./-f"}},  // "%V" gives nothing here: the name begins the argument
      {"sh", {"-c", "rm %N x%N"}, "/d/-rf", {"-c", "rm \"${1}\" x\"${2}\"", "sh", "./-rf", "-rf"}},
  };
  for (const Case& c : cases) {
    const auto invocations = command_invocations(command_with(c.exec, c.args), on_items({c.item}));
    ASSERT_EQ(invocations.size(), 1u);
    EXPECT_EQ(invocations[0].arguments, c.argv) << c.item;
  }
}

// Each placeholder in a shell's script refers to a positional parameter,
// quoted for where it stands; the names follow as arguments of their own.
TEST(CommandExpansion, AShellScriptRefersToItsArguments) {
  struct Case {
    std::string exec;
    Strings args;
    Strings argv;
  };
  // A POSIX shell takes the argument after the script as $0, so the program is repeated there when
  // the command has none of its own. With "me" and "own" present, "own" stays $1 and the item
  // becomes ${2}, so the script's own "$1" keeps its meaning. A value used twice shares a
  // parameter, as ${2} does in the bash case. Inside single quotes the quote is closed, the
  // parameter is put in double quotes, and the quote is opened again. fish has no $0 here: its
  // values follow "--" and count from $argv[1].
  const Case cases[] = {
      {"sh", {"-c", "echo %1 >> log"}, {"-c", "echo \"${1}\" >> log", "sh", "/d/a b"}},
      {"/bin/bash", {"-c", "echo \"at %D: %1\" '%1' $'%N' %%1"},
       {"-c", "echo \"at ${1}: ${2}\" ''\"${2}\"'' $''\"${3}\"$'' %1", "/bin/bash", "/d", "/d/a b", "a b"}},
      {"sh", {"-c", "for f in %*; do x \"$f\"; done"}, {"-c", "for f in \"${1}\" \"${2}\"; do x \"$f\"; done", "sh", "/d/a b", "/e/c"}},
      {"sh", {"-c", "echo $1 %1", "me", "own"}, {"-c", "echo $1 \"${2}\"", "me", "own", "/d/a b"}},
      {"sh", {"-c", "echo $(cat %1) `cat %1` # %1"}, {"-c", "echo $(cat \"${1}\") `cat \"${1}\"` # %1", "sh", "/d/a b"}},
      {"fish", {"-c", "echo %1 \"in %N\" '%D'"},
       {"-c", "echo \"$argv[1]\" \"in \"$argv[2]\"\" ''\"$argv[3]\"''", "--", "/d/a b", "a b", "/d"}},
      {"sh", {"-c", "echo hi"}, {"-c", "echo hi"}},  // no placeholder: nothing added
  };
  for (const Case& c : cases) {
    const auto invocations = command_invocations(command_with(c.exec, c.args), on_items({"/d/a b", "/e/c"}));
    ASSERT_EQ(invocations.size(), 1u);
    EXPECT_EQ(invocations[0].arguments, c.argv) << c.args[1];
  }
}

TEST(CommandPlaceholders, FindsWhatATextUses) {
  EXPECT_EQ(command_placeholders("%1 %V"), (PlaceholderUse{.item = true, .folder = true}));
  EXPECT_EQ(command_placeholders("%W"), (PlaceholderUse{.working = true}));
  // The escaped pairs and the lone "%" at the end count as no use.
  EXPECT_EQ(command_placeholders("%%1 %%V %"), PlaceholderUse{});
  for (const char* text : {"%*", "%D", "%E", "%N"}) EXPECT_TRUE(command_placeholders(text).item) << text;

  // Both the program and the arguments are searched: "%N" stands only in the program and "%E" only
  // in an argument. "%%*" is an escaped percent sign with a star, so '*' is not used.
  const auto c = command("/bin/%N", "-x %%* %E");
  EXPECT_TRUE(uses_placeholder(c, 'N'));
  EXPECT_TRUE(uses_placeholder(c, 'E'));
  EXPECT_FALSE(uses_placeholder(c, '*'));
}

TEST(CommandLineText, JoinsWithTheUnitSeparatorSymbol) {
  // The working folder is not part of the text.
  EXPECT_EQ(command_line_text({"/usr/bin/xdg-open", {"-a", "Preview"}, "/w"}),
            "/usr/bin/xdg-open\u241F-a\u241FPreview");
  EXPECT_EQ(command_line_text({"prog", {}, std::nullopt}), "prog");
  // An empty argument still gets its separator, so it shows as two in a row and is not lost.
  EXPECT_EQ(command_line_text({"prog", {"", "a b"}, std::nullopt}), "prog\u241F\u241Fa b");
  // A byte that is not valid UTF-8 is replaced by U+FFFD.
  EXPECT_EQ(command_line_text({"bad\xFF", {}, std::nullopt}), "bad\uFFFD");
}

}  // namespace
}  // namespace quorin::ops
