/*
 * Works out where the tabs, the new-tab button and the pane badge stand, and answers which of them
 * a pointer is on. Title widths and the settings feed one placement function, whose result is then
 * shifted by the scroll; hit-testing, tab rectangles and drop positions all start from that
 * shifted layout, so they agree with each other. The insets that keep tabs clear of the badge and
 * the window's top corners are computed separately, and callers must pass the same ones to each
 * query.
 */
#include "ui/chrome/tabs/tab_strip_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/chrome/topband/top_band.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "text/text_layout.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {
namespace {

constexpr float kMinTab = 80.0F;
constexpr float kMaxTab = 180.0F;
constexpr float kTabGap = 8.0F;

// Placement and hit-testing both take the strip's start from here, so the two cannot drift apart.
float first_tab_x(float left_inset) { return left_inset + 12.0F * store::spacing(); }

TabStripLayout shifted_layout(std::span<const Tab> tabs, float width, float left_inset, float right_inset,
                              float scroll) {
  TabStripLayout layout = layout_tab_strip(tabs, width, left_inset, right_inset);
  shift_layout_x(layout, scroll);
  return layout;
}

}  // namespace

std::vector<float> tab_natural_widths(std::span<const Tab> tabs) {
  std::vector<float> widths;
  widths.reserve(tabs.size());
  for (const Tab& tab : tabs) {
    const auto& layout = tab.display_name_label.layout;
    // A tab without a shaped title counts as 48 wide, which placement then raises to the minimum
    // of 80.
    widths.push_back((layout ? text::text_width(*layout) : 0.0F) + 26.0F + 6.0F + 16.0F);
  }
  return widths;
}

// Widths are settled first, then positions. Tabs either keep their own clamped widths or share
// one, and either run on in a single scrolling row or wrap.
TabStripLayout place_tabs(bool own_widths, bool scroll, std::span<const float> natural, float width, float left_inset,
                          float right_inset) {
  const float s = store::spacing();
  const float strip = tab_strip_metrics().height;
  const std::size_t n = natural.size();
  std::vector<float> widths(n);
  if (own_widths) {
    std::transform(natural.begin(), natural.end(), widths.begin(),
                   [](float w) { return std::clamp(w, kMinTab, kMaxTab); });
  } else if (n > 0) {
    // The shared width is the widest title's, reduced when the row is too short. With titles of
    // 60, 120 and 150, a width of 400, no insets and spacing 1, the room is (400 - 48 - 16) / 3 =
    // 112, so each tab gets 112. The check for n above also keeps an empty list from being
    // dereferenced.
    const float largest = std::clamp(*std::max_element(natural.begin(), natural.end()), kMinTab, kMaxTab);
    const float gaps = kTabGap * static_cast<float>(n - 1);
    const float fitting =
        std::clamp((width - left_inset - right_inset - 24.0F - 24.0F * s - gaps) / static_cast<float>(n), kMinTab,
                   kMaxTab);
    std::fill(widths.begin(), widths.end(), std::min(largest, fitting));
  }

  TabStripLayout layout;
  const float x0 = first_tab_x(left_inset);
  const float y0 = (strip - kTabHeight) / 2.0F;
  if (scroll) {
    float x = x0;
    for (const float w : widths) {
      layout.tabs.push_back({x, y0, w});
      x += w + kTabGap;
    }
    layout.new_tab_x = x;
    layout.new_tab_y = y0;
    layout.rows = 1;
    layout.total_height = strip;
    // x already includes the gap after the last tab. Two tabs of 100 put the button 216 past the
    // start, so the content is 232 wide.
    layout.content_width = std::max(0.0F, layout.new_tab_x + kNewTabButtonWidth - x0);
    return layout;
  }
  const float limit = width - right_inset;
  float x = x0;
  std::uint32_t row = 0;
  const auto place = [&](float w) {
    // An item at the start of a row stays there even when it is too wide; without the first test
    // it would leave an empty row behind.
    if (x > x0 && x + w > limit) {
      ++row;
      x = x0;
    }
    const TabPlacement at{x, y0 + static_cast<float>(row) * kTabRowPitch, w};
    x += w + kTabGap;
    return at;
  };
  for (const float w : widths) {
    layout.tabs.push_back(place(w));
  }
  // The button wraps by the same rule as a tab, so it may stand alone in a last row, which then
  // counts towards the rows and the height.
  const TabPlacement button = place(kNewTabButtonWidth);
  layout.new_tab_x = button.x;
  layout.new_tab_y = button.y;
  layout.rows = row + 1;
  layout.total_height = strip + static_cast<float>(row) * kTabRowPitch;
  layout.content_width = std::max(0.0F, limit - x0);
  return layout;
}

TabStripLayout layout_tab_strip(std::span<const Tab> tabs, float width, float left_inset, float right_inset) {
  const std::vector<float> natural = tab_natural_widths(tabs);
  return place_tabs(store::tab_width_mode(), store::tab_overflow(), natural, width, left_inset, right_inset);
}

void shift_layout_x(TabStripLayout& layout, float scroll) {
  if (scroll == 0.0F) {
    return;
  }
  for (TabPlacement& tab : layout.tabs) {
    tab.x -= scroll;
  }
  layout.new_tab_x -= scroll;
}

TabStripHit tab_strip_hit(bool strip_shown, std::span<const Tab> tabs, std::size_t active,
                          std::optional<std::size_t> hovered, float px, float py, float width, float right_inset,
                          float left_inset, float scroll) {
  if (!strip_shown) {
    return {};
  }
  const TabStripLayout layout = shifted_layout(tabs, width, left_inset, right_inset, scroll);
  const float x0 = first_tab_x(left_inset);
  // The left bound does not move with the scroll, so the part of a tab scrolled past the strip's
  // start takes no hits. The right bound is kept from falling left of the start when the insets
  // exceed the width.
  if (py < 0 || py > layout.total_height || px < x0 || px > std::max(width - right_inset, x0)) {
    return {};
  }
  // In a single row the whole strip height counts as the tab, so a pointer just above or below it
  // still hits. Half a pixel absorbs rounding; a second row adds 28, far more than that.
  const bool one_row = tab_strip_metrics().height + 0.5F >= layout.total_height;
  const auto in_row = [&](float y) { return one_row || (y <= py && py <= y + kTabHeight); };
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    const TabPlacement& t = layout.tabs[i];
    if (px < t.x || px > t.x + t.width || !in_row(t.y)) {
      continue;
    }
    const bool has_close = i == active || hovered == i;
    // The close zone is 16 wide: for a tab at 100 with width 120 it runs from 191 to 207. On a tab
    // that is neither active nor hovered, the same spot counts as the tab itself.
    const bool on_close = px >= t.x + t.width - 29.0F && px <= t.x + t.width - 13.0F && py >= t.y &&
                          py <= t.y + kTabHeight;
    return {has_close && on_close ? TabStripHitKind::close : TabStripHitKind::tab, i};
  }
  if (px >= layout.new_tab_x && px <= layout.new_tab_x + kNewTabButtonWidth && in_row(layout.new_tab_y)) {
    // The index is one past the last tab, where a new tab would be appended.
    return {TabStripHitKind::new_tab, tabs.size()};
  }
  return {};
}

std::optional<Rect> tab_rect(std::span<const Tab> tabs, std::size_t index, float width, float left_inset,
                             float right_inset, float scroll) {
  const TabStripLayout layout = shifted_layout(tabs, width, left_inset, right_inset, scroll);
  if (index >= layout.tabs.size()) {
    return std::nullopt;
  }
  const TabPlacement& t = layout.tabs[index];
  return Rect{t.x, t.y, t.width, kTabHeight};
}

std::size_t tab_insert_index(std::span<const Tab> tabs, float px, float width, float left_inset,
                             float right_inset, float scroll) {
  const TabStripLayout layout = shifted_layout(tabs, width, left_inset, right_inset, scroll);
  for (std::size_t i = 0; i < layout.tabs.size(); ++i) {
    // The middle of a tab decides: for one from 100 to 200, a pointer at 140 inserts before it and
    // one at 150 or beyond goes on to the next.
    if (layout.tabs[i].x + layout.tabs[i].width / 2.0F > px) {
      return i;
    }
  }
  return layout.tabs.size();
}

bool pane_meets_top_band(float pane_y) {
  // The top band is the quick bar's row; without a quick bar it is as high
  // as a tab strip.
  return pane_y < tab_strip_metrics().height + 2.0F;
}

float tab_strip_left_inset(const PaneLayout& layout, float pane_x, float pane_y) {
  float inset = 0.0F;
  if (pane_badge_shown(layout)) {
    inset += pane_badge_width(layout.rects.size(), layout.window_number) + 7.0F;
  }
  if (pane_meets_top_band(pane_y)) {
    const float clearance = top_band_left_clearance();
    // The clearance is measured from the window's edge, so the pane's x comes off, and so does the
    // margin that the first tab's x adds again. A clearance of 90 at pane x 0 and spacing 1 adds
    // 78, and without a badge the first tab starts at 90.
    inset += std::max(0.0F, clearance - pane_x - 12.0F * store::spacing());
  }
  return inset;
}

float tab_strip_right_inset(const PaneRect& pane, std::uint32_t window_width) {
  if (!pane_meets_top_band(pane.rect.y)) {
    return 0.0F;
  }
  // In a window 1000 wide, a pane reaching the right edge gets 1000 - 958 + 8 = 50, while one
  // ending at 900 comes out negative and gets 0.
  return std::max(0.0F, pane.rect.x + pane.rect.width - (static_cast<float>(window_width) - 42.0F) + 8.0F);
}

TabStripInsets pane_strip_insets(const PaneLayout& layout, const PaneRect& pane, std::uint32_t window_width) {
  return TabStripInsets{tab_strip_left_inset(layout, pane.rect.x, pane.rect.y), tab_strip_right_inset(pane, window_width)};
}

bool pane_badge_shown(const PaneLayout& layout) {
  return layout.rects.size() >= 2 || layout.has_preview_tab || layout.followed_elsewhere;
}

float pane_badge_width(std::size_t pane_count, std::optional<std::uint32_t> window_number) {
  const float f = store::font_size();
  int slots = pane_count >= 10 ? 2 : 1;
  if (window_number) {
    slots += *window_number >= 10 ? 2 : 1;
  }
  // One slot means fewer than ten panes and no window number; the width then equals the badge's
  // height, making it square.
  if (slots == 1) {
    return std::min(22.0F, std::max(16.0F, f + 5.0F));
  }
  // Twelve panes in window 3 take three slots; at font size 13 that is 24.18 + 10 + 6 = 40.18.
  return static_cast<float>(slots) * f * 0.62F + 10.0F + (window_number ? 6.0F : 0.0F);
}

std::optional<Rect> pane_badge_rect(const PaneLayout& layout, float left_inset) {
  if (!pane_badge_shown(layout)) {
    return std::nullopt;
  }
  const float h = std::min(22.0F, std::max(16.0F, store::font_size() + 5.0F));
  const float w = pane_badge_width(layout.rects.size(), layout.window_number);
  // Ends 7 short of the first tab, the same 7 that the left inset reserves beside the badge's
  // width.
  return Rect{left_inset + 12.0F * store::spacing() - w - 7.0F, (tab_strip_metrics().height - h) / 2.0F, w, h};
}

std::optional<std::uint32_t> pane_ordinal(std::span<const PaneRect> rects, std::uint32_t pane_id) {
  const auto found = std::find_if(rects.begin(), rects.end(), [&](const PaneRect& r) { return r.pane_id == pane_id; });
  if (found == rects.end()) {
    return std::nullopt;
  }
  const float x = found->rect.x;
  const float y = found->rect.y;
  // Counts the panes that come earlier. With panes at (0, 0), (500, 0) and (0, 400), the last has
  // two before it and is number 3.
  const auto before = std::count_if(rects.begin(), rects.end(), [&](const PaneRect& r) {
    return r.rect.y < y || (r.rect.y == y && r.rect.x < x);
  });
  return static_cast<std::uint32_t>(before) + 1;
}

}  // namespace quorin::ui
