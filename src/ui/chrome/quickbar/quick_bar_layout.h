#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct QuickBarItemRect {
  std::size_t cell = 0;
  Rect rect{};
  bool operator==(const QuickBarItemRect&) const = default;
};

struct QuickBarLayout {
  std::vector<QuickBarItemRect> items{};
  std::vector<Rect> overflow_buttons{};  // at most one per row
  std::vector<std::size_t> hidden{};     // ascending
  Rect bar{};
};

// One row being fitted: its horizontal span, top, height and scale.
struct QuickBarRow {
  float left = 0;
  float right = 0;
  float top = 0;
  float height = 0;
  float scale = 1.0F;
};

// Room kept at the top band's left for the main-menu button and the sidebar
// toggle.
inline constexpr float kTitleButtonClearance = 88.0F;

// Fits the cells [first, end) into one row: shown cells get rects, the rest
// go behind the row's overflow button.
void fit_quick_bar_row(const QuickBar& bar, std::size_t first, std::size_t end, QuickBarLayout& layout,
                       const QuickBarRow& row);

// The bar's layout in a window `width` wide whose bar starts at `x0`.
QuickBarLayout layout_quick_bar(const QuickBar& bar, float width, float x0, const QuickBarMetrics& m);

// Where a window's bar starts: right of the sidebar.
float quick_bar_left_edge(float sidebar_width);

// The layout of a window's bar: from right of the sidebar's occupied width.
QuickBarLayout layout_item_strip(const QuickBar& bar, float width, float sidebar_width, const QuickBarMetrics& m);

// Pop-ups: a list of up to 12 rows hanging under `anchor`.
inline constexpr std::size_t kQuickBarPopupRows = 12;
inline constexpr float kQuickBarPopupWidth = 260.0F;
Rect quick_bar_popup_rect(const Rect& anchor, std::size_t rows, float width, const QuickBarMetrics& m);
std::optional<Rect> quick_bar_dropdown_rect(const QuickBar& bar, const QuickBarLayout& layout, float width,
                                            const QuickBarMetrics& m);
std::optional<Rect> quick_bar_overflow_rect(bool open, const QuickBarLayout& layout, float width,
                                            const QuickBarMetrics& m);
// The first row a pop-up of `count` rows shows for the stored first row.
std::size_t quick_bar_popup_first_row(std::size_t stored, std::size_t count);

}  // namespace quorin::ui
