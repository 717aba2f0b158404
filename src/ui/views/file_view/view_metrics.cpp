/*
 * Turns a tab's zoom state and the configured size levels into font sizes, row heights, icon cells
 * and the zoom text. The details and columns views scale by a percentage kept in the tab, while
 * the icons view picks from a list of pixel sizes. Font size, spacing and levels are read from the
 * store at each call, so a result holds only until those settings change.
 */
#include "ui/views/file_view/view_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"

namespace quorin::ui {

namespace {

// The zoom slot of a view, which is also the kind of its size levels.
std::optional<store::ViewLevelKind> zoom_kind_of(fs::ViewMode mode) {
  switch (mode) {
    case fs::ViewMode::Details: return store::ViewLevelKind::List;
    case fs::ViewMode::Columns: return store::ViewLevelKind::Columns;
    case fs::ViewMode::Gallery:
    case fs::ViewMode::Icons: break;
  }
  return std::nullopt;
}

// Zero for an empty list, where size() - 1 would wrap around to a huge index.
std::size_t last_index(std::span<const std::uint16_t> levels) { return levels.empty() ? 0 : levels.size() - 1; }

}  // namespace

ViewZoom zoom_percent(const Tab& tab) {
  const auto kind = zoom_kind_of(tab.view_mode);
  if (!kind) return {};
  // The kind's enum value is the index into the tab's zoom slots, so the order of ViewLevelKind
  // and of the slots must agree.
  const std::uint16_t percent = tab.zoom_percent[static_cast<std::size_t>(*kind)];
  return ViewZoom{.percent = percent, .factor = static_cast<float>(percent) / 100.0F};
}

float zoomed_font_size(const Tab& tab) {
  return std::max(std::round(store::font_size() * zoom_percent(tab).factor), 5.0F);
}

float item_size(const Tab& tab) {
  // Only the font part is rounded. A 13 px font at 110 % with spacing 1 gives 14 + 8.8 = 22.8.
  return zoomed_font_size(tab) + 8.0F * store::spacing() * zoom_percent(tab).factor;
}

std::vector<std::uint16_t> size_levels_for_view(fs::ViewMode mode) {
  const store::ViewLevelKind kind = [&] {
    switch (mode) {
      case fs::ViewMode::Icons: return store::ViewLevelKind::Icons;
      case fs::ViewMode::Details: return store::ViewLevelKind::List;
      case fs::ViewMode::Gallery: return store::ViewLevelKind::Gallery;
      case fs::ViewMode::Columns: break;
    }
    return store::ViewLevelKind::Columns;
  }();
  std::vector<std::uint16_t> levels = store::view_levels(kind);
  // Callers can rely on at least one level.
  if (levels.empty()) levels.push_back(100);
  return levels;
}

std::uint8_t icon_level_class_of(std::span<const std::uint16_t> levels, std::size_t index) {
  return store::icon_size_class(store::icon_level_at(levels, index));
}

std::uint8_t icon_level_class(std::size_t index) { return icon_level_class_of(store::icon_view_levels(), index); }

std::size_t nearest_icon_level(std::uint32_t pixels) {
  return store::nearest_level_index(store::icon_view_levels(), pixels);
}

std::uint32_t icon_level_class_percent(std::size_t index) {
  const std::vector<std::uint16_t> levels = store::icon_view_levels();
  const std::uint16_t size = store::icon_level_at(levels, index);
  // The percentage is relative to the size's own class: a 40 px level whose class starts at 32 px
  // gives 125. An empty list yields base 0, which returns before the division.
  const std::uint16_t base = levels.empty() ? 0 : levels[store::first_level_of_class(levels, store::icon_size_class(size))];
  if (base == 0) return 0;
  const double percent = std::round(static_cast<double>(size) / static_cast<double>(base) * 100.0);
  return static_cast<std::uint32_t>(std::clamp(percent, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

// For levels 16, 22, 32, 48 this is index 2.
std::size_t first_large_icon_level(std::span<const std::uint16_t> levels) {
  const auto it = std::ranges::find_if(levels, [](std::uint16_t v) { return v > kLargestListLevel; });
  return static_cast<std::size_t>(it - levels.begin());
}

// Reads the gallery's slot directly, since zoom_percent() reports 100 for that view whatever the
// slot holds.
std::optional<std::string> view_zoom_text(const Tab& tab) {
  std::uint32_t percent = 100;
  switch (tab.view_mode) {
    case fs::ViewMode::Icons: percent = icon_level_class_percent(tab.icon_level); break;
    case fs::ViewMode::Details: percent = tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::List)]; break;
    case fs::ViewMode::Columns:
      percent = tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::Columns)];
      break;
    case fs::ViewMode::Gallery:
      percent = tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::Gallery)];
      break;
  }
  if (percent == 100) return std::nullopt;
  return std::to_string(percent) + "%";
}

// Blends the two neighbouring sizes so that cells grow smoothly during a zoom. With levels 16, 22,
// 32, 48 and level 2.5, i is 2, j is 3 and t is 0.5, so the icon is 40 px, the cell 84 high and,
// by the minimum, 84 wide. Level 1.5 is still below the first large index, 2, and gives a list row
// 210 wide.
IconCellMetrics icon_cell_metrics_of(std::span<const std::uint16_t> levels, float level, float font_size,
                                     float spacing) {
  const std::size_t last = last_index(levels);
  // A level that is not a number counts as the first.
  const float at = std::isfinite(level) ? std::clamp(level, 0.0F, static_cast<float>(last)) : 0.0F;
  // When no level is large, the first large index is the list's length, which `at` cannot reach,
  // so every level gives list rows.
  if (levels.empty() || at < static_cast<float>(first_large_icon_level(levels))) {
    return IconCellMetrics{.cell_width = 210.0F, .cell_height = font_size + 8.0F * spacing, .icon_size = 0.0F,
                           .shows_icon = false};
  }
  const auto i = static_cast<std::size_t>(std::floor(at));
  // At the last level there is no next one; j stays on it and t is 0.
  const std::size_t j = std::min(i + 1, last);
  const float t = at - static_cast<float>(i);
  const float s = static_cast<float>(levels[j]) * t + static_cast<float>(levels[i]) * (1.0F - t);
  return IconCellMetrics{.cell_width = std::max(40.0F + s, 84.0F), .cell_height = s + 44.0F, .icon_size = s,
                         .shows_icon = true};
}

IconCellMetrics icon_cell_metrics(float level) {
  return icon_cell_metrics_of(store::icon_view_levels(), level, store::font_size(), store::spacing());
}

}  // namespace quorin::ui
