// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::WindowPicture;

constexpr uid_t kNobody = 65534;
constexpr char kSetpriv[] = "/usr/bin/setpriv";

// The pane right of the sidebar, below the navigation band.
std::vector<unsigned long> pane_content(WindowPicture& picture) {
  std::vector<unsigned long> pixels;
  for (int y = 100; y < 560; y += 2) {
    const std::vector<unsigned long> row = picture.row(y, quorin::testing::kSidebarRoom + 4, 890);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

// Root reads every folder whatever its mode: the program then runs as an
// ordinary user, who owns the home.
std::vector<std::string> as_ordinary_user(const TempDir& home) {
  if (::geteuid() != 0) return {};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
    (void)::lchown(entry.path().c_str(), kNobody, kNobody);
  }
  (void)::chown(home.path().c_str(), kNobody, kNobody);
  return {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// Opens the Trash from the sidebar's Places; the pane's picture once it no
// longer shows the folder the window started on and `differs_from` (when
// given) holds; empty when that frame never comes.
std::vector<unsigned long> trash_view(const TempDir& home, const std::vector<unsigned long>* differs_from) {
  std::vector<std::string> command = as_ordinary_user(home);
  command.push_back(QUORIN_BINARY);
  command.push_back((home.path() / "files").string());
  const std::string program = command.front();
  command.erase(command.begin());
  auto running = quorin::testing::start_program(program, command, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  std::vector<unsigned long> shown;
  if (!window.empty()) {
    on_window(window, {"mousemove", "1275", "795"});
    WindowPicture picture(window);
    picture.settled();
    const std::vector<unsigned long> folder = pane_content(picture);
    // "Trash" under Places, in a 900 × 640 window whose Recents hold the
    // start folder alone.
    on_window(window, {"mousemove", "--window", "%W", "72", "367", "click", "1", "mousemove", "1275", "795"});
    quorin::testing::eventually(
        [&] {
          const std::vector<unsigned long> now = pane_content(picture);
          if (now == folder || (differs_from != nullptr && now == *differs_from)) return false;
          shown = now;
          return true;
        },
        std::chrono::seconds(10));
  }
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return shown;
}

// An empty Trash whose home Trash folder cannot be read says so instead of
// calling itself empty.
TEST(TrashAccessWindow, AnUnreadableHomeTrashShowsItsNoticeInTheEmptyTrash) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  if (::geteuid() == 0 && ::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "root without setpriv";
  TempDir home;
  home.write("files/a.txt", "a");
  home.write("cfg/quorin/config.ini", "language = en\nagreement_accepted = 4\n");
  const std::filesystem::path trash_files = home.mkdir(".local/share/Trash/files");
  home.mkdir(".local/share/Trash/info");

  const std::vector<unsigned long> empty = trash_view(home, nullptr);
  ASSERT_FALSE(empty.empty()) << "the Trash never opened";
  ::chmod(trash_files.c_str(), 0);
  const std::vector<unsigned long> refused = trash_view(home, &empty);
  ::chmod(trash_files.c_str(), 0700);
  EXPECT_FALSE(refused.empty()) << "the unreadable Trash looked like an empty one";
}

}  // namespace
}  // namespace quorin::app
