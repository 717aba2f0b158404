#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
// Xlib last: its macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

#include "support/x11_pixels.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::within;

struct Size {
  int width = 0;
  int height = 0;
};

// Reads the window's pixels one column or row at a time.
class Screen {
 public:
  explicit Screen(const std::string& window) : window_(std::stoul(window)) {
    XWindowAttributes attributes{};
    if (display_) XGetWindowAttributes(display_.get(), window_, &attributes);
    size_ = {attributes.width, attributes.height};
  }
  Size size() const { return size_; }
  unsigned long at(int x, int y) const {
    const std::vector<unsigned long> row = quorin::testing::pixel_row(display_.get(), window_, y, x, x + 1);
    return row.empty() ? 0 : row.front();
  }
  // x0 up to, not including, x1.
  std::vector<unsigned long> row(int y, int x0, int x1) const {
    return quorin::testing::pixel_row(display_.get(), window_, y, x0, x1);
  }

 private:
  std::unique_ptr<Display, int (*)(Display*)> display_{XOpenDisplay(nullptr), XCloseDisplay};
  ::Window window_;
  Size size_;
};

// The start page's first hint ("Open Settings") carries its chord on a
// pill that starts 12 px right of the pane's middle: the first run of rows
// down the column at `x` that differs from the page's background while the
// column 6 px to its left does not is that pill.
std::optional<int> first_hint_top(const Screen& screen, int x) {
  const Size size = screen.size();
  std::map<unsigned long, int> counts;
  std::vector<unsigned long> column;
  for (int y = 0; y < size.height; ++y) {
    column.push_back(screen.at(x, y));
    ++counts[column.back()];
  }
  const unsigned long background =
      std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
  int run = 0;
  for (int y = 0; y < size.height; ++y) {
    const bool pill = column[static_cast<std::size_t>(y)] != background && screen.at(x - 6, y) == background;
    run = pill ? run + 1 : 0;
    if (run >= 8) return y - 7;
  }
  return std::nullopt;
}

// The install page's primary button, stressed while nothing is installed:
// 34 px high, 22 px in from the panel's left and at least 120 px wide, its
// label centred. Found as a band of rows whose left part is one colour that
// is not the panel's, beside a margin that is (so the settings view's rail,
// whose selected row starts 8 px in, does not count).
bool shows_install_button(const Screen& screen) {
  const Size size = screen.size();
  const double W = size.width;
  const double w = std::min(std::min(std::max(0.618 * W, 480.0), 760.0), std::max(W - 4, 0.0));
  const int left = static_cast<int>(std::round((W - w) * 0.5));
  int band = 0;
  for (int y = 0; y < size.height; ++y) {
    const unsigned long panel = screen.at(left + 4, y);
    const std::vector<unsigned long> fill = screen.row(y, left + 30, left + 50);
    const bool filled = quorin::testing::all_one_colour(fill) && fill.front() != panel &&
                        screen.at(left + 12, y) == panel;
    band = filled ? band + 1 : 0;
    if (band >= 24) return true;
  }
  return false;
}

// The start page's settings hint opens the settings with the install and
// integration page over them: no settings row leads there.
TEST(InstallPageWindow, TheStartPageHintOpensTheInstallPage) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/a.txt", "a");
  home.write("cfg/quorin/config.ini", "language = en\n");
  bool hint_found = false;
  bool page_shown = false;
  const auto session = quorin::testing::run_on_window(
      QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
        const Screen screen(w);
        // Closing the only tab leaves the start page.
        on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+w"});
        quorin::testing::WindowPicture(w).settled();
        const int pane_middle = quorin::testing::kSidebarRoom + (screen.size().width - quorin::testing::kSidebarRoom) / 2;
        const int x = pane_middle + 16;
        std::optional<int> top;
        hint_found = within(std::chrono::seconds(10), [&] {
          top = first_hint_top(screen, x);
          return top.has_value();
        });
        if (!hint_found) return;
        on_window(w, {"mousemove", "--window", "%W", std::to_string(x), std::to_string(*top + 8), "click", "1"});
        page_shown = within(std::chrono::seconds(10), [&] { return shows_install_button(screen); });
      });
  ASSERT_TRUE(session);
  EXPECT_TRUE(hint_found) << "the start page showed no hint";
  EXPECT_TRUE(page_shown) << "no install page after pressing the settings hint";
}

}  // namespace
}  // namespace quorin::app
