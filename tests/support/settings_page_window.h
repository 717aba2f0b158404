#pragma once

// Opening a settings page by name in the 900 × 640 window the program opens
// on the test display, as a user does: Ctrl+comma, the page's name typed
// into the search, Return.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program_window.h"

namespace quorin::testing {

// The band of the palette's header where the settings view shows its query
// and a page its title.
inline std::vector<unsigned long> palette_header(WindowPicture& picture) {
  picture.settled();
  std::vector<unsigned long> band;
  for (int y = 58; y < 100; y += 2) {
    const std::vector<unsigned long> row = picture.row(y, 260, 560);
    band.insert(band.end(), row.begin(), row.end());
  }
  return band;
}

// The header while the search lists the page and once the page shows.
struct OpenedSettingsPage {
  std::vector<unsigned long> search;
  std::vector<unsigned long> title;
};

// Opens the page named `name`; the assertions fail (and the test returns)
// when the search never holds still or the page never opens.
inline void open_settings_page_by_name(const std::string& window, WindowPicture& picture, const std::string& name,
                                       OpenedSettingsPage& opened) {
  constexpr auto kLimit = std::chrono::seconds(10);
  on_window(window, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
  on_window(window, {"type", "--delay", "20", name});
  // The search lists the page's row under the typed name.
  ASSERT_TRUE(eventually(
      [&] {
        std::vector<unsigned long> now = palette_header(picture);
        const bool steady = now == opened.search;
        opened.search = std::move(now);
        return steady;
      },
      kLimit));
  on_window(window, {"key", "Return"});
  ASSERT_TRUE(eventually(
      [&] {
        opened.title = palette_header(picture);
        return opened.title != opened.search;
      },
      kLimit))
      << "the page did not open";
}

}  // namespace quorin::testing
