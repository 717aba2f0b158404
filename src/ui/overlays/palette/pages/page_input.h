#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/overlay/overlay_canvas.h"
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

// How the palette frames a page: the panel's height (most pages take the
// list's; the Appearance page a taller one; the terms a tall one lower on
// screen), and whether the page draws its own header over the palette's
// (with the filter line and the panel scrollbar, or without the scrollbar)
// or lies over the settings view's header.
enum class PagePanel : std::uint8_t { list, tall, agreement };
enum class PageChrome : std::uint8_t { subpage, subpage_without_scrollbar, over_root };
struct PageLook {
  PagePanel panel = PagePanel::list;
  PageChrome chrome = PageChrome::subpage;
};

// The filter input an open page shows under its header: the palette's query
// field moved into the page, with the page's placeholder. When typing does
// not filter, the field serves the page's own edit (a key capture).
struct SubpageInput {
  std::string_view placeholder;
  bool filters = true;
};

// Where typed text goes while a page is open: into the filter line (else
// into the query, which the page reads itself), and whether the query holds
// a text the page is editing.
struct PageTyping {
  bool into_filter = true;
  bool edit_open = false;
};

// A page's pop-overs are drawn under or over the settings rows' choice
// pop-up.
enum class PopoverLayer : std::uint8_t { under_choice, over_choice };
// Where pop-overs are drawn: the canvas, the palette's fade and slide, and
// its panel.
struct PopoverCanvas {
  const OverlayCanvas& canvas;
  float alpha = 1;
  float slide = 0;
  Rect panel;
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
