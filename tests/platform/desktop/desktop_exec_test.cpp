/*
 * Checks the path from a desktop entry's text to the commands it would start. parse_desktop_entry
 * turns the text into a DesktopEntry, exec_argvs expands its Exec line for a list of files into
 * one argument list per run, and the launch functions pair such lists with a working folder.
 * Nearly everything is compared as plain data, so the programs named need not exist. The one call
 * that opens files for real, open_with_app in the last test, is given an entry that has to be
 * refused.
 */
#include "platform/desktop/desktop_exec.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/open_with_app.h"
#include "platform/desktop/open_with_default_app.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using Runs = std::vector<std::vector<std::string>>;

TEST(DesktopExec, QuotingEscapesAndFieldCodes) {
  // Name and icon are filled in because %c and %i expand to them: "--title=%c" gives the single
  // argument "--title=Edit", while %i gives two, "--icon" and the icon's name. The empty exec is
  // replaced in each case.
  const DesktopEntry base{.name = "Edit", .exec = "", .icon = "accessories-text-editor", .working_folder = {}};
  const std::vector<std::string> two{"/a b/x.txt", "/c/y.txt"};
  struct Case {
    std::string exec;
    std::vector<std::string> files;
    // The outer list holds processes, the inner one a process's arguments: "edit --open %f" with
    // two files gives two runs of three arguments.
    Runs runs;
  };
  const std::vector<Case> cases = {
      {"edit %F", two, {{"edit", "/a b/x.txt", "/c/y.txt"}}},
      {"edit %U", two, {{"edit", "/a b/x.txt", "/c/y.txt"}}},
      // One run per file for the single-file codes.
      {"edit --open %f", two, {{"edit", "--open", "/a b/x.txt"}, {"edit", "--open", "/c/y.txt"}}},
      {"edit %u", {}, {{"edit"}}},
      // No file code: the files are appended.
      {"edit --new-window", two, {{"edit", "--new-window", "/a b/x.txt", "/c/y.txt"}}},
      {"\"/opt/My Editor/bin/edit\" %F", {"/x"}, {{"/opt/My Editor/bin/edit", "/x"}}},
      {R"(sh -c "echo \"\$1\" \\ \`x\`" %f)", {"/x"}, {{"sh", "-c", R"(echo "$1" \ `x`)", "/x"}}},
      {"edit 100%% %F", {"/x"}, {{"edit", "100%", "/x"}}},
      {"edit %i --title=%c %k %F", {"/x"},
       {{"edit", "--icon", "accessories-text-editor", "--title=Edit", "/apps/edit.desktop", "/x"}}},
      // Deprecated codes vanish without leaving an empty argument.
      {"edit %d %D %n %N %v %m %F", {"/x"}, {{"edit", "/x"}}},
      // Shell characters in the line are plain arguments: nothing expands,
      // nothing chains.
      {"edit $(rm -rf ~); `id` | tee >/tmp/x && true %F", {"/x"},
       {{"edit", "$(rm", "-rf", "~);", "`id`", "|", "tee", ">/tmp/x", "&&", "true", "/x"}}},
      // A file name full of shell characters stays one argument.
      {"edit %F", {"/t/;rm -rf ~ $(id)"}, {{"edit", "/t/;rm -rf ~ $(id)"}}},
  };
  for (const Case& c : cases) {
    DesktopEntry entry = base;
    entry.exec = c.exec;
    // The entry's own path shows up in the result only through %k.
    const auto runs = exec_argvs(entry, "/apps/edit.desktop", c.files);
    ASSERT_TRUE(runs) << c.exec << ": " << runs.error();
    EXPECT_EQ(*runs, c.runs) << c.exec;
  }
}

// Besides empty and blank lines and a quote left open, a line whose program is an empty quoted
// string is an error, since there would be nothing to run.
TEST(DesktopExec, BadLinesAreErrors) {
  for (const char* exec : {"", "   ", "edit \"unclosed %F", "\"\" %F"}) {
    const DesktopEntry entry{.name = "", .exec = exec, .icon = "", .working_folder = {}};
    EXPECT_FALSE(exec_argvs(entry, "/e.desktop", std::vector<std::string>{"/x"})) << exec;
  }
}

TEST(DesktopExec, EntryValuesAreUnescaped) {
  // The entry's text holds "\s", the format's escape for a space, so it has to be resolved before
  // the line is split into arguments. Exec=other belongs to another group and must not replace the
  // main one.
  const auto entry = parse_desktop_entry(
      "[Desktop Entry]\nName=My Edit\nExec=edit\\s--flag %F\nIcon=/icons/e.png\nPath=/work\n"
      "[Desktop Action new]\nExec=other\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->exec, "edit --flag %F");
  EXPECT_EQ(entry->name, "My Edit");
  EXPECT_EQ(entry->icon, "/icons/e.png");
  EXPECT_EQ(entry->working_folder, "/work");
  // An entry without Exec fails to parse, and so does an Exec outside the [Desktop Entry] group.
  EXPECT_FALSE(parse_desktop_entry("[Desktop Entry]\nName=x\n"));
  EXPECT_FALSE(parse_desktop_entry("[Other]\nExec=x\n"));
}

// The default opener works in the item's folder; a web address has none.
TEST(DefaultAppLaunch, ArgvAndWorkingFolder) {
  struct Case {
    std::string text;
    std::optional<std::string> folder;
  };
  // The folder is the item's parent, even for a path ending in a slash: "/home/u/folder/" gives
  // "/home/u", not the folder itself. The root is its own parent, and a relative path gives no
  // folder.
  for (const Case& c : std::vector<Case>{{"https://example.org/a?b", std::nullopt},
                                         {"/home/u/doc.pdf", "/home/u"},
                                         {"/home/u/folder/", "/home/u"},
                                         {"/top.txt", "/"},
                                         {"/", "/"},
                                         {"relative.txt", std::nullopt}}) {
    const LaunchPlan plan = default_app_launch(c.text);
    EXPECT_EQ(plan.argv, (std::vector<std::string>{"xdg-open", c.text})) << c.text;
    EXPECT_EQ(plan.working_folder, c.folder) << c.text;
  }
}

TEST(OpenWithAppLaunch, ProgramsRunDirectlyAndEntriesByTheirExecLine) {
  // The files lie in two folders, to show which one becomes the working folder. A name starting
  // with a dash is harmless as an option because the full path starts with "/".
  const std::vector<std::string> paths{"/data/-rf.txt", "/other/b.txt"};
  const auto direct = open_with_app_launches("/usr/bin/gimp", paths);
  ASSERT_TRUE(direct);
  EXPECT_EQ(*direct, (std::vector<LaunchPlan>{{{"/usr/bin/gimp", "/data/-rf.txt", "/other/b.txt"}, "/data"}}));

  testing::TempDir dir;
  const auto entry = dir.write("apps/view.desktop", "[Desktop Entry]\nType=Application\nName=View\nExec=view %f\n");
  const auto from_entry = open_with_app_launches(entry.string(), paths);
  ASSERT_TRUE(from_entry) << from_entry.error();
  // %f makes one launch per file, yet both work in "/data", the folder of the first file, even
  // though the second file lies in "/other".
  EXPECT_EQ(*from_entry, (std::vector<LaunchPlan>{{{"view", "/data/-rf.txt"}, "/data"},
                                                  {{"view", "/other/b.txt"}, "/data"}}));
  const auto with_path = dir.write("apps/in.desktop", "[Desktop Entry]\nType=Application\nName=In\nExec=in %F\nPath=/srv\n");
  const auto in_folder = open_with_app_launches(with_path.string(), paths);
  ASSERT_TRUE(in_folder);
  // Path= in the entry takes precedence over the first file's folder, which would be "/data".
  EXPECT_EQ(in_folder->front().working_folder, "/srv");

  EXPECT_FALSE(open_with_app_launches((dir.path() / "missing.desktop").string(), paths));
}

// A file code inside double quotes would paste the file's name into text a
// shell reads as code; such entries are refused, whatever the name holds.
TEST(OpenWithAppLaunch, AFileCodeInsideQuotesIsRefusedAndRunsNothing) {
  testing::TempDir dir;
  // Read by a shell, the first name would run a command that writes PWNED.txt, and the second
  // would close the double quote and start a command of its own.
  const std::vector<std::string> hostile{(dir.path() / "holiday$(id>PWNED.txt).jpg").string(),
                                         (dir.path() / "a\";id>x;\".jpg").string()};
  for (const char* exec : {R"(sh -c "echo viewing %f >> log" _)", R"(sh -c "echo \"%f\" >> log" _)",
                           R"(sh -c "cat %F" _)", R"(edit "--file=%u")"}) {
    const DesktopEntry entry{.name = "", .exec = exec, .icon = "", .working_folder = {}};
    const auto runs = exec_argvs(entry, "/apps/e.desktop", hostile);
    ASSERT_FALSE(runs) << exec;
    // Checking the message makes sure the quoted file code is the reason, not some other parse
    // error.
    EXPECT_NE(runs.error().find("quoted argument"), std::string::npos) << runs.error();
  }
  // Outside the quotes a name stays one argument, and a literal "%%f" in
  // quotes is no file code.
  const DesktopEntry safe{.name = "", .exec = R"(sh -c "echo 100%%f \"$1\"" _ %f)", .icon = "", .working_folder = {}};
  const auto runs = exec_argvs(safe, "/apps/e.desktop", std::vector<std::string>{hostile.front()});
  ASSERT_TRUE(runs) << runs.error();
  // "%%f" shrinks to a literal "%f" and the escaped quotes around $1 are resolved. The shell takes
  // "_" as $0, so the file's name arrives as $1, as data and not as script text.
  EXPECT_EQ(*runs, (Runs{{"sh", "-c", R"(echo 100%f "$1")", "_", hostile.front()}}));

  const auto entry_file =
      dir.write("apps/log.desktop", "[Desktop Entry]\nType=Application\nName=Log\nExec=sh -c \"echo viewing %f >> log\" _\n");
  EXPECT_FALSE(open_with_app((entry_file).string(), hostile));
  // A command that did run would leave its file in the working folder: the test's own, or the
  // first file's folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "PWNED.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "PWNED.txt"));
}

}  // namespace
}  // namespace quorin::platform
