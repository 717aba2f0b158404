// GoogleTest and the stores' headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;

constexpr int kSidebarX = quorin::testing::kSidebarRoom;

// In the 900-px window: the right pane's middle, on the previewed text; the
// height of its first line; a point of the right pane's tab strip right of its two tabs and its "+"; a
// point in the right band of the left pane, beyond the divider's grab.
constexpr int kTextMenuX = 736;
constexpr int kTextMenuY = 330;
constexpr int kFirstLineY = 97;
constexpr int kGroupBandX = 845;
constexpr int kGroupBandY = 17;
constexpr int kHalfX = 490;
constexpr int kHalfY = 330;

// A window of two panes side by side: the folder on the left; on the right
// the folder again and, active, a preview tab pinned to a text file.
std::string text_preview_session(const std::string& folder, const std::string& file) {
  store::TabSnapshot files;
  files.location = folder;
  files.history = {folder};
  store::TabSnapshot preview;
  preview.location = fs::preview_location();
  preview.history = {preview.location};
  preview.follow = store::FollowPin{file};
  store::Session session;
  session.windows.emplace_back();
  session.windows.front().snapshot.root = store::SnapshotNode{store::SnapshotSplit(
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {files}, .columns = {}, .active = 0}},
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {files, preview}, .columns = {}, .active = 1}}, 0.5F,
      store::SplitDirection::Horizontal)};
  return store::format_session(session, fs::kSnapshotCodec);
}

std::optional<std::string> copied_text() {
  const auto read = quorin::testing::run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-selection", "clipboard", "-o"});
  if (read.status != 0) return std::nullopt;
  return read.out;
}

std::string previewed_lines() {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "A line of previewed text that runs on well past the middle of the pane " + std::to_string(i) + "\n";
  return text;
}

// A right click on the previewed text opens its three-row menu: "Word
// Wrap" turns wrapping off in config.ini, "Select All" and "Copy" put the
// lines on the clipboard; the pane band's "New preview tab" asks where the
// tab goes, Escape ends that, and a click on a pane's right half puts a
// preview tab beside it, recorded in the activity log.
TEST(PreviewTextMenuWindow, WordWrapTurnsOffAndAPreviewTabLandsWhereClicked) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) {
    GTEST_SKIP() << "no xdotool";
  }
  TempDir home;
  const std::string file = home.write("files/notes.txt", previewed_lines()).string();
  const std::string folder = (home.path() / "files").string();
  home.write("cfg/quorin/session.ini", text_preview_session(folder, file));
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  const auto preview_row = [&] { return picture.row(kTextMenuY + 4 + 28 * 2 + 14, kTextMenuX + 10, kTextMenuX + 140); };
  on_window(window, {"windowfocus", "--sync", "%W"});
  ASSERT_FALSE(picture.settled().empty());
  // The menu is a text preview's: the right click waits for the first line.
  using namespace std::chrono_literals;
  EXPECT_TRUE(quorin::testing::eventually(
      [&] { return !quorin::testing::all_one_colour(picture.row(kFirstLineY, kTextMenuX - 100, kTextMenuX + 120)); },
      10s))
      << "the previewed text never showed";
  const auto before_menu = preview_row();

  on_window(window, {"mousemove", "--window", "%W", std::to_string(kTextMenuX), std::to_string(kTextMenuY), "click", "3"});
  picture.settled();
  EXPECT_NE(preview_row(), before_menu) << "no text menu under the pointer";
  // The third row, "Word Wrap".
  on_window(window, {"mousemove", "--window", "%W", std::to_string(kTextMenuX + 40),
                     std::to_string(kTextMenuY + 4 + 28 * 2 + 14), "click", "1"});
  picture.settled();
  // "Select All", then "Copy": the previewed lines reach the clipboard.
  for (const int row : {1, 0}) {
    on_window(window, {"mousemove", "--window", "%W", std::to_string(kTextMenuX), std::to_string(kTextMenuY), "click", "3"});
    picture.settled();
    on_window(window, {"mousemove", "--window", "%W", std::to_string(kTextMenuX + 40),
                       std::to_string(kTextMenuY + 4 + 28 * row + 14), "click", "1"});
    picture.settled();
  }
  if (quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status == 0) {
    const std::optional<std::string> copied = copied_text();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->rfind("A line of previewed text", 0), 0U);
    EXPECT_NE(copied->find("pane 59"), std::string::npos);
  }

  // The pane band's menu: "New preview tab" follows its title.
  const auto dim_probe = [&] { return picture.row(kHalfY + 100, kHalfX - 200, kHalfX - 150); };
  const auto undimmed = dim_probe();
  const auto ask_for_place = [&] {
    on_window(window, {"mousemove", "--window", "%W", std::to_string(kGroupBandX), std::to_string(kGroupBandY), "click", "3"});
    picture.settled();
    // Past the group's title to its first item.
    on_window(window, {"key", "Down", "key", "Down", "key", "Return"});
    picture.settled();
  };
  ask_for_place();
  EXPECT_NE(dim_probe(), undimmed) << "the chooser did not dim the panes";
  on_window(window, {"key", "Escape"});
  picture.settled();
  EXPECT_EQ(dim_probe(), undimmed) << "Escape left the dim";
  ask_for_place();
  on_window(window, {"mousemove", "--window", "%W", std::to_string(kHalfX), std::to_string(kHalfY), "click", "1"});
  picture.settled();

  const auto [result, ended] = quorin::testing::close_program_window(running);
  ASSERT_TRUE(ended) << result.err;
  EXPECT_NE(quorin::testing::read_file(home.path() / "cfg/quorin/config.ini").find("text_wrap = false"),
            std::string::npos);
  EXPECT_NE(quorin::testing::read_file(home.path() / "cfg/quorin/activity.ini").find("pv_new"), std::string::npos);
  const store::Session session =
      store::parse_session(quorin::testing::read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  ASSERT_EQ(session.windows.size(), 1U);
  std::size_t previews = 0;
  const auto count = [&](const auto& self, const store::SnapshotNode& node) -> void {
    if (const auto* leaf = std::get_if<store::SnapshotLeaf>(&node.content)) {
      for (const store::TabSnapshot& tab : leaf->tabs) previews += tab.location == fs::preview_location() ? 1 : 0;
    } else if (const auto* split = std::get_if<store::SnapshotSplit>(&node.content)) {
      self(self, *split->first);
      self(self, *split->second);
    }
  };
  count(count, session.windows.front().snapshot.root);
  EXPECT_EQ(previews, 2U);
}

// A window of two panes side by side, the left one three quarters wide on
// the folder in the details view with its details panel open on the right.
std::string open_panel_session(const std::string& folder) {
  store::TabSnapshot files;
  files.location = folder;
  files.history = {folder};
  store::TabSnapshot with_panel = files;
  with_panel.docked_panel_hidden = false;
  with_panel.docked_panel_side = store::PanelSide::Right;
  store::Session session;
  session.windows.emplace_back();
  session.windows.front().snapshot.root = store::SnapshotNode{store::SnapshotSplit(
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {with_panel}, .columns = {}, .active = 0}},
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {files}, .columns = {}, .active = 0}}, 0.75F,
      store::SplitDirection::Horizontal)};
  return store::format_session(session, fs::kSnapshotCodec);
}

int channel_gap(unsigned long a, unsigned long b) {
  int gap = 0;
  for (const int shift : {0, 8, 16}) gap += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return gap;
}

// The most frequent colour of a row other than `except`.
unsigned long commonest_colour(const std::vector<unsigned long>& pixels, unsigned long except) {
  std::map<unsigned long, int> counts;
  for (const unsigned long p : pixels) counts[p] += p == except ? 0 : 1;
  unsigned long best = except;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) best = colour, most = count;
  }
  return best;
}

// The rightmost point in `colour` (give or take antialiasing) of the band
// at the bottom middle where toasts show; their buttons end them.
std::optional<std::pair<int, int>> rightmost_in_toasts(quorin::testing::WindowPicture& picture, int width, int height,
                                                       unsigned long colour) {
  const int left = width / 2 - 320;
  std::optional<std::pair<int, int>> found;
  for (int y = height - 58; y <= height - 34; ++y) {
    const std::vector<unsigned long> row = picture.row(y, left, width / 2 + 320);
    for (int x = static_cast<int>(row.size()) - 1; x >= 0; --x) {
      if (channel_gap(row[static_cast<std::size_t>(x)], colour) >= 60) continue;
      if (!found || left + x > found->first) found = std::pair{left + x, y};
      break;
    }
  }
  return found;
}

// A preview tab placed from the left pane (its details tab, panel open)
// into the right pane puts that panel aside: the left pane's list keeps its
// whole width. The toast that says so offers "Undo", drawn in the accent
// of the active tabs at its right end; pressing it brings the panel back.
TEST(PreviewTextMenuWindow, APlacedPreviewPutsTheSourcePanelAsideUntilTheToastsUndo) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/notes.txt", "a few words\n");
  const std::string folder = (home.path() / "files").string();
  home.write("cfg/quorin/session.ini", open_panel_session(folder));
  // The longest toast times, so the Undo is still there to be pressed.
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\ntoast_ttl = 3\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  on_window(window, {"windowfocus", "--sync", "%W"});
  ASSERT_FALSE(picture.settled().empty());
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);
  const auto [width, height] = *size;
  const int split = kSidebarX + (width - kSidebarX) * 3 / 4;
  // The left pane's column header: its columns squeezed beside the panel,
  // or spread over the whole width.
  const auto body_row = [&] { return picture.row(75, kSidebarX + 20, split - 20); };
  const auto with_panel = body_row();

  // The left pane's band menu, its first item, then the right pane's middle.
  on_window(window, {"mousemove", "--window", "%W", std::to_string(split - 40), "17", "click", "3"});
  picture.settled();
  on_window(window, {"key", "Down", "key", "Down", "key", "Return"});
  picture.settled();
  on_window(window, {"mousemove", "--window", "%W", std::to_string((split + width) / 2), std::to_string(height / 2),
                     "click", "1"});
  // The toast counts down, so the picture never holds still: each look is
  // asked again until it holds or a loaded machine's time runs out.
  using namespace std::chrono_literals;
  EXPECT_TRUE(quorin::testing::eventually([&] { return body_row() != with_panel; }, 10s))
      << "the panel is still beside the list";

  // The accent: the commonest colour of the left pane's tab strip, through
  // the middle of its active tab, other than the strip's own.
  const std::vector<unsigned long> strip = picture.row(17, kSidebarX, split - 8);
  ASSERT_FALSE(strip.empty());
  const unsigned long accent = commonest_colour(strip, strip.back());
  ASSERT_NE(accent, strip.back()) << "no active tab drawn in the accent";
  std::optional<std::pair<int, int>> undo;
  ASSERT_TRUE(quorin::testing::eventually(
      [&] {
        undo = rightmost_in_toasts(picture, width, height, accent);
        return undo.has_value();
      },
      10s))
      << "no toast with an accent-coloured button";
  on_window(window, {"mousemove", "--window", "%W", std::to_string(undo->first - 4), std::to_string(undo->second),
                     "click", "1"});
  picture.settled();
  EXPECT_TRUE(quorin::testing::eventually([&] { return body_row() == with_panel; }, 10s))
      << "the Undo left the panel aside";
  EXPECT_FALSE(rightmost_in_toasts(picture, width, height, accent)) << "the toast stayed";

  const auto [result, ended] = quorin::testing::close_program_window(running);
  ASSERT_TRUE(ended) << result.err;
  EXPECT_NE(quorin::testing::read_file(home.path() / "cfg/quorin/activity.ini").find("pv_new"), std::string::npos);
}

}  // namespace
}  // namespace quorin::app
