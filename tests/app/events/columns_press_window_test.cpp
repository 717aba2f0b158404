// GoogleTest and the session's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/archive_maker.h"
#include "support/run_program.h"
#include "support/session_window.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;
using quorin::testing::click_at;

// With the sidebar closed the first column's rows start at y 66, 26 px
// each; the column's first 200 px hold its rows' icons, names and marks.
constexpr int kColumnFirstRowY = 79;
constexpr int kColumnSecondRowY = 105;
constexpr int kColumnEnd = 200;

using quorin::testing::windowed;

using RowReader = std::function<std::vector<unsigned long>(int y, int x0, int x1)>;

// The program on a session of one tab in the columns view of `folder`
// (grouped by extension when asked), its sidebar closed, drawn and still;
// `press` gets the window, its row reader and a wait for the next still
// picture.
void run_columns(const TempDir& home, const std::string& folder, bool grouped,
                 const std::function<void(const std::string&, const RowReader&, const std::function<void()>&)>& press) {
  quorin::testing::run_session_window(
      QUORIN_BINARY, home,
      "schema 2\nwindow\nfocused 0\nL 0 1\nT columns name asc mixed " + folder + (grouped ? "\nP ext\n" : "\n"),
      [&](const quorin::testing::SessionWindow& w) {
        press(w.id, w.row, w.settle);
      });
}

// The most common colour of a row, and how many pixels differ from it.
struct RowLook {
  unsigned long common = 0;
  std::size_t marked = 0;
};
RowLook look_of(const std::vector<unsigned long>& row) {
  std::map<unsigned long, std::size_t> counts;
  for (const unsigned long pixel : row) ++counts[pixel];
  const auto most = std::ranges::max_element(counts, {}, &std::map<unsigned long, std::size_t>::value_type::second);
  if (most == counts.end()) return {};
  return RowLook{most->first, row.size() - most->second};
}

// The rightmost run of marked pixels of a row within [x0, x1), gaps of a
// pixel allowed; none when the row is all one colour there.
std::optional<int> rightmost_mark_middle(const std::vector<unsigned long>& row, int x0) {
  if (row.empty()) return std::nullopt;
  const unsigned long ground = row.back();
  const auto marked = [&](int x) { return x >= x0 && row[static_cast<std::size_t>(x - x0)] != ground; };
  int right = x0 + static_cast<int>(row.size()) - 1;
  while (right >= x0 && !marked(right)) --right;
  if (right < x0) return std::nullopt;
  int left = right;
  while (marked(left - 1) || marked(left - 2)) --left;
  return (left + right) / 2;
}

// The history of the session's only tab at exit (a place inside an
// archive is kept as the folder holding the archive).
std::size_t saved_history_size(const TempDir& home) {
  const store::Session session =
      store::parse_session(read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  if (session.windows.size() != 1) return 0;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  return leaf == nullptr || leaf->tabs.size() != 1 ? 0 : leaf->tabs.front().history.size();
}

// The chip after an archive's name in a column (the rightmost mark of its
// row) enters the archive; the same press 12 px to its right, on the row
// beyond it, only opens the item in its column.
TEST(ColumnsPressWindow, APressOnTheChipAfterAnArchivesNameEntersIt) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  for (const bool on_chip : {true, false}) {
    TempDir home;
    const std::filesystem::path archive = home.path() / "files/pack.zip";
    std::filesystem::create_directories(archive.parent_path());
    ASSERT_TRUE(quorin::testing::make_archive(archive, quorin::testing::MadeFormat::zip,
                                              {quorin::testing::made_file("inside.txt", "in")}));
    run_columns(home, archive.parent_path().string(), false,
                [&](const std::string& window, const RowReader& row_at, const std::function<void()>& wait) {
                  const std::optional<int> chip = rightmost_mark_middle(row_at(kColumnFirstRowY, 2, kColumnEnd), 2);
                  ASSERT_TRUE(chip) << "the row shows its name and chip";
                  click_at(window, *chip + (on_chip ? 0 : 12), kColumnFirstRowY);
                  wait();
                });
    EXPECT_EQ(saved_history_size(home), on_chip ? 2U : 1U) << (on_chip ? "on the chip" : "beside it");
  }
}

// A folder grouped by extension: the first group ("png", one item) has its
// header on the first row and its item on the second. A press on the
// header's title folds the group (the item's row goes, the next header
// takes its place); a second press opens it again.
TEST(ColumnsPressWindow, APressOnAGroupHeaderFoldsAndOpensTheGroup) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (const char* name : {"files/a.txt", "files/b.txt", "files/c.png"}) home.write(name, "x");
  run_columns(home, (home.path() / "files").string(), true,
              [&](const std::string& window, const RowReader& row_at, const std::function<void()>& wait) {
                // The item row and the header row below it look different
                // across the column; a folded group shows the header there.
                const auto second_row = [&] {
                  std::vector<unsigned long> band;
                  for (int y = kColumnSecondRowY - 8; y <= kColumnSecondRowY + 8; ++y) {
                    const std::vector<unsigned long> row = row_at(y, 4, kColumnEnd);
                    band.insert(band.end(), row.begin(), row.end());
                  }
                  return band;
                };
                const std::vector<unsigned long> open = second_row();
                click_at(window, 120, kColumnFirstRowY);
                wait();
                const std::vector<unsigned long> folded = second_row();
                EXPECT_NE(folded, open) << "the group's item row gave way";
                click_at(window, 120, kColumnFirstRowY);
                wait();
                EXPECT_EQ(second_row(), open) << "the group opened again";
              });
}

// The check box on a group header (20 px into the column, after the
// chevron) selects the group's items: their row takes the selection's fill.
TEST(ColumnsPressWindow, TheGroupHeadersCheckBoxSelectsItsItems) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (const char* name : {"files/a.txt", "files/b.txt", "files/c.png"}) home.write(name, "x");
  run_columns(home, (home.path() / "files").string(), true,
              [&](const std::string& window, const RowReader& row_at, const std::function<void()>& wait) {
                const RowLook before = look_of(row_at(kColumnSecondRowY + 8, 40, kColumnEnd));
                click_at(window, 29, kColumnFirstRowY);
                wait();
                const RowLook after = look_of(row_at(kColumnSecondRowY + 8, 40, kColumnEnd));
                EXPECT_NE(after.common, before.common) << "the item's row is filled as selected";
              });
}

// Grouped by extension the column lists "jpg" (photo.jpg), "py" (code.py)
// and "txt" (notes.txt), each under its header, while the folder's own
// order is by name. A press on code.py's row, the column's fourth, makes
// code.py the item: Delete then moves code.py to the Trash and nothing
// else.
TEST(ColumnsPressWindow, APressInAGroupedColumnActsOnTheItemItShows) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (const char* name : {"files/code.py", "files/notes.txt", "files/photo.jpg"}) home.write(name, "x");
  const std::filesystem::path files = home.path() / "files";
  bool trashed = false;
  run_columns(home, files.string(), true,
              [&](const std::string& window, const RowReader&, const std::function<void()>& wait) {
                constexpr int kCodeRowY = 153;  // under the first group's item and the second header
                click_at(window, 80, kCodeRowY);
                wait();
                xdotool({"key", "Delete"});
                trashed = quorin::testing::left_within(files / "code.py", std::chrono::seconds(10));
              });
  EXPECT_TRUE(trashed) << "code.py went to the Trash";
  EXPECT_TRUE(std::filesystem::exists(files / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(files / "photo.jpg"));
}

// A plain press on a folder in the first column opens it as the next
// column at once: its item shows there.
TEST(ColumnsPressWindow, APressOnAFolderOpensItInTheNextColumn) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/sub/inner.txt", "x");
  run_columns(home, (home.path() / "files").string(), false,
              [&](const std::string& window, const RowReader& row_at, const std::function<void()>& wait) {
                EXPECT_EQ(look_of(row_at(kColumnFirstRowY, 240, 420)).marked, 0U) << "no second column yet";
                click_at(window, 80, kColumnFirstRowY);
                wait();
                EXPECT_GT(look_of(row_at(kColumnFirstRowY, 240, 420)).marked, 10U)
                    << "the folder's item in the next column";
              });
}

}  // namespace
}  // namespace quorin::app
