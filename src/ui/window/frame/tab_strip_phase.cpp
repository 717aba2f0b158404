/*
 * Handles the tab strips of a window's panes for one frame: which tabs remain, where the strips
 * are scrolled, and which background tabs give up their shaped rows. Closing the tabs of hidden
 * sections is a separate call that has to precede the pane layout; the other steps run from
 * `prepare_tab_strips` on that layout. The strip's results live on the `Pane`, which holds its
 * height, its scroll and a one-shot reveal request.
 */
#include "ui/window/frame/tab_strip_phase.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "fs/locations/location.h"
#include "ui/views/file_view/row_shaping.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/window/frame/pane_animations.h"
#include "ui/window/walks/pane_popups.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Sidebar sections have this many slots.
constexpr std::uint8_t kSectionSlots = 7;

// Bit n of the mask hides slot n: 0b101 hides slots 0 and 2. The slot limit also keeps the shift
// below the mask's 32 bits, past which it would be undefined.
bool shows_hidden_section(const Tab& tab, std::uint32_t hidden_mask) {
  const std::optional<std::uint8_t> slot = fs::parse_sidebar_section_location(tab.location);
  return slot && *slot < kSectionSlots && (hidden_mask >> *slot & 1U) != 0;
}

}  // namespace

bool close_hidden_section_tabs(UiState& ui, std::uint32_t hidden_mask, const ui::TabContext& ctx) {
  // Tabs are collected first and closed afterwards, because taking one during the walk would
  // change the very lists being walked.
  std::vector<std::pair<std::uint32_t, std::size_t>> doomed;
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (shows_hidden_section(pane.tabs[i], hidden_mask)) doomed.emplace_back(pane.id, i);
    }
  });
  // With tabs 1 and 4 of one pane marked, 4 goes first; the other way round, the old tab 4 would
  // have moved to 3 by its turn.
  std::sort(doomed.begin(), doomed.end(), std::greater<>());
  bool closed = false;
  for (const auto& [pane_id, index] : doomed) closed |= take_tab(window_panes(ui), pane_id, index, ctx).has_value();
  return closed;
}

// Example: scroll 0, `first_x` 12, 200 px available, content 400, and a tab at 232 that is 80
// wide. Its strip position is 220 and its end 300, past the visible 200, so the scroll becomes
// 100, within the limit of 200.
float strip_scroll_showing(float scroll, std::optional<TabPlacement> tab, float first_x, float available,
                           float content_width) {
  if (tab) {
    const float x = tab->x - first_x;
    if (x < scroll) {
      scroll = x;
    } else if (x + tab->width > scroll + available) {
      scroll = x + tab->width - available;
    }
  }
  // The inner max matters when the content is narrower than the strip: `std::clamp` must not get
  // an upper bound below its lower one.
  return std::clamp(scroll, 0.0F, std::max(0.0F, content_width - available));
}

void lay_out_tab_strips(UiState& ui, const PaneLayout& layout, std::uint32_t window_width) {
  const bool scrolling = store::tab_overflow();
  const float spacing = store::spacing();
  for (const PaneRect& rect : layout.rects) {
    Pane* pane = find_pane_cached(ui, rect.pane_id);
    if (pane == nullptr) continue;
    const TabStripInsets insets = pane_strip_insets(layout, rect, window_width);
    const TabStripLayout strip = layout_tab_strip(tab_strip_tabs(*pane), rect.rect.width, insets.left, insets.right);
    pane->tab_strip_height = strip.total_height;
    // Taken before the wrapping case leaves the loop, so a request made while strips wrap does not
    // wait and fire once they scroll.
    const std::optional<std::size_t> request = std::exchange(pane->reveal_tab, std::nullopt);
    if (!scrolling) {
      pane->tab_strip_scroll = 0.0F;
      continue;
    }
    const float first_x = 12.0F * spacing + insets.left;
    const float available = std::max(0.0F, rect.rect.width - insets.right - first_x);
    std::optional<TabPlacement> shown;
    // A request may name an index past the last tab; the scroll is then only clamped.
    if (request && *request < strip.tabs.size()) shown = strip.tabs[*request];
    pane->tab_strip_scroll =
        strip_scroll_showing(pane->tab_strip_scroll, shown, first_x, available, strip.content_width);
  }
}

void drop_background_row_caches(UiState& ui) {
  walk_panes(ui.pane_root, [](Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (i != pane.active && !pane.tabs[i].shaped_row_window.empty()) ui::reset_row_cache(pane.tabs[i]);
    }
  });
}

bool prepare_tab_strips(UiState& ui, const PaneLayout& layout, std::uint32_t window_width, float dt) {
  lay_out_tab_strips(ui, layout, window_width);
  remember_plain_tab(ui.pane_root);
  const bool flashing = update_pane_badges(ui.pane_root, layout.rects, pane_badge_shown(layout), dt);
  drop_background_row_caches(ui);
  return flashing;
}

}  // namespace quorin::ui
