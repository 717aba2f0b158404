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

// Starts the program with its own home and data folder in `home`, and
// finds its window.
struct Started {
  quorin::testing::RunningProgram running;
  std::string window;
};
Started start_in(const TempDir& home) {
  std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  env.push_back("XDG_DATA_HOME=" + (home.path() / "share").string());
  env.push_back("LANGUAGE=en");
  Started started;
  started.running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                   home.path().string(), env);
  started.window = quorin::testing::window_of(started.running.pid);
  return started;
}

// Whether Control+Q on the program's window ended it within 5 s (it is
// killed otherwise). The window goes with the key, so no frame is waited
// for after it.
bool ends_at_once(Started& started) {
  quorin::testing::xdotool({"windowfocus", "--sync", started.window, "key", "ctrl+q"});
  const bool ended = quorin::testing::exited_within(started.running, 5s);
  if (!ended) quorin::testing::kill_program(started.running);
  quorin::testing::finish_program(started.running);
  return ended;
}

// With such things as the English language file, layouts.ini, commands.ini
// and a desktop entry that mimeapps.list names first, the window still
// comes, Open With still offers the one program it can read (choosing it
// runs it), and Control+Q still ends the program at once. With config.ini
// one of them too the window opens on the terms, as for a first start, and
// Control+Q ends it there as well.
TEST(UnreadableFilesWindow, NeitherPipesNorEndlessFilesHoldTheStartOpenWithOrTheQuit) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  for (const Trap trap : {Trap::Pipe, Trap::EndlessFile}) {
    for (const bool config_too : {false, true}) {
      SCOPED_TRACE(std::string(trap == Trap::Pipe ? "named pipes" : "links to /dev/zero") +
                   (config_too ? ", config.ini too" : ""));
      TempDir home;
      home.write("files/photo.qprobe", "picture");
      const stdfs::path ran = home.path() / "ran.qprobe";
      home.write("share/mime/globs2", "50:application/x-quorin-probe:*.qprobe\n");
      home.write("share/applications/good.desktop",
                 "[Desktop Entry]\nType=Application\nName=Good Viewer\nExec=/usr/bin/cp %f " + ran.string() +
                     "\nMimeType=application/x-quorin-probe;\n");
      home.write("share/applications/mimeapps.list",
                 "[Added Associations]\napplication/x-quorin-probe=trap.desktop;\n"
                 "[Default Applications]\napplication/x-quorin-probe=trap.desktop;good.desktop;\n");
      lay(trap, home.path() / "share/applications/trap.desktop");
      const stdfs::path data = home.path() / "cfg/quorin";
      for (const char* name : {"locales/en.toml", "layouts.ini", "commands.ini"}) lay(trap, data / name);
      if (config_too) lay(trap, data / "config.ini");

      Started started = start_in(home);
      if (started.window.empty()) {
        quorin::testing::kill_program(started.running);
        ADD_FAILURE() << "no window: " << quorin::testing::finish_program(started.running).err;
        continue;
      }
      if (!config_too) {
        // The file's menu, searched for Open With; Enter opens the submenu
        // on its first program and Enter again runs it.
        on_window(started.window, {"windowfocus", "--sync", "%W"});
        on_window(started.window, {"mousemove", "--window", "%W", "312", "134", "click", "3"});
        on_window(started.window, {"key", "slash"});
        on_window(started.window, {"type", "--delay", "20", "Open With"});
        on_window(started.window, {"key", "Return"});
        on_window(started.window, {"key", "Return"});
        EXPECT_TRUE(quorin::testing::within(10s, [&] { return stdfs::exists(ran); })) << "Open With ran nothing";
        EXPECT_EQ(quorin::testing::read_file(ran), "picture");
      }
      EXPECT_TRUE(ends_at_once(started))
          << "the program did not end within 5 s";
    }
  }
}

}  // namespace
}  // namespace quorin::app
