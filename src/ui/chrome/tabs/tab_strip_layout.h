#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Tabs and the new-tab button are this high; a wrapped row advances by the pitch.
inline constexpr float kTabHeight = 22.0F;
inline constexpr float kTabRowPitch = 28.0F;
inline constexpr float kNewTabButtonWidth = 16.0F;

struct TabPlacement {
  float x = 0, y = 0, width = 0;
  bool operator==(const TabPlacement&) const = default;
};

// A pane's tab strip in pane-local coordinates.
struct TabStripLayout {
  std::vector<TabPlacement> tabs;
  std::uint32_t rows = 1;
  float new_tab_x = 0, new_tab_y = 0;
  float total_height = 0;
  float content_width = 0;  // bounds the strip's horizontal scroll
};

// Title label width + 48 for each tab.
std::vector<float> tab_natural_widths(std::span<const Tab> tabs);
TabStripLayout place_tabs(bool own_widths, bool scroll, std::span<const float> natural, float width, float left_inset,
                          float right_inset);
// With the tab width and overflow settings.
TabStripLayout layout_tab_strip(std::span<const Tab> tabs, float width, float left_inset, float right_inset);
// Moves every tab and the new-tab button left by the strip's scroll.
void shift_layout_x(TabStripLayout& layout, float scroll);

enum class TabStripHitKind : std::int8_t { none = -1, tab = 0, close = 1, new_tab = 2 };
struct TabStripHit {
  TabStripHitKind kind = TabStripHitKind::none;
  std::size_t index = 0;
  bool operator==(const TabStripHit&) const = default;
};
TabStripHit tab_strip_hit(bool strip_shown, std::span<const Tab> tabs, std::size_t active,
                          std::optional<std::size_t> hovered, float px, float py, float width, float right_inset,
                          float left_inset, float scroll);
std::optional<Rect> tab_rect(std::span<const Tab> tabs, std::size_t index, float width, float left_inset,
                             float right_inset, float scroll);
std::size_t tab_insert_index(std::span<const Tab> tabs, float px, float width, float left_inset,
                             float right_inset, float scroll);

bool pane_meets_top_band(float pane_y);
// The left and right insets of a pane's strip in a window of the given
// logical width; what the painter draws with and the hit-tests test against.
struct TabStripInsets {
  float left = 0;
  float right = 0;
};
TabStripInsets pane_strip_insets(const PaneLayout& layout, const PaneRect& pane, std::uint32_t window_width);
float tab_strip_left_inset(const PaneLayout& layout, float pane_x, float pane_y);
float tab_strip_right_inset(const PaneRect& pane, std::uint32_t window_width);

// The pane badge: shown with two or more panes or a link flag of the layout.
bool pane_badge_shown(const PaneLayout& layout);
float pane_badge_width(std::size_t pane_count, std::optional<std::uint32_t> window_number);
// x pane-local, y from the strip's top.
std::optional<Rect> pane_badge_rect(const PaneLayout& layout, float left_inset);
// The pane's number in reading order (top to bottom, then left to right).
std::optional<std::uint32_t> pane_ordinal(std::span<const PaneRect> rects, std::uint32_t pane_id);

}  // namespace quorin::ui
