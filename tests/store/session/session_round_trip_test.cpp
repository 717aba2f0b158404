#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "store/app_data.h"
#include "store/session/session_file.h"
#include "store/snapshot_fixtures.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::TempDir;

// A path holding `byte` inside a name and at the end of one.
std::string path_with(unsigned char byte) {
  const char c = static_cast<char>(byte);
  return std::string("/d/a") + c + "b/" + c;
}

// One window per byte value 1..255, each tab carrying that byte in every
// field that holds a path: location, history, remembered items, the
// terminal's folder and a pinned preview.
Session every_byte_session() {
  Session session;
  for (int b = 1; b <= 255; ++b) {
    const std::string path = path_with(static_cast<unsigned char>(b));
    TabSnapshot tab = tab_at(path);
    tab.history = {"/home", path};
    tab.history_index = 1;
    tab.remembered = {{.folder = path, .item = path + "x"}};
    tab.terminal = TerminalSnapshot{.shell_id = "bash", .working_folder = path};
    tab.follow = FollowPin{path};
    SessionWindow window;
    window.snapshot.root = leaf_of({tab});
    session.windows.push_back(std::move(window));
  }
  return session;
}

// Names on Linux are bytes, not text: a folder whose name is not UTF-8 must
// not make the whole file unreadable at the next start.
TEST(SessionRoundTrip, PathsHoldingEveryByteValueReadBackThroughTheDataFolder) {
  TempDir home;
  EnvGuard env;
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  const Session session = every_byte_session();
  const std::string text = format_session(session, kPlainCodec);
  EXPECT_TRUE(base::is_valid_utf8(text));
  ASSERT_TRUE(save_session(session, kPlainCodec));
  EXPECT_EQ(read_session(kPlainCodec), session);
}

TEST(SessionRoundTrip, ValidTextIsWrittenAsItStandsAndOlderEscapesStillRead) {
  const Session session = parse_session("window\nL 0 1\nT list name asc mixed /ä/日本/%41%e9\n", kPlainCodec);
  ASSERT_EQ(session.windows.size(), 1u);
  EXPECT_EQ(session.windows[0].snapshot.root, leaf_of({tab_at("/ä/日本/A\xE9")}));
  EXPECT_NE(format_session(session, kPlainCodec).find("T list name asc mixed /ä/日本/A%E9\n"), std::string::npos);
}

// Windows whose block holds a whole tab line: what a reader must keep of a
// text cut short.
std::size_t windows_with_a_whole_tab(std::string_view text) {
  std::size_t count = 0;
  bool counted = true;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    const std::string_view line = text.substr(start, end - start);
    if (line.starts_with("window")) counted = false;
    if (line.starts_with("T ") && !counted) {
      ++count;
      counted = true;
    }
  }
  return count;
}

// The file cut at every byte inside every line, as a crash while writing can
// leave it (the cut may split a character): the windows before the cut line
// are kept whole and the window it lies in is kept with what was read.
TEST(SessionRoundTrip, ATruncatedLastLineLosesOnlyThatLine) {
  SessionWindow first;
  first.geometry = {.kind = GeometryKind::PositionAndSize, .x = 1, .y = 2, .width = 800, .height = 600};
  TabSnapshot a = tab_at("/a/日本");
  a.history = {"/x", "/a/日本"};
  a.history_index = 1;
  a.docked_panel_size = 300;
  first.snapshot.root = SnapshotNode{
      SnapshotSplit(leaf_of({a, tab_at("/b")}), leaf_of({tab_at("/c")}), 0.25f, SplitDirection::Vertical)};
  SessionWindow second;
  second.snapshot.root = leaf_of({tab_at("/d"), tab_at("/e")});
  const std::string text = format_session(Session{.windows = {first, second}, .focused = 1}, kPlainCodec);

  TempDir home;
  EnvGuard env;
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  for (std::size_t cut = text.find("window "); cut < text.size(); ++cut) {
    if (text[cut - 1] == '\n') continue;  // cut between lines, not inside one
    const std::string cut_text = text.substr(0, cut);
    ASSERT_TRUE(write_app_file(kSessionFileName, cut_text));
    const auto read = read_session(kPlainCodec);
    ASSERT_TRUE(read) << cut_text;
    EXPECT_GE(read->windows.size(), windows_with_a_whole_tab(cut_text)) << cut_text;
    if (read->windows.size() == 2) {
      EXPECT_EQ(read->windows[0], first) << cut_text;
    }
  }
}

}  // namespace
}  // namespace quorin::store
