#pragma once

#include <cstddef>

#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The height a tab's view scrolls over: the details list's rows and headers
// (with its group count), the icons grid's shown height at a width; the
// gallery and columns views scroll by other means (0).
struct ContentHeight {
  float height = 0.0F;
  std::size_t groups = 0;
  bool operator==(const ContentHeight&) const = default;
};
ContentHeight content_height(const Tab& tab, float width);

// The items of the tab's icons grid within a view of a height, below a
// header and above a bottom band, from the tab's scroll offset.
RowRange icon_view_visible_range(const Tab& tab, float height, float header, float width, float band);

}  // namespace quorin::ui
