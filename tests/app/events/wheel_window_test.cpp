#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "store/session/session_file.h"
#include "support/png_file.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::xdotool;

// A point in the first row of a details list at the default metrics (see
// the pointer-click tests).
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;
// A point in the last row of a list scrolled to its end: just above the
// toolbar band at the pane's bottom.
constexpr int kAboveBottom = 50;
// A point on the tab strip, right of the top band's buttons, while the
// sidebar is closed.
constexpr int kStripX = 200;
constexpr int kStripY = 15;

// Starts the program on `folder` with the quick bar hidden and the
// settings lines of `config`, lets `drive` work its window (given the
// window id), closes it as the window manager does and gives the saved
// single pane.
std::optional<store::SnapshotLeaf> run_on_window(const TempDir& home, const std::string& folder,
                                                 const std::function<void(const std::string&)>& drive,
                                                 const std::string& config = {}) {
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n" + config);
  const auto session = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, drive);
  if (!session || session->windows.size() != 1) return std::nullopt;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session->windows.front().snapshot.root.content);
  if (leaf == nullptr) return std::nullopt;
  return *leaf;
}

// The window's height from xdotool's geometry report; 0 when unknown.
int window_height(const std::string& window) {
  const std::string out = xdotool({"getwindowgeometry", "--shell", window}).out;
  const auto at = out.find("HEIGHT=");
  return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + 7);
}

std::vector<std::string> wheel_clicks(int button, int notches) {
  return {"click", "--repeat", std::to_string(notches), "--delay", "5", std::to_string(button)};
}

std::vector<std::string> double_click_at(int x, int y) {
  return {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y), "click", "--repeat", "2", "--delay",
          "120", "1"};
}

// The number in a "dNNN" folder name at the end of a path; -1 for none.
int folder_number(const std::string& path) {
  const auto slash = path.rfind("/d");
  if (slash == std::string::npos) return -1;
  return std::atoi(path.c_str() + slash + 2);
}

// Wheel notches over a folder of 300 sub-folders scroll the list: a few
// bring later rows to the top; many stop with the last row at the bottom
// of the list (a double click just above the toolbar opens one of the last
// folders, not blank space).
TEST(WheelWindow, NotchesScrollTheListAndStopAtTheLastRow) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir files;
  for (int i = 0; i < 300; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "d%03d", i);
    files.mkdir(name);
  }
  const std::string folder = files.path().string();

  TempDir few_home;
  const auto few = run_on_window(few_home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, wheel_clicks(5, 5));
    on_window(w, double_click_at(kFirstRowX, kFirstRowY));
  });
  ASSERT_TRUE(few && few->tabs.size() == 1);
  const int first_shown = folder_number(few->tabs.front().location);
  EXPECT_GE(first_shown, 10) << few->tabs.front().location;
  EXPECT_LE(first_shown, 20) << few->tabs.front().location;

  TempDir many_home;
  const auto many = run_on_window(many_home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, wheel_clicks(5, 200));
    on_window(w, double_click_at(kFirstRowX, window_height(w) - kAboveBottom));
  });
  ASSERT_TRUE(many && many->tabs.size() == 1);
  EXPECT_GE(folder_number(many->tabs.front().location), 297) << many->tabs.front().location;
}

// Opens thirty more tabs, which overflow the strip, turns the wheel over
// the strip (button 4 up, 5 down) and clicks a tab near its left end; gives
// the active tab's index.
std::optional<std::uint64_t> tab_clicked_after_wheel(const std::string& folder, int button) {
  TempDir home;
  const auto pane = run_on_window(home, folder, [button](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "300", "300"});
    on_window(w, {"key", "ctrl+b"});  // the strip starts at the window's left again
    on_window(w, {"key", "--repeat", "30", "--delay", "20", "ctrl+t"});
    on_window(w, {"mousemove", "--window", "%W", std::to_string(kStripX), std::to_string(kStripY)});
    on_window(w, wheel_clicks(button, 100));
    on_window(w, {"click", "1"});
  });
  if (!pane || pane->tabs.size() != 31) return std::nullopt;
  return pane->active;
}

// The wheel over an overflowing tab strip moves it sideways: wheel up
// brings the first tabs under the pointer, wheel down the last ones.
TEST(WheelWindow, TheWheelOverAnOverflowingTabStripMovesItSideways) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir files;
  const std::optional<std::uint64_t> after_up = tab_clicked_after_wheel(files.path().string(), 4);
  const std::optional<std::uint64_t> after_down = tab_clicked_after_wheel(files.path().string(), 5);
  ASSERT_TRUE(after_up && after_down);
  EXPECT_LE(*after_up, 3U);
  EXPECT_GE(*after_down, 15U);
}

// ---- What lies under the pointer takes the wheel ----

// The window points below belong to a 900 x 640 window at scale 1 with the
// sidebar open and the quick bar hidden.

// A gallery's stage shows its picture around this point; below it runs
// the thumbnail strip.
constexpr int kStageX = 460, kStageY = 255;
constexpr int kStripPointX = 500, kStripPointY = 540;
// Just above a landscape picture fitted to the stage: only a zoomed one
// reaches it.
constexpr int kAboveStageY = 130;
// The first row of the columns view's first column, on its name.
constexpr int kColumnX = 300, kColumnRowY = 80, kColumnTextX0 = 270, kColumnTextX1 = 330;
// The filter box's expand-all button at the pane's bottom, and the name
// cell of the fourth row of a details list.
constexpr int kExpandAllX = 517, kExpandAllY = 624;
constexpr int kFourthRowY = 163, kNameCellX0 = 300, kNameCellX1 = 400;
// A row through the docked preview panel's card, this far above the
// window's bottom (the item's details and the toolbar lie below it).
constexpr int kPanelCardAboveBottom = 240;
// The middle of the navigation band, where the breadcrumbs run.
constexpr int kBandY = 46;

using Row = std::vector<unsigned long>;

bool reddish(unsigned long p) { return ((p >> 16) & 0xFF) > 180 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 90; }
bool greenish(unsigned long p) { return ((p >> 8) & 0xFF) > 180 && ((p >> 16) & 0xFF) < 90 && (p & 0xFF) < 90; }
bool blueish(unsigned long p) { return (p & 0xFF) > 180 && ((p >> 16) & 0xFF) < 90 && ((p >> 8) & 0xFF) < 90; }

// The window's pixel at a point once the picture holds still.
unsigned long pixel_at(quorin::testing::WindowPicture& picture, int x, int y) {
  picture.settled();
  const Row row = picture.row(y, x, x + 1);
  return row.empty() ? 0 : row.front();
}

// A stretch of one pixel row once the picture holds still.
Row stretch(quorin::testing::WindowPicture& picture, int y, int x0, int x1) {
  picture.settled();
  return picture.row(y, x0, x1);
}

bool uniform(const Row& row) { return !row.empty() && std::ranges::all_of(row, [&](auto p) { return p == row.front(); }); }

// Whether the picture comes to hold `holds` after an input: a loaded
// machine can hold the earlier frame still for longer than `settled` waits.
bool soon(const std::function<bool()>& holds) { return quorin::testing::within(std::chrono::seconds(10), holds); }

// Whether the stage comes to show `colour` at height `y`: a busy machine
// decodes a page later than the picture first holds still.
bool comes_to_show(quorin::testing::WindowPicture& picture, bool (*colour)(unsigned long), int y = kStageY) {
  return soon([&] { return colour(pixel_at(picture, kStageX, y)); });
}

std::vector<std::string> wheel_at(int x, int y, int button, int notches) {
  std::vector<std::string> args = {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y)};
  const std::vector<std::string> clicks = wheel_clicks(button, notches);
  args.insert(args.end(), clicks.begin(), clicks.end());
  return args;
}

// A folder shown in the given view (its remembered view, with views
// remembered per folder); `view` is the mode, then any further fields,
// comma-separated ("icons,ipx:100").
std::string view_config(const TempDir& home, const std::string& folder, const std::string& view) {
  home.write("cfg/quorin/folder-views.ini", "v = 9 m:" + view + " " + folder + "\n");
  return "view_ownership = 3\n";
}

// A PDF of one 300 x 200 page per colour ("r g b", each 0 or 1).
std::string pdf_of_pages(const std::vector<std::string>& colours) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string kids;
  for (const std::string& colour : colours) {
    const std::size_t page = objects.size() + 1;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents " + std::to_string(page + 1) +
                      " 0 R >>");
    const std::string fill = colour + " rg 0 0 300 200 re f";
    objects.push_back("<< /Length " + std::to_string(fill.size()) + " >>\nstream\n" + fill + "\nendstream");
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(colours.size()) + " >>";
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    pdf += line;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// The page-number pill under the gallery's stage (window point).
constexpr int kPagePillX = 460, kPagePillY = 415;

// A picture of one colour, w x h.
void write_picture(const std::filesystem::path& path, std::uint32_t w, std::uint32_t h, std::uint32_t rgb) {
  std::filesystem::create_directories(path.parent_path());
  std::vector<std::uint8_t> rgba;
  for (std::uint32_t i = 0; i < w * h; ++i) {
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                             static_cast<std::uint8_t>(rgb), 0xFF});
  }
  ASSERT_TRUE(quorin::testing::write_rgba_png(path, rgba, w, h));
}

// The wheel scrolls the column under the pointer (its first row shows
// another folder, and scrolling back brings the first one again), and over
// the gallery's strip moves the gallery to later pictures and back.
TEST(WheelWindow, TheWheelScrollsTheColumnsViewAndTheGalleryStrip) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir columns_home;
  for (int i = 0; i < 40; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "files/d%03d", i);
    columns_home.mkdir(name);
  }
  const std::string columns_folder = (columns_home.path() / "files").string();
  run_on_window(
      columns_home, columns_folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kColumnX), "300"});
        const Row first = stretch(picture, kColumnRowY, kColumnTextX0, kColumnTextX1);
        on_window(w, wheel_at(kColumnX, 300, 5, 5));
        EXPECT_TRUE(soon([&] { return stretch(picture, kColumnRowY, kColumnTextX0, kColumnTextX1) != first; })) << "the column scrolled";
        on_window(w, wheel_at(kColumnX, 300, 4, 5));
        EXPECT_TRUE(soon([&] { return stretch(picture, kColumnRowY, kColumnTextX0, kColumnTextX1) == first; })) << "and came back";
      },
      view_config(columns_home, columns_folder, "columns"));

  TempDir gallery_home;
  for (int i = 0; i < 24; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "files/p%02d.png", i);
    write_picture(gallery_home.path() / name, 200, 120, i == 0 ? 0xDC2828 : 0x28C828);
  }
  const std::string gallery_folder = (gallery_home.path() / "files").string();
  run_on_window(
      gallery_home, gallery_folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kStripPointX),
                      std::to_string(kStripPointY)});
        EXPECT_TRUE(soon([&] { return reddish(pixel_at(picture, kStageX, kStageY)); })) << "the first picture shows";
        on_window(w, wheel_at(kStripPointX, kStripPointY, 5, 2));
        EXPECT_TRUE(soon([&] { return !reddish(pixel_at(picture, kStageX, kStageY)); })) << "a later picture shows";
        on_window(w, wheel_at(kStripPointX, kStripPointY, 4, 2));
        EXPECT_TRUE(soon([&] { return reddish(pixel_at(picture, kStageX, kStageY)); })) << "the first one again";
      },
      view_config(gallery_home, gallery_folder, "gallery"));
}

// Over a text file's card in the docked preview panel the wheel scrolls its
// lines (down: later lines) and brings the first ones back.
TEST(WheelWindow, TheWheelScrollsATextCard) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  std::string lines;
  for (int i = 1; i <= 500; ++i) lines += "line number " + std::to_string(i) + "\n";
  home.write("files/notes.txt", lines);
  const std::string folder = (home.path() / "files").string();
  run_on_window(home, folder, [](const std::string& w) {
    quorin::testing::WindowPicture picture(w);
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kFirstRowX),
                  std::to_string(kFirstRowY), "click", "1"});
    on_window(w, {"key", "F3"});
    // The panel's card lies below the list, above the item's details.
    const int y = window_height(w) - kPanelCardAboveBottom;
    const Row first = stretch(picture, y, kFirstRowX, kFirstRowX + 200);
    EXPECT_FALSE(uniform(first)) << "lines show on the card";
    on_window(w, wheel_at(kFirstRowX, y, 5, 3));
    EXPECT_TRUE(soon([&] { return stretch(picture, y, kFirstRowX, kFirstRowX + 200) != first; })) << "the lines moved";
    on_window(w, wheel_at(kFirstRowX, y, 4, 3));
    EXPECT_TRUE(soon([&] { return stretch(picture, y, kFirstRowX, kFirstRowX + 200) == first; })) << "and came back";
  });
}

// Over a document of several pages the wheel turns its pages (down: the
// next); over a picture it zooms it (up: in, until it reaches above where
// the fitted picture ends; down: out again).
TEST(WheelWindow, TheWheelTurnsTheShownDocumentsPagesAndZoomsTheShownPicture) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir pdf_home;
  pdf_home.write("files/pages.pdf", pdf_of_pages({"1 0 0", "0 1 0", "0 0 1"}));
  const std::string pdf_folder = (pdf_home.path() / "files").string();
  run_on_window(
      pdf_home, pdf_folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kStageX),
                      std::to_string(kStageY)});
        EXPECT_TRUE(comes_to_show(picture, reddish)) << "page 1";
        on_window(w, wheel_at(kStageX, kStageY, 5, 1));
        EXPECT_TRUE(comes_to_show(picture, greenish)) << "page 2";
        on_window(w, wheel_at(kStageX, kStageY, 5, 1));
        EXPECT_TRUE(comes_to_show(picture, blueish)) << "page 3";
        on_window(w, wheel_at(kStageX, kStageY, 5, 1));
        EXPECT_TRUE(blueish(pixel_at(picture, kStageX, kStageY))) << "still page 3, the last";
        on_window(w, wheel_at(kStageX, kStageY, 4, 2));
        EXPECT_TRUE(soon([&] { return reddish(pixel_at(picture, kStageX, kStageY)); })) << "back on page 1";
      },
      view_config(pdf_home, pdf_folder, "gallery"));

  TempDir picture_home;
  write_picture(picture_home.path() / "files/wide.png", 200, 120, 0xDC2828);
  const std::string picture_folder = (picture_home.path() / "files").string();
  run_on_window(
      picture_home, picture_folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kStageX),
                      std::to_string(kStageY)});
        EXPECT_TRUE(reddish(pixel_at(picture, kStageX, kStageY)));
        EXPECT_FALSE(reddish(pixel_at(picture, kStageX, kAboveStageY))) << "fitted";
        on_window(w, wheel_at(kStageX, kStageY, 4, 2));
        EXPECT_TRUE(soon([&] { return reddish(pixel_at(picture, kStageX, kAboveStageY)); })) << "zoomed in";
        on_window(w, wheel_at(kStageX, kStageY, 5, 2));
        EXPECT_TRUE(soon([&] { return !reddish(pixel_at(picture, kStageX, kAboveStageY)); })) << "zoomed out";
      },
      view_config(picture_home, picture_folder, "gallery"));
}

// Where a picture of a colour shows in a band of rows (every fourth row,
// every second pixel): its first point, none when it shows nowhere.
std::optional<std::pair<int, int>> find_colour(quorin::testing::WindowPicture& picture, bool (*colour)(unsigned long),
                                               int y0, int y1, int x1) {
  for (int y = y0; y < y1; y += 4) {
    const Row row = picture.row(y, 0, x1);
    for (std::size_t x = 0; x < row.size(); x += 2) {
      if (colour(row[x])) return std::pair{static_cast<int>(x), y};
    }
  }
  return std::nullopt;
}

// A folder of three pictures in the icons view shows the first on its
// front; with the pointer resting on it the other two fan out beside it,
// beyond the tile.
TEST(WheelWindow, APointerRestingOnAFolderOfPicturesFansThemOut) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  write_picture(home.path() / "files/pics/1.png", 64, 64, 0xDC2828);
  write_picture(home.path() / "files/pics/2.png", 64, 64, 0x28DC28);
  write_picture(home.path() / "files/pics/3.png", 64, 64, 0x2828DC);
  const std::string folder = (home.path() / "files").string();
  run_on_window(
      home, folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "5", "5"});
        std::optional<std::pair<int, int>> front;
        ASSERT_TRUE(quorin::testing::within(std::chrono::seconds(20), [&] {
          picture.settled();
          front = find_colour(picture, reddish, 60, 400, 700);
          return front.has_value();
        })) << "the folder's front shows its first picture";
        picture.settled();
        EXPECT_FALSE(find_colour(picture, greenish, 60, 400, 700).has_value()) << "the others wait inside";
        // Rest on the picture's middle: the fan opens around it.
        const int x = front->first + 20;
        const int y = front->second + 16;
        on_window(w, {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y)});
        std::optional<std::pair<int, int>> green;
        std::optional<std::pair<int, int>> blue;
        EXPECT_TRUE(quorin::testing::within(std::chrono::seconds(10), [&] {
          picture.settled();
          green = find_colour(picture, greenish, 60, 400, 700);
          blue = find_colour(picture, blueish, 60, 400, 700);
          return green && blue;
        })) << "the next and the last picture fan out";
        if (green && blue) {
          EXPECT_GT(green->first, x) << "the next one to the right";
          EXPECT_LT(blue->first, front->first) << "the last one to the left, beyond the front";
        }
      },
      view_config(home, folder, "icons,ipx:100"));
}

// The wheel over the filter box's expand-all button shows every
// sub-folder's items in the list (up) and folds them away again (down).
TEST(WheelWindow, TheWheelOverTheExpandAllButtonExpandsAndFoldsTheList) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (const char* folder : {"alpha", "beta", "gamma"}) {
    for (const char* file : {"one", "two", "three"}) {
      home.write(std::string("files/") + folder + "/" + file + ".txt", "x");
    }
  }
  run_on_window(home, (home.path() / "files").string(), [](const std::string& w) {
    quorin::testing::WindowPicture picture(w);
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kExpandAllX),
                  std::to_string(kExpandAllY)});
    EXPECT_TRUE(uniform(stretch(picture, kFourthRowY, kNameCellX0, kNameCellX1))) << "three rows only";
    on_window(w, wheel_at(kExpandAllX, kExpandAllY, 4, 1));
    EXPECT_TRUE(soon([&] { return !uniform(stretch(picture, kFourthRowY, kNameCellX0, kNameCellX1)); })) << "the files show";
    on_window(w, wheel_at(kExpandAllX, kExpandAllY, 5, 1));
    EXPECT_TRUE(soon([&] { return uniform(stretch(picture, kFourthRowY, kNameCellX0, kNameCellX1)); })) << "folded again";
  });
}

// The wheel with Control and Shift held (the chord bound to the UI scale)
// makes everything larger by 5 % a notch; the scale is kept in config.ini.
TEST(WheelWindow, ControlShiftWheelStepsTheUiScale) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files/a-folder");
  run_on_window(home, (home.path() / "files").string(), [](const std::string& w) {
    quorin::testing::WindowPicture picture(w);
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "600", "300"});
    const Row band = stretch(picture, kBandY, 0, 900);
    on_window(w, {"keydown", "ctrl+shift", "click", "--repeat", "2", "--delay", "50", "4", "keyup", "ctrl+shift"});
    EXPECT_TRUE(soon([&] { return stretch(picture, kBandY, 0, 900) != band; })) << "the band is drawn larger";
  });
  const std::string config = quorin::testing::read_file(home.path() / "cfg/quorin/config.ini");
  const auto at = config.find("\nui_scale = ");
  ASSERT_NE(at, std::string::npos) << config;
  EXPECT_NEAR(std::strtod(config.c_str() + at + 12, nullptr), 1.1, 0.001) << config;
}

// The left edge of the current folder's breadcrumb, the one pill in the
// band's accent wash; -1 when none shows.
int current_crumb_left(const Row& band) {
  for (std::size_t x = 0; x < band.size(); ++x) {
    const long r = static_cast<long>((band[x] >> 16) & 0xFF);
    const long b = static_cast<long>(band[x] & 0xFF);
    if (b - r > 40) return static_cast<int>(x);
  }
  return -1;
}

// A breadcrumb's folder list of thirty folders scrolls under the wheel (it
// shows twelve), and a click on its first row then opens the folder that
// row shows, not the list's first.
TEST(WheelWindow, ABreadcrumbsFolderListScrollsAndItsRowsOpenWhatTheyShow) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (int i = 0; i < 30; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "files/top/d%03d", i);
    home.mkdir(name);
  }
  const auto pane = run_on_window(home, (home.path() / "files/top/d000").string(), [](const std::string& w) {
    quorin::testing::WindowPicture picture(w);
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", "600", "300"});
    on_window(w, {"key", "ctrl+b"});  // the sidebar closes: the whole trail fits the band
    // The chevron between "top" and "d000" lists the folders of "top".
    const int crumb = current_crumb_left(stretch(picture, kBandY, 0, 900));
    ASSERT_GT(crumb, 18);
    on_window(w, {"mousemove", "--window", "%W", std::to_string(crumb - 9), std::to_string(kBandY), "click", "1"});
    // The list opens below the band at the chevron; its first row lies
    // 76 px down the window, its sixth 200 px.
    const Row rows = stretch(picture, 200, crumb, crumb + 100);
    on_window(w, wheel_at(crumb + 40, 200, 5, 5));
    EXPECT_TRUE(soon([&] { return stretch(picture, 200, crumb, crumb + 100) != rows; })) << "the list scrolled";
    on_window(w, {"mousemove", "--window", "%W", std::to_string(crumb + 40), "76", "click", "1"});
  });
  ASSERT_TRUE(pane && pane->tabs.size() == 1);
  EXPECT_EQ(folder_number(pane->tabs.front().location), 5) << pane->tabs.front().location;
}

// A press on the page-number pill of a twelve-page document opens the
// go-to-page field; "12" and Enter show the last page, and a page of 0
// typed there changes nothing.
TEST(PagePillWindow, ThePagePillJumpsToTheTypedPage) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  std::vector<std::string> colours(11, "1 0 0");
  colours.emplace_back("0 0 1");
  home.write("files/pages.pdf", pdf_of_pages(colours));
  const std::string folder = (home.path() / "files").string();
  run_on_window(
      home, folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W"});
        ASSERT_TRUE(comes_to_show(picture, reddish)) << "page 1";
        const std::vector<std::string> press_pill = {"mousemove", "--window", "%W", std::to_string(kPagePillX),
                                                     std::to_string(kPagePillY), "click", "1"};
        on_window(w, press_pill);
        on_window(w, {"type", "12"});
        on_window(w, {"key", "Return"});
        EXPECT_TRUE(comes_to_show(picture, blueish)) << "page 12, the last";
        on_window(w, press_pill);
        on_window(w, {"type", "0"});
        on_window(w, {"key", "Return"});
        EXPECT_TRUE(blueish(pixel_at(picture, kStageX, kStageY))) << "a page of 0 goes nowhere";
      },
      view_config(home, folder, "gallery"));
}

// The gallery stage's card, as the continuous strip lays twelve landscape
// pages on it: its top 80 px down the window, its bottom 432; the strip's
// layout button at its bottom left.
constexpr int kStripCardTopY = 80;
constexpr int kStripLayoutButtonX = 307, kStripLayoutButtonY = 414;

// In the continuous strip of a twelve-page document the wheel scrolls
// the pages under the card; "7" in the go-to-page field scrolls page 7's
// top to the card's top, and the wheel goes on from there, stopping with
// the last page at the card's bottom.
TEST(PagePillWindow, TheContinuousStripScrollsUnderTheWheelAndToTheTypedPage) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  std::vector<std::string> colours(12, "1 0 0");
  colours[1] = "0 1 0";
  colours[6] = "0 0 1";
  colours[11] = "0 1 0";
  home.write("files/pages.pdf", pdf_of_pages(colours));
  const std::string folder = (home.path() / "files").string();
  run_on_window(
      home, folder,
      [](const std::string& w) {
        quorin::testing::WindowPicture picture(w);
        on_window(w, {"windowfocus", "--sync", "%W"});
        ASSERT_TRUE(comes_to_show(picture, reddish, kStageY)) << "page 1";
        on_window(w, {"mousemove", "--window", "%W", std::to_string(kStripLayoutButtonX),
                      std::to_string(kStripLayoutButtonY), "click", "1"});
        const int near_top = kStripCardTopY + 5;
        const int lower = kStripCardTopY + 80;
        ASSERT_TRUE(comes_to_show(picture, reddish, near_top)) << "the strip starts at page 1";
        on_window(w, wheel_at(kStageX, kStageY, 5, 4));
        EXPECT_TRUE(comes_to_show(picture, greenish, lower)) << "the wheel brought page 2 up";
        on_window(w, {"mousemove", "--window", "%W", std::to_string(kPagePillX), std::to_string(kPagePillY), "click",
                      "1"});
        on_window(w, {"type", "7"});
        on_window(w, {"key", "Return"});
        EXPECT_TRUE(comes_to_show(picture, blueish, near_top)) << "page 7's top at the card's top";
        EXPECT_TRUE(blueish(pixel_at(picture, kStageX, kStripCardTopY + 260))) << "page 7 fills the view";
        on_window(w, wheel_at(kStageX, kStageY, 4, 1));
        EXPECT_TRUE(comes_to_show(picture, reddish, near_top)) << "one notch up shows page 6's end";
        EXPECT_TRUE(blueish(pixel_at(picture, kStageX, lower))) << "above page 7";
        on_window(w, wheel_at(kStageX, kStageY, 5, 60));
        EXPECT_TRUE(comes_to_show(picture, greenish, kStripCardTopY + 200)) << "the last page at the card's bottom";
      },
      view_config(home, folder, "gallery"));
}

}  // namespace
}  // namespace quorin::app
