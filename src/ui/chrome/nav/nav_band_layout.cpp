/*
 * Divides the navigation band into button slots from the left and gives the breadcrumbs the rest.
 * The breadcrumb trail is then measured and placed inside the list area that the band layout
 * yields. pane_header_hit tests points against these same rectangles, so a change of size here
 * moves the clickable areas too.
 */
#include "ui/chrome/nav/nav_band_layout.h"

#include <algorithm>

#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {
namespace {

constexpr float kSlotWidth = 24.0F;
constexpr float kSlotHeight = 22.0F;
constexpr float kChevronWidth = 18.0F;

}  // namespace

BandButtonY band_button_y(float top) {
  return BandButtonY{(toolbar_row_height() - kSlotHeight) / 2.0F + top, text_line_height()};
}

NavBandLayout nav_band_layout(float band_top, const std::array<bool, 3>& flags, float width) {
  const float s12 = 12.0F * store::spacing();
  const float by = band_button_y(band_top).y;
  // Slots 1 to 4 must end by this limit, which keeps 72 px and the right margin free of them.
  const float limit = width - s12 - 72.0F;
  NavBandLayout band;
  const auto slot_at = [&](std::size_t i, float x, bool present) {
    // The rectangle is filled in even for an absent slot, so readers must check `present` first.
    band.slots[i] = NavSlot{present, Rect{x, by, kSlotWidth, kSlotHeight}};
  };
  slot_at(0, s12, true);
  slot_at(1, s12 + 26.0F, s12 + 50.0F <= limit);
  slot_at(2, s12 + 52.0F, band.slots[1].present && s12 + 76.0F <= limit);
  float end = s12 + (band.slots[2].present ? 76.0F : band.slots[1].present ? 50.0F : 24.0F);
  for (std::size_t i = 3; i <= 4; ++i) {
    const float x = end + 2.0F;
    slot_at(i, x, flags[i - 3] && x + kSlotWidth <= limit);
    // An absent slot does not move `end`, so without history the bookmark button takes its place.
    if (band.slots[i].present) {
      end = x + kSlotWidth;
    }
  }
  const float bx = end + 12.0F;
  band.breadcrumbs = Rect{bx, by, std::max(0.0F, width - s12 - bx), kSlotHeight};
  band.breadcrumb_list = band.breadcrumbs;
  // The path-editing slot lies inside the breadcrumb area at its right end; from 84 px on, at
  // least 60 px remain for the list.
  if (flags[2] && band.breadcrumbs.width >= 84.0F) {
    slot_at(5, bx + band.breadcrumbs.width - kSlotWidth, true);
    band.breadcrumb_list.width -= kSlotWidth;
  }
  return band;
}

std::size_t breadcrumb_count(const Tab& tab) {
  const std::size_t parts = tab.breadcrumb_labels.size();
  // A shown count of 0 or beyond the labels falls back to all parts, which keeps callers' indexes
  // in range.
  if (store::breadcrumb_current_only() && tab.breadcrumb_shown > 0 && tab.breadcrumb_shown <= parts) {
    return tab.breadcrumb_shown;
  }
  return parts;
}

float breadcrumb_trail_width(const Tab& tab) {
  const std::size_t n = breadcrumb_count(tab);
  float total = 0.0F;
  for (std::size_t i = 0; i < n; ++i) {
    total += label_width(tab.breadcrumb_labels[i]) + 12.0F;
  }
  // The count is unsigned, so n - 1 would wrap for an empty trail.
  if (n > 1) {
    total += kChevronWidth * static_cast<float>(n - 1);
  }
  return total;
}

std::vector<BreadcrumbItem> breadcrumb_layout(const Tab& tab, float band_top, const std::array<bool, 3>& flags,
                                              float width) {
  const Rect area = nav_band_layout(band_top, flags, width).breadcrumb_list;
  const std::size_t n = breadcrumb_count(tab);
  std::vector<float> widths(n);
  for (std::size_t i = 0; i < n; ++i) {
    // These widths must follow the same formula as breadcrumb_trail_width, whose total sets the
    // start below.
    widths[i] = label_width(tab.breadcrumb_labels[i]) + 12.0F;
  }
  const float total = breadcrumb_trail_width(tab);
  float x = area.x;
  if (total > area.width) {
    // Scroll 0 shows the end of the trail: 300 px of crumbs in a 200 px list start 100 px left of
    // it, and scroll 100 brings the first crumb to the list's left edge.
    x = area.x + area.width - total + std::clamp(tab.breadcrumb_scroll, 0.0F, total - area.width);
  }
  std::vector<BreadcrumbItem> items;
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    BreadcrumbItem item;
    item.segment = Rect{x, area.y, widths[i], kSlotHeight};
    x += widths[i];
    if (i + 1 < n) {
      item.chevron = true;
      item.chevron_rect = Rect{x, area.y, kChevronWidth, kSlotHeight};
      x += kChevronWidth;
    }
    items.push_back(item);
  }
  return items;
}

}  // namespace quorin::ui
