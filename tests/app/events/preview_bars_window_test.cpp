// GoogleTest and the stores' headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include "support/archive_maker.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;

// A window of two panes side by side, each a preview tab pinned to a file:
// the text on the left, the workbook on the right.
std::string bars_session(const std::string& text, const std::string& book) {
  const auto pinned = [](const std::string& file) {
    store::TabSnapshot preview;
    preview.location = fs::preview_location();
    preview.history = {preview.location};
    preview.follow = store::FollowPin{file};
    return preview;
  };
  store::Session session;
  session.windows.emplace_back();
  session.windows.front().snapshot.root = store::SnapshotNode{store::SnapshotSplit(
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {pinned(text)}, .columns = {}, .active = 0}},
      store::SnapshotNode{store::SnapshotLeaf{.tabs = {pinned(book)}, .columns = {}, .active = 0}}, 0.5F,
      store::SplitDirection::Horizontal)};
  return store::format_session(session, fs::kSnapshotCodec);
}

// Lines far wider than a pane, numbered at their end.
std::string bars_wide_lines() {
  std::string text;
  for (int i = 0; i < 8; ++i) {
    for (int word = 0; word < 40; ++word) text += "sideways" + std::to_string(word) + " ";
    text += std::to_string(i) + "\n";
  }
  return text;
}

// A one-sheet workbook whose first cell holds `cell`.
bool bars_book(const std::filesystem::path& file, const std::string& cell) {
  using quorin::testing::made_file;
  return quorin::testing::make_archive(
      file, quorin::testing::MadeFormat::zip,
      {made_file("xl/workbook.xml",
                 R"(<?xml version="1.0"?><workbook xmlns:r="urn:r"><sheets>)"
                 R"(<sheet name="One" sheetId="1" r:id="rId1"/></sheets></workbook>)"),
       made_file("xl/_rels/workbook.xml.rels",
                 R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"),
       made_file("xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>)" + cell +
                     R"(</t></is></c><c r="B1"><v>2</v></c></row></sheetData></worksheet>)")});
}

std::optional<std::string> bars_copied() {
  const auto read =
      quorin::testing::run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-selection", "clipboard", "-o"});
  if (read.status != 0) return std::nullopt;
  return read.out;
}

std::vector<std::string> bars_drag(int x0, int y0, int x1, int y1) {
  return {"mousemove", "--window", "%W", std::to_string(x0), std::to_string(y0), "mousedown", "1",
          "mousemove", "--window", "%W", std::to_string((x0 + x1) / 2), std::to_string((y0 + y1) / 2),
          "sleep", "0.2", "mousemove", "--window", "%W", std::to_string(x1), std::to_string(y1),
          "sleep", "0.2", "mouseup", "1"};
}

// In the 900-px window: the left pane's text starts at x 284 with its
// first line at y 97, its sideways bar lies along y 617 with the thumb at
// its start (x 284..308); the right pane's cell A1 is at (700, 118), and
// once it is selected the cell bar above the grid shows its text from
// x 634 along y 101.
constexpr int kTextY = 97;
constexpr int kTextLeft = 284;
constexpr int kTextRight = 550;
constexpr int kBarY = 617;
constexpr int kThumbX = 296;
constexpr int kCellX = 700;
constexpr int kCellY = 118;
constexpr int kValueX = 634;
constexpr int kValueY = 101;

// Unwrapped lines wider than their pane show a sideways bar: dragging its
// thumb scrolls the lines and moves the thumb. A selected cell's text in
// the cell bar is marked by a press and drag from its start, and Ctrl+C
// copies only the marked part.
TEST(PreviewBarsWindow, TheSidewaysThumbScrollsTheTextAndTheCellBarCopiesWhatADragMarks) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::string text = home.write("files/wide.txt", bars_wide_lines()).string();
  const std::filesystem::path book = home.path() / "files" / "book.xlsx";
  const std::string cell = "alpha beta gamma delta";
  ASSERT_TRUE(bars_book(book, cell));
  home.write("cfg/quorin/session.ini", bars_session(text, book.string()));
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\ntext_wrap = false\n");
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  on_window(window, {"windowfocus", "--sync", "%W"});
  ASSERT_FALSE(picture.settled().empty());

  const auto text_row = [&] { return picture.row(kTextY, kTextLeft, kTextRight); };
  const auto bar_row = [&] { return picture.row(kBarY, kTextLeft, kTextRight); };
  const auto lines_before = text_row();
  const auto bar_before = bar_row();
  ASSERT_FALSE(quorin::testing::all_one_colour(bar_before)) << "no sideways bar under the wide lines";
  on_window(window, bars_drag(kThumbX, kBarY, kThumbX + 150, kBarY));
  picture.settled();
  EXPECT_NE(text_row(), lines_before) << "the lines did not scroll sideways";
  EXPECT_NE(bar_row(), bar_before) << "the thumb did not follow the pointer";

  const auto value_row = [&] { return picture.row(kValueY, kValueX - 10, kValueX + 200); };
  const auto no_bar = value_row();
  on_window(window, {"mousemove", "--window", "%W", std::to_string(kCellX), std::to_string(kCellY), "click", "1"});
  picture.settled();
  const auto bar_shown = value_row();
  EXPECT_NE(bar_shown, no_bar) << "no cell bar over the selected cell";
  on_window(window, bars_drag(kValueX - 2, kValueY, kValueX + 38, kValueY));
  picture.settled();
  EXPECT_NE(value_row(), bar_shown) << "the marked text is not lit";
  on_window(window, {"key", "ctrl+c"});
  picture.settled();
  if (quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status == 0) {
    const std::optional<std::string> copied = bars_copied();
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied->empty());
    EXPECT_LT(copied->size(), cell.size()) << "the whole cell was copied, not the marked part";
    EXPECT_EQ(cell.rfind(*copied, 0), 0U) << *copied;
  }
  const auto [result, ended] = quorin::testing::close_program_window(running);
  ASSERT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
