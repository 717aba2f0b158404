// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::on_window;
using quorin::testing::TempDir;
using namespace std::chrono_literals;

// What stands where a file the program reads should be: a named pipe that
// no one writes, or a link to a file without end.
enum class Trap : std::uint8_t { Pipe, EndlessFile };

void lay(Trap trap, const stdfs::path& at) {
  stdfs::create_directories(at.parent_path());
  if (trap == Trap::Pipe) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << at;
  } else {
    stdfs::create_symlink("/dev/zero", at);
  }
}

// With such things as the English language file, config.ini, layouts.ini,
// commands.ini and a desktop entry that mimeapps.list names first, the
// window still comes, Open With still offers the one program it can read
// (choosing it runs it), and Control+Q still ends the program at once.
TEST(UnreadableFilesWindow, NeitherPipesNorEndlessFilesHoldTheStartOpenWithOrTheQuit) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  for (const Trap trap : {Trap::Pipe, Trap::EndlessFile}) {
    SCOPED_TRACE(trap == Trap::Pipe ? "named pipes" : "links to /dev/zero");
    TempDir home;
    home.write("files/photo.qprobe", "picture");
    const stdfs::path share = home.path() / "share";
    const stdfs::path ran = home.path() / "ran.qprobe";
    home.write("share/mime/globs2", "50:application/x-quorin-probe:*.qprobe\n");
    home.write("share/applications/good.desktop",
               "[Desktop Entry]\nType=Application\nName=Good Viewer\nExec=/usr/bin/cp %f " + ran.string() +
                   "\nMimeType=application/x-quorin-probe;\n");
    home.write("share/applications/mimeapps.list",
               "[Added Associations]\napplication/x-quorin-probe=trap.desktop;\n"
               "[Default Applications]\napplication/x-quorin-probe=trap.desktop;good.desktop;\n");
    lay(trap, share / "applications/trap.desktop");
    const stdfs::path data = home.path() / "cfg/quorin";
    for (const char* name : {"locales/en.toml", "config.ini", "layouts.ini", "commands.ini"}) lay(trap, data / name);

    std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
    env.push_back("XDG_DATA_HOME=" + share.string());
    env.push_back("LANGUAGE=en");
    auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                  home.path().string(), env);
    const std::string window = quorin::testing::window_of(running.pid);
    if (window.empty()) {
      quorin::testing::kill_program(running);
      FAIL() << "no window: " << quorin::testing::finish_program(running).err;
    }
    // The file's menu, searched for Open With; Enter opens the submenu on
    // its first program and Enter again runs it.
    on_window(window, {"windowfocus", "--sync", "%W"});
    on_window(window, {"mousemove", "--window", "%W", "312", "134", "click", "3"});
    on_window(window, {"key", "slash"});
    on_window(window, {"type", "--delay", "20", "Open With"});
    on_window(window, {"key", "Return"});
    on_window(window, {"key", "Return"});
    EXPECT_TRUE(quorin::testing::within(10s, [&] { return stdfs::exists(ran); })) << "Open With ran nothing";
    EXPECT_EQ(quorin::testing::read_file(ran), "picture");

    on_window(window, {"windowfocus", "--sync", "%W", "key", "ctrl+q"});
    const bool ended = quorin::testing::exited_within(running, 5s);
    if (!ended) quorin::testing::kill_program(running);
    EXPECT_TRUE(ended) << "Control+Q did not end the program within 5 s";
    quorin::testing::finish_program(running);
  }
}

}  // namespace
}  // namespace quorin::app
