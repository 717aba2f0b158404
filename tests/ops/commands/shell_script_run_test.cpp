// Custom commands that hand the selection to a shell's "-c" script, run by
// the real shells found on this machine.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/path_utils.h"
#include "ops/commands/command_expansion.h"
#include "ops/commands/command_start.h"
#include "ops/commands/shell_script_call.h"
#include "platform/process/process.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::read_file;
using quorin::testing::TempDir;
using Strings = std::vector<std::string>;

// The shells to try: sh, dash and bash are always here; the others when
// installed.
Strings installed_shells() {
  // The shells are returned by bare name. The break keeps a shell that is found in both folders
  // from being listed twice.
  Strings shells;
  for (const char* shell : {"sh", "dash", "bash", "zsh", "ksh", "fish"}) {
    for (const char* folder : {"/usr/bin/", "/bin/"}) {
      if (stdfs::exists(std::string(folder) + shell)) {
        shells.emplace_back(shell);
        break;
      }
    }
  }
  return shells;
}

// What the script's log should hold for the first item.
struct Item {
  std::string path;
  std::string name;
  std::string stem;
  // Without the dot: "-rf.txt" has the stem "-rf" and the extension "txt".
  std::string ext;
};

struct Script {
  std::string text;
  // Gives the exact content the log must have, so a changed or missing byte of a name fails the
  // test.
  std::function<std::string(const Item&)> logged;
  Strings after{};         // the command's own arguments after the script
  bool ansi_c_only = false;  // $'…' quotes: bash, zsh, ksh
  bool posix_only = false;   // syntax fish does not take
  bool fish_only = false;
};

// Mirrors the "./" that expansion puts before a name that begins a word with "-": "%N.%E" for
// "-rf.txt" logs "./-rf.txt".
std::string bare(const std::string& stem) { return stem.starts_with('-') ? "./" + stem : stem; }

const std::vector<Script>& scripts() {
  // The scripts write to a relative "log", so they depend on running in the items' folder. The
  // "%s" of printf survives expansion because "s" is no placeholder, and the "%P" case checks the
  // same for a capital letter. The loop over "%*" expects a second item called "other". The script
  // that prints "$1" must see "own", since "sh" before it is taken as $0.
  static const std::vector<Script> all = {
      {"echo %1 >> log", [](const Item& i) { return i.path + "\n"; }},
      {"printf '%s\\n' \"name: %N\" >> log", [](const Item& i) { return "name: " + i.stem + "\n"; }},
      {"printf '%s\\n' 'quoted %1' >> log", [](const Item& i) { return "quoted " + i.path + "\n"; }},
      {"printf '%s\\n' \"$(basename %1)\" >> log", [](const Item& i) { return i.name + "\n"; }},
      {"x=`basename %1`; printf '%s\\n' \"$x\" >> log", [](const Item& i) { return i.name + "\n"; }, {}, false, true},
      {"for f in %*; do printf '[%s]' \"$f\"; done >> log",
       [](const Item& i) { return "[" + i.path + "][" + stdfs::path(i.path).parent_path().string() + "/other]"; }, {},
       false, true},
      {"cd %D && printf '%s\\n' %N.%E >> log", [](const Item& i) { return bare(i.stem) + "." + i.ext + "\n"; }},
      {"printf '%s|%s\\n' \"$1\" %1 >> log", [](const Item& i) { return "own|" + i.path + "\n"; }, {"sh", "own"},
       false, true},
      {"printf '%s\\n' \"\\%1\" %P >> log", [](const Item& i) { return "\\" + i.path + "\n%P\n"; }},
      {"printf '%s\\n' $'ansi\\t%1' >> log", [](const Item& i) { return "ansi\t" + i.path + "\n"; }, {}, true},
      {"printf '%s\\n' 'it\\'s %1' (basename %1) >> log",
       [](const Item& i) { return "it's " + i.path + "\n" + i.name + "\n"; }, {}, false, false, true},
  };
  return all;
}

store::CustomCommand shell_command(std::string exec, Strings args) {
  store::CustomCommand c;
  c.exec = std::move(exec);
  c.args = std::move(args);
  return c;
}

// Runs the command as the menu does, in the items' folder, and waits.
void run(const CommandInvocation& invocation) {
  // The list of executables is empty, so a bare "sh" stays as it is and is left for the process
  // start to find.
  const auto pid = platform::start_process(command_launch(invocation, /*console=*/false, {}));
  // A failed ASSERT ends only this function; the test that called it goes on to its own checks.
  ASSERT_TRUE(pid) << pid.error();
  ASSERT_TRUE(platform::wait_for_process(*pid));
}

TEST(ShellScriptRun, NamesStayDataInEveryShellsScript) {
  // Each name would do something if it became script text: command substitution in both forms, a
  // quote that ends early followed by a command, a line break, a variable and a glob, and a
  // leading "-" that reads as an option.
  const Strings names = {
      "holiday$(touch PWNED).jpg", "a`touch B`.txt", "x\";touch C;\".txt", "line\nfeed.txt",
      "it's 'q' $HOME *.txt",      "-rf.txt",
  };
  for (const std::string& shell : installed_shells()) {
    const bool fish = shell == "fish";
    for (const std::string& name : names) {
      // The items are never created, only named. The folder therefore starts empty, and whatever
      // appears in it was made by the script.
      TempDir dir;
      const Item item{.path = (dir.path() / name).string(),
                      .name = name,
                      .stem = fs::file_stem_or_name(name),
                      .ext = std::string(fs::path_extension(name).value_or(""))};
      const CommandContext context{.items = {item.path, (dir.path() / "other").string()}, .folder = dir.path().string()};
      for (const Script& script : scripts()) {
        const bool ansi_c = shell_quoting(shell) == ShellQuoting::ansi_c;
        // Leaves out syntax the shell does not know, which would fail for reasons unrelated to the
        // names.
        if ((script.ansi_c_only && !ansi_c) || (script.posix_only && fish) || (script.fish_only && !fish)) continue;
        store::CustomCommand command = shell_command(shell, {"-c", script.text});
        // These follow the script, where the shell takes them as $0, $1 and so on; expansion has
        // to number its own parameters after them.
        command.args.insert(command.args.end(), script.after.begin(), script.after.end());
        const auto invocations = command_invocations(command, context);
        ASSERT_EQ(invocations.size(), 1u);
        run(invocations[0]);

        const std::string where = shell + " running " + script.text + " on " + name;
        EXPECT_EQ(read_file(dir.path() / "log"), script.logged(item)) << where;
        Strings left;
        for (const auto& entry : stdfs::directory_iterator(dir.path())) left.push_back(entry.path().filename());
        // A file such as "PWNED" or "B" beside the log would mean that part of a name was run as a
        // command.
        EXPECT_EQ(left, Strings{"log"}) << where;
        // The scripts append, so the log has to go before the next one runs in the same folder.
        stdfs::remove(dir.path() / "log");
      }
    }
  }
}

// "env" in front of the shell, and a script the shell gets from a console
// terminal, take the same path.
TEST(ShellScriptRun, EnvInFrontOfTheShell) {
  TempDir dir;
  const std::string path = (dir.path() / "a$(touch PWNED)").string();
  // The setting "LC_ALL=C" and the shell's name come before "-c", so the script has to be found
  // behind both.
  const auto command = shell_command("env", {"LC_ALL=C", "sh", "-c", "printf '%s\\n' %1 > log"});
  run(command_invocations(command, CommandContext{.items = {path}})[0]);
  EXPECT_EQ(read_file(dir.path() / "log"), path + "\n");
  EXPECT_FALSE(stdfs::exists(dir.path() / "PWNED"));
}

}  // namespace
}  // namespace quorin::ops
