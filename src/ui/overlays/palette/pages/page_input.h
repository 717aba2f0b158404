#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// What a key did on a page: nothing to show, a change to show, or nothing
// of the page's own (the key edits the page's filter).
enum class PageKey : std::uint8_t { Kept, Changed, Edit };

// Where the open page is drawn: the palette's panel in a window of the
// given logical size.
struct PageFrame {
  Rect panel;
  std::uint32_t window_width = 0;
  std::uint32_t window_height = 0;
};

// The pointer over the open page while one of its drags may run.
struct PagePointer {
  float x = 0;  // window pixels
  float y = 0;
  PageFrame frame;
};

// A list of rows a page shows and scrolls: how many it has, how many fit
// and the first shown.
struct ShownList {
  std::size_t total = 0;
  std::size_t shown = 0;
  std::size_t first = 0;
};

// A primary press on the shown overlay, hit-tested afresh.
struct PaletteClick {
  SettingsElement element;
  bool shift = false;
  float x = 0;  // the press, window pixels
  float y = 0;
  std::uint32_t window_width = 0;  // logical
  std::uint32_t window_height = 0;
  double now = 0;                      // seconds, steady clock
  double double_click_interval = 0.5;  // seconds
  // Puts the caret of the palette's text field (the "Specific Folder"
  // field while it is open, else the query) at the press.
  std::function<void()> place_caret;
};

}  // namespace quorin::ui
