/*
 * Checks how the program reads its command line, at two levels. Some tests run the real binary in
 * a temporary home and compare exit status, standard error and the files left behind; the others
 * call the parsing functions directly, with the working folder passed in as a callable, so no
 * process state has to change. The exact messages and status numbers are part of what is checked,
 * so rewording one in the program means changing it here too.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/shell_location.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::missed_the_display;
using quorin::testing::program_home_env;
using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::TempDir;

constexpr char kOnePath[] = "文件应用入口必须且只能指定一个非空路径\n";
constexpr char kBareRequest[] = "请用 --open-window=<目录> 或 --reveal-window=<文件或文件夹>\n";
constexpr char kWithPositional[] = "文件应用入口不能同时传入位置参数\n";
constexpr char kBadTarget[] = "文件应用的目标不存在、不是目录，或没有可定位的父目录\n";
constexpr char kPrintCwd[] = "--print-cwd 仅 Windows 可用（查询管道是 Windows 命名管道）\n";

// Each row runs the real program in a fresh home and checks what it prints
// and how it ends.
struct FailureRow {
  std::vector<std::string> args;
  int status;
  std::string err;  // exact standard error; "" means: nothing
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a row by its arguments
// instead of as raw bytes.
void PrintTo(const FailureRow& row, std::ostream* os) {
  for (const auto& a : row.args) *os << a << ' ';
}

class CommandLineFailures : public ::testing::TestWithParam<FailureRow> {};

// Every row gets a new home holding dir and dir/file.txt, so no row sees what another left.
// Arguments are copied before the replacement because the parameter is const; only the first "@"
// in each is replaced.
TEST_P(CommandLineFailures, EndWithTheirStatusAndMessage) {
  TempDir home;
  home.mkdir("dir");
  home.write("dir/file.txt", "x");
  std::vector<std::string> args;
  for (auto a : GetParam().args) {
    // "@" stands for the temp home, so rows can name real paths.
    if (auto at = a.find('@'); at != std::string::npos) a.replace(at, 1, home.path().string());
    args.push_back(a);
  }
  auto r = run_program(QUORIN_BINARY, args, home.path().string(),
                       quorin::testing::program_home_env(home.path().string()));
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_EQ(r.err, GetParam().err);
}

// Giving both requests, an empty value or a line feed in the path breaks the one-path rule. "/"
// cannot be revealed because it has no parent folder to open. Uninstalling comes before the check
// of the window request, so the empty value beside it does no harm. Shell locations and saved
// searches given as plain arguments end quietly with success.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineFailures,
    ::testing::Values(
        FailureRow{{"--open-window"}, 2, kBareRequest}, FailureRow{{"--reveal-window"}, 2, kBareRequest},
        FailureRow{{"--open-window="}, 2, kOnePath},
        FailureRow{{"--open-window=@/dir", "--reveal-window=@/dir/file.txt"}, 2, kOnePath},
        FailureRow{{"--open-window=@/dir\nx"}, 2, kOnePath},
        FailureRow{{"--open-window=@/dir", "extra"}, 2, kWithPositional},
        FailureRow{{"--open-window=@/missing"}, 2, kBadTarget},
        FailureRow{{"--open-window=@/dir/file.txt"}, 2, kBadTarget},
        FailureRow{{"--reveal-window=/"}, 2, kBadTarget},
        FailureRow{{"--reveal-window=@/dir/nothing"}, 2, kBadTarget},
        FailureRow{{"--print-cwd"}, 2, kPrintCwd}, FailureRow{{"--print-cwd-out=x"}, 2, kPrintCwd},
        FailureRow{{"--uninstall", "--open-window="}, 0, ""},
        FailureRow{{"shell:Downloads"}, 0, ""}, FailureRow{{"saved.search-ms"}, 0, ""}));

TEST(CommandLine, TokenExportAndScreenshotModesEndWithStatusTwo) {
  TempDir home;
  auto tokens = run_program(QUORIN_BINARY, {"--export-proto-tokens=x.css"}, home.path().string());
  EXPECT_EQ(tokens.status, 2);
  EXPECT_TRUE(tokens.err.starts_with("此构建不含原型 token 导出：")) << tokens.err;
  EXPECT_TRUE(tokens.err.ends_with("（见 docs/proto-workflow.md）\n"));
  // The refusal must come before the output file is opened.
  EXPECT_FALSE(std::filesystem::exists(home.path() / "x.css"));

  // The screenshot mode is looked at first and leaves its message in a file.
  auto shot = run_program(QUORIN_BINARY, {"--export-proto-tokens", "--shot-script=s.txt", "--shot-out=out/a"},
                          home.path().string());
  EXPECT_EQ(shot.status, 2);
  EXPECT_TRUE(shot.err.starts_with("[shot] 此构建不含截图脚本模式：")) << shot.err;
  // The file holds the message without its "[shot] " tag, which is seven bytes long.
  EXPECT_EQ(read_file(home.path() / "out/a/shot-error.txt"), shot.err.substr(7));
}

TEST(CommandLine, AcceptedRequestStartsAndToolRunsKeepNoLog) {
  TempDir home;
  home.mkdir("dir");
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  if (std::getenv("DISPLAY") != nullptr) {
    // A start-up benchmark opens the window, presents one frame and ends;
    // as a tool run it keeps no log file.
    auto tool = run_program(QUORIN_BINARY, {"--open-window=dir", "--bench-startup"}, home.path().string(), env);
    // Only a run that missed the display is repeated, at most three times; a failure of another
    // kind goes straight to the checks below.
    for (int retry = 0; retry < 3 && quorin::testing::missed_the_display(tool); ++retry) {
      tool = run_program(QUORIN_BINARY, {"--open-window=dir", "--bench-startup"}, home.path().string(), env);
    }
    EXPECT_EQ(tool.status, 0) << tool.err;
    EXPECT_NE(tool.err.find("main: enter"), std::string::npos) << tool.err;
    EXPECT_NE(tool.err.find("[bench] startup OK, exiting."), std::string::npos) << tool.err;
    // This has to be looked at before the next run, which shares the home and does create the log.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "cfg/quorin/exit.log"));
  }

  // Without a window system the first window cannot be made: the run says
  // so and ends, and as an ordinary run it keeps its log.
  auto no_windows = env;
  // Naming a driver takes this run past the display check, so it fails at making the window; the
  // run further down names none and stops with the display message.
  no_windows.push_back("SDL_VIDEODRIVER=dummy");
  no_windows.push_back("DISPLAY=");
  auto plain = run_program(QUORIN_BINARY, {"--open-window=dir"}, home.path().string(), no_windows);
  EXPECT_EQ(plain.status, 1) << plain.err;
  EXPECT_NE(plain.err.find("[app] 首个窗口创建失败，退出"), std::string::npos) << plain.err;
  const std::string log = read_file(home.path() / "cfg/quorin/exit.log");
  // The log opens with a UTF-8 byte order mark, then a blank line and a header. The program's
  // version is spelled out here and has to follow the build.
  EXPECT_TRUE(log.starts_with("\xEF\xBB\xBF\n==== quorin 0.24.2 pid=")) << log;
  EXPECT_NE(log.find("[4] main 返回 → 运行时收尾 → 进程退出"), std::string::npos) << log;

  // With no display at all (and no driver asked for) the run fails plainly
  // instead of drawing nowhere and reporting success.
  auto no_display = env;
  no_display.push_back("DISPLAY=");
  no_display.push_back("WAYLAND_DISPLAY=");
  auto headless = run_program(QUORIN_BINARY, {}, home.path().string(), no_display);
  EXPECT_EQ(headless.status, 1) << headless.err;
  EXPECT_NE(headless.err.find("quorin: cannot open the display: "), std::string::npos) << headless.err;
  // The previous run has already written to this log, so the message is searched for anywhere in
  // it.
  EXPECT_NE(read_file(home.path() / "cfg/quorin/exit.log").find("quorin: cannot open the display: "),
            std::string::npos);
}

// With the loader pointed at no driver the window cannot draw: the start
// fails with a failure status and names the package that provides a driver.
TEST(CommandLine, AStartWithoutAVulkanDriverFailsAndNamesThePackage) {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as none, just like an unset one.
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display";
  TempDir home;
  auto env = program_home_env(home.path().string());
  const std::string nowhere = (home.path() / "no-driver.json").string();
  // Both names are set because the Vulkan loader's newer releases read VK_DRIVER_FILES and older
  // ones know only VK_ICD_FILENAMES.
  env.push_back("VK_ICD_FILENAMES=" + nowhere);
  env.push_back("VK_DRIVER_FILES=" + nowhere);
  auto run = run_program(QUORIN_BINARY, {"--open-window=" + home.path().string()}, home.path().string(), env);
  if (missed_the_display(run)) run = run_program(QUORIN_BINARY, {"--open-window=" + home.path().string()}, home.path().string(), env);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("[app] 首个窗口创建失败，退出"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("mesa-vulkan-drivers"), std::string::npos) << run.err;
}

// The result has two layers: the outer one fails with an early exit, the inner one is empty when
// no window was requested. Hence has_value() for the first and the double dereference for the
// entry.
TEST(CommandLine, LaunchEntryIsMadeAbsoluteAndValidated) {
  TempDir home;
  home.mkdir("a/b");
  home.write("a/b/f.txt", "x");
  const std::string root = home.path().string();
  // Stands in for the working folder, so relative values resolve below the temporary home wherever
  // the test itself runs.
  auto cwd = [&] { return std::optional<std::string>(root + "/a"); };

  auto open = read_launch_entry({"q", "--open-window=."}, cwd);
  ASSERT_TRUE(open.has_value());
  // The first field is 1 for opening a folder and 2 for revealing an item; only a reveal fills the
  // last field.
  EXPECT_EQ(**open, (LaunchEntry{1, root + "/a", std::nullopt}));

  auto reveal = read_launch_entry({"q", "--trace-startup", "--reveal-window=b/./f.txt"}, cwd);
  ASSERT_TRUE(reveal.has_value());
  // "b/./f.txt" loses its dot part, and the item's parent becomes the folder to open.
  EXPECT_EQ(**reveal, (LaunchEntry{2, root + "/a/b", root + "/a/b/f.txt"}));

  // A dangling symbolic link still counts as an item to reveal.
  std::filesystem::create_symlink(root + "/nowhere", root + "/a/link");
  EXPECT_TRUE(read_launch_entry({"q", "--reveal-window=link"}, cwd).has_value());

  // Without a working folder a relative value cannot be resolved, which is an error of its own and
  // not a missing target.
  auto no_cwd = read_launch_entry({"q", "--open-window=rel"}, [] { return std::optional<std::string>(); });
  ASSERT_FALSE(no_cwd.has_value());
  EXPECT_EQ(no_cwd.error(), (EarlyExit{2, "无法解析文件应用的目标路径\n"}));

  // A positional argument alone is no window request: success with nothing inside.
  EXPECT_EQ(*read_launch_entry({"q", "plain"}, cwd), std::nullopt);
}

TEST(CommandLine, AbsoluteLexically) {
  struct Row {
    const char* path;
    const char* expect;
  };
  // Dot parts and repeated separators go, but ".." stays, since "b/.." may lead elsewhere when b
  // is a symbolic link. Exactly two leading slashes are kept, three or more shrink to one, and a
  // trailing slash survives.
  for (auto [path, expect] : {Row{".", "/w"}, Row{"a/./b/../c", "/w/a/b/../c"}, Row{"a/", "/w/a/"},
                              Row{"//net/x", "//net/x"}, Row{"///x//y", "/x/y"}, Row{"/", "/"}}) {
    EXPECT_EQ(absolute_lexically(path, "/w"), expect) << path;
  }
}

// A relative value joins the working folder with one separator, so it names
// the folder the same way however deep the working folder lies.
TEST(CommandLine, RelativeValuesJoinTheWorkingFolderWithOneSeparator) {
  struct Row {
    const char* cwd;
    const char* value;
    const char* expect;
  };
  // A working folder that already ends in a separator, "/" or "/w/", must not gain a second: "/"
  // with "tmp" would become "//tmp", and two leading slashes are kept as a distinct form. An
  // absolute value ignores the working folder.
  for (auto [cwd, value, expect] : {Row{"/", "tmp", "/tmp"}, Row{"/", ".", "/"}, Row{"/", "./a/../b/", "/a/../b/"},
                                    Row{"/w", "tmp", "/w/tmp"}, Row{"/w/", "tmp", "/w/tmp"},
                                    Row{"/w/x", "../y", "/w/x/../y"}, Row{"/", "//net/x", "//net/x"}}) {
    EXPECT_EQ(absolute_lexically(value, cwd), expect) << cwd << " + " << value;
  }
  // The same join through the full request; the target is validated too, so /tmp must exist on the
  // machine.
  auto from_root = read_launch_entry({"q", "--open-window=tmp"}, [] { return std::optional<std::string>("/"); });
  ASSERT_TRUE(from_root.has_value());
  EXPECT_EQ(**from_root, (LaunchEntry{1, "/tmp", std::nullopt}));
}

// A trailing slash does not count as a level, so the parent of "/a/b/" is "/a" and not "/a/b".
TEST(CommandLine, LexicalParent) {
  EXPECT_EQ(lexical_parent("/"), std::nullopt);
  EXPECT_EQ(lexical_parent("/a"), "/");
  EXPECT_EQ(lexical_parent("/a/b/"), "/a");
}

// Space around a number, a plus sign and either case of the x are accepted; space inside a number
// is not. Sides of 1 and 32768 pass, while 0, -1 and 40000 are refused.
TEST(CommandLine, WindowSize) {
  EXPECT_EQ(parse_window_size("1280x800"), (WindowSize{1280, 800}));
  EXPECT_EQ(parse_window_size(" 1280 X 800 "), (WindowSize{1280, 800}));
  EXPECT_EQ(parse_window_size("+1x+32768"), (WindowSize{1, 32768}));
  for (auto bad : {"0x800", "40000x800", "1280", "x", "-1x5", "12 80x800"}) EXPECT_EQ(parse_window_size(bad), std::nullopt) << bad;
}

// The empty --scenario= comes first and wins over "two"; the default "idle" applies only when the
// option is absent. "abc" leaves the frame count at 0, which also keeps the frames mode off.
// --bench-startup switches the start-up trace on by itself.
TEST(CommandLine, LaunchOptionsFirstValueWinsAndBadNumbersAreIgnored) {
  auto o = read_launch_options({"q", "--bench-frames=abc", "--scenario=", "--scenario=two", "--stress-toggle-ms=+250",
                                "--window-size=10x10", "pos1", "pos2", "--bench-startup"});
  EXPECT_EQ(o.bench_frames, 0u);
  EXPECT_FALSE(o.frames_mode());
  EXPECT_EQ(o.scenario, "");
  EXPECT_EQ(o.stress_toggle_ms, 250u);
  EXPECT_EQ(o.window_size, (WindowSize{10, 10}));
  EXPECT_EQ(o.initial_location, "pos1");
  EXPECT_TRUE(o.trace_startup);
  EXPECT_TRUE(o.startup_bench());
  EXPECT_EQ(read_launch_options({"q"}).scenario, "idle");
  EXPECT_EQ(read_launch_options({"q", "--bench-gaps-out=/t/g.json", "--bench-gaps-out=/t/h.json"}).bench_gaps_out,
            std::filesystem::path("/t/g.json"));
}

// A tool run beats a post-update start, which beats a new instance. The option's presence decides,
// even with an unusable or empty value, but its name must match in full: "--print-cwd-outx" is no
// tool option. The list starts with the first real argument, without the program name that the
// readers above expect.
TEST(CommandLine, LaunchKindToolRunWinsOverTheOthers) {
  using V = std::vector<std::string>;
  EXPECT_EQ(launch_kind(V{}), LaunchKind::Ordinary);
  EXPECT_EQ(launch_kind(V{"--admin-window", "--open-window=/x"}), LaunchKind::Ordinary);
  EXPECT_EQ(launch_kind(V{"--new-instance"}), LaunchKind::NewInstance);
  EXPECT_EQ(launch_kind(V{"--new-instance", "--post-update"}), LaunchKind::PostUpdate);
  EXPECT_EQ(launch_kind(V{"--post-update", "--bench-frames=x"}), LaunchKind::ToolRun);
  EXPECT_EQ(launch_kind(V{"--shell-menu-host="}), LaunchKind::ToolRun);
  EXPECT_EQ(launch_kind(V{"--bench-gaps-out=/t/g.json"}), LaunchKind::ToolRun);
  EXPECT_EQ(launch_kind(V{"--print-cwd-outx"}), LaunchKind::Ordinary);
}

// Names and identifiers match in any letter case, and the identifier works with or without
// "shell:" before it. A blank text yields no location at all, while a shell form or saved-search
// ending that is not handled yields Unsupported, so callers can tell the two apart.
TEST(ShellLocation, Kinds) {
  struct Row {
    const char* text;
    std::optional<ShellLocationKind> kind;
  };
  for (auto [text, kind] : {
           Row{"  ", std::nullopt},
           Row{"shell:RecycleBinFolder", ShellLocationKind::RecycleBin},
           Row{"SHELL:recyclebinfolder", ShellLocationKind::RecycleBin},
           Row{"::{20d04fe0-3aea-1069-a2d8-08002b30309d}", ShellLocationKind::ThisPc},
           Row{"shell:::{645FF040-5081-101B-9F08-00AA002F954E}", ShellLocationKind::RecycleBin},
           Row{"shell:Downloads", ShellLocationKind::Unsupported},
           Row{"/x/My.Library-ms", ShellLocationKind::Unsupported},
           Row{" /home/u/Docs ", ShellLocationKind::Path},
           Row{"shell:::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", ShellLocationKind::ThisPc},
           Row{"::{0000}", ShellLocationKind::Unsupported},
           Row{"x.search-ms", ShellLocationKind::Unsupported},
           Row{"Saved.searchConnector-ms", ShellLocationKind::Unsupported},
           // "::" inside an absolute path is part of a file name.
           Row{"/srv/a::b", ShellLocationKind::Path},
           Row{"/::{20d04fe0-3aea-1069-a2d8-08002b30309d}", ShellLocationKind::Path},
       }) {
    auto got = parse_shell_location(text);
    EXPECT_EQ(got ? std::optional(got->kind) : std::nullopt, kind) << text;
  }
  // Outer spaces are trimmed, but the path keeps its letter case.
  EXPECT_EQ(parse_shell_location(" /home/U/Docs ")->text, "/home/U/Docs");
}

}  // namespace
}  // namespace quorin::app
