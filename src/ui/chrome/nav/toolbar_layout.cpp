/*
 * Works out where each part of a pane's bottom toolbar lies, then tells which element or pop-up
 * row a point is on. build_toolbar_layout picks wide, compact or narrow sizes, places the buttons
 * from the right edge leftwards and gives the filter box what remains. The hit tests and pop-up
 * functions work from that finished ToolbarLayout alone. toolbar_hit skips elements of zero width,
 * so an x value by itself does not mean that something is shown.
 */
#include "ui/chrome/nav/toolbar_layout.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kToolbarButton = 22.0F;

// A label 40 wide gives 40 + 24 + 6 = 70. A label without width gets a fixed 58, so the chip does
// not drop to zero and count as absent.
float chip_width(float label) { return label > 0.0F ? label + 24.0F + 6.0F : 58.0F; }

struct PopupButton {
  float x = 0;
  float width = 0;
  float height = 0;
};
// The heights are 24 px per row plus 6 px of padding above and below: 6 x 24 + 12 = 156 and 4 x 24
// + 12 = 108. toolbar_popup_item_at depends on the same numbers.
PopupButton popup_button(const ToolbarLayout& l, ToolbarPopup popup) {
  switch (popup) {
    case ToolbarPopup::Sort: return {l.sort_x, l.sort_width, 156.0F};
    case ToolbarPopup::Group: return {l.group_x, l.group_width, 156.0F};
    case ToolbarPopup::Layout: return {l.layout_x, l.layout_width, 108.0F};
  }
  return {};
}

// A pane too narrow even for the narrow row: the buttons placed from the
// right would run into the filter icon and the expand toggle, so those that
// would start left of them are left out (the view button always stays).
void leave_out_crowded(ToolbarLayout& l) {
  // expand_all must be placed before this runs. In the narrow row it starts at 42, so the limit is
  // 42 + 22 + 4 = 68.
  const float limit = l.expand_all.x + l.expand_all.width + 4.0F;
  const auto crowded = [limit](float x, float& width) {
    if (width > 0.0F && x < limit) width = 0.0F;
  };
  crowded(l.details_x, l.details_width);
  crowded(l.folder_chip_x, l.folder_chip_width);
  crowded(l.file_chip_x, l.file_chip_width);
  crowded(l.hidden_chip_x, l.hidden_chip_width);
  crowded(l.placement_x, l.placement_width);
  crowded(l.layout_x, l.layout_width);
  crowded(l.group_x, l.group_width);
  crowded(l.sort_x, l.sort_width);
}

}  // namespace

ToolbarLayout build_toolbar_layout(const ToolbarInputs& in) {
  ToolbarLayout l;
  const float w = in.width;
  const float t_row = toolbar_row_height();
  const bool full = in.full_controls;
  const bool lay = full && in.layout_button;
  float g1 = chip_width(in.folder_label_width);
  float g2 = chip_width(in.file_label_width);
  float b = in.hidden_label ? in.hidden_label_width + 12.0F : 0.0F;
  const int gaps = (lay ? 1 : 0) + (full ? 5 : 2) + (b > 0.0F ? 1 : 0);
  const float fg = 4.0F * static_cast<float>(gaps);
  // 390 is the sum of the wide button widths set below (118 + 96 + 88 + 88) and 302 the same
  // without layout, so they must change together. With both labels 40 wide, all controls and no
  // hidden label, the wide row starts at 70 + 70 + 22 + 390 + 24 + 232 + 8 = 816.
  const float extra = full ? (lay ? 390.0F : 302.0F) : 0.0F;
  l.wide = w >= g1 + g2 + b + 22.0F + extra + fg + 232.0F + 8.0F;
  if (!l.wide) {
    // The bases add up the compact widths: 44 + 3 x 26 for the four view controls, 22 for
    // placement and 2 x 26 for the chips make 196. With no hidden label, the narrow row then
    // applies below 196 + 24 + 240 = 460.
    const float base = full ? (lay ? 196.0F : 170.0F) : 74.0F;
    l.narrow = w < base + fg - b - (b > 0.0F ? 4.0F : 0.0F) + 232.0F + 8.0F;
    g1 = g2 = 26.0F;
    b = 0.0F;
  }
  float a = 0, v = 0, u = 0, lw = 0, d = 0;
  if (full && l.wide) {
    a = 118.0F, v = 96.0F, u = 88.0F, lw = lay ? 88.0F : 0.0F, d = 4.0F;
  } else if (full) {
    a = 44.0F, v = u = 26.0F, lw = lay ? 26.0F : 0.0F, d = 4.0F;
  }
  l.full_controls = full;
  l.view_width = a, l.sort_width = v, l.group_width = u, l.layout_width = lw;
  // Each x builds on the one before it. An absent layout button takes neither width nor gap, so
  // layout_x equals group_x. Without full controls these widths and gaps are all zero and
  // placement starts at w - 30.
  l.view_x = w - 8.0F - a;
  l.sort_x = l.view_x - d - v;
  l.group_x = l.sort_x - d - u;
  l.layout_x = l.group_x - (lw > 0.0F ? d : 0.0F) - lw;
  l.placement_x = l.layout_x - d - kToolbarButton;
  l.hidden_chip_width = b;
  l.hidden_chip_x = l.placement_x - (b > 0.0F ? 4.0F : 0.0F) - b;
  l.file_chip_width = g2;
  l.file_chip_x = l.hidden_chip_x - 4.0F - g2;
  l.folder_chip_width = g1;
  l.folder_chip_x = l.file_chip_x - 4.0F - g1;

  const float progress = full ? std::clamp(in.details_progress, 0.0F, 1.0F) : 0.0F;
  // The button appears at once past the halfway point, while the filter box gives up its 26 px
  // smoothly with the same progress.
  l.details_width = progress > 0.5F ? kToolbarButton : 0.0F;
  l.details_x = l.folder_chip_x - 26.0F;

  l.width = w;
  l.row_height = t_row;
  l.top = in.bottom - std::clamp(in.reveal, 0.0F, 1.0F) * t_row;
  l.button_y = l.top + (t_row - kToolbarButton) / 2.0F;
  float m = 28.0F;
  float expand_x = 42.0F;
  if (l.narrow) {
    l.filter_text_width = 2.0F;
  } else {
    // The 52 covers the 8 px margin, a 6 px gap, the 22 px expand toggle and 16 px of clearance
    // before the chips. In the 816 px example folder_chip_x is 232, so the box gets 180, or 154
    // with the details panel fully in.
    m = std::max(28.0F, std::min(std::clamp(0.38F * w, 180.0F, 560.0F),
                                 std::max(0.0F, l.folder_chip_x - 52.0F - 26.0F * base::smoothstep(progress))));
    expand_x = m + 14.0F;
    const float text = std::max(0.0F, m - 26.0F);
    // The two mode buttons take 50 px and are dropped when fewer than 28 would remain for the
    // text, that is, in a box under 104 px.
    l.filter_mode_buttons = text - 50.0F >= 28.0F;
    l.filter_text_width = l.filter_mode_buttons ? text - 50.0F : text;
  }
  l.filter_box = Rect{8.0F, l.top + 3.0F, m, t_row - 6.0F};
  l.filter_text_centre = l.top + 3.0F + (t_row - 6.0F) / 2.0F;
  l.expand_all = Rect{expand_x, l.top + 3.0F, kToolbarButton, t_row - 6.0F};
  if (l.narrow) leave_out_crowded(l);
  return l;
}

float side_panel_reveal(const Tab& tab) {
  return side_details_shown(tab) ? 1.0F : 0.0F;
}

ToolbarLayout pane_toolbar_layout(const Pane& pane, float width, float height) {
  const Tab& tab = active_tab(pane);
  return build_toolbar_layout(ToolbarInputs{
      .hidden_label = tab.hidden_count_label.has_value(),
      .full_controls = pane.show_view_controls,
      .layout_button = tab.view_mode == fs::ViewMode::Icons,
      .width = width,
      .bottom = height,
      .reveal = pane.toolbar_reveal,
      .folder_label_width = label_width(tab.folder_count_label),
      .file_label_width = label_width(tab.file_count_label),
      .hidden_label_width = tab.hidden_count_label ? label_width(*tab.hidden_count_label) : 0.0F,
      .details_progress = side_panel_reveal(tab),
  });
}

ToolbarHit toolbar_hit(const ToolbarLayout& l, float x, float y) {
  if (y < l.top || y > l.top + l.row_height) return {};
  if (y >= l.button_y && y <= l.button_y + kToolbarButton) {
    const struct {
      ToolbarElement element;
      float left, width;
    } row[] = {
        {ToolbarElement::View, l.view_x, l.view_width},
        {ToolbarElement::Group, l.group_x, l.group_width},
        {ToolbarElement::Sort, l.sort_x, l.sort_width},
        {ToolbarElement::Layout, l.layout_x, l.layout_width},
        {ToolbarElement::Placement, l.placement_x, l.placement_width},
        {ToolbarElement::HiddenChip, l.hidden_chip_x, l.hidden_chip_width},
        {ToolbarElement::FileChip, l.file_chip_x, l.file_chip_width},
        {ToolbarElement::FolderChip, l.folder_chip_x, l.folder_chip_width},
        {ToolbarElement::DetailsPanel, l.details_x, l.details_width},
    };
    for (const auto& e : row) {
      if (e.width > 0.0F && x >= e.left && x <= e.left + e.width) return {e.element};
    }
  }
  const Rect& ex = l.expand_all;
  if (box_touches_point(x, y, ex.x, ex.y, ex.width, ex.height)) return {ToolbarElement::ExpandAll};
  const Rect& box = l.filter_box;
  if (box_touches_point(x, y, box.x, box.y, box.width, box.height)) {
    if (l.filter_mode_buttons) {
      const float right = box.x + box.width;
      const float by = box.y + (box.height - 20.0F) / 2.0F;
      if (box_touches_point(x, y, right - 46.0F, by, 20.0F, 20.0F)) return {ToolbarElement::FilterMode, 0};
      if (box_touches_point(x, y, right - 24.0F, by, 20.0F, 20.0F)) return {ToolbarElement::FilterMode, 1};
    }
    return {ToolbarElement::FilterBox};
  }
  return {ToolbarElement::Background};
}

Rect toolbar_popup_rect(const ToolbarLayout& l, ToolbarPopup popup) {
  const PopupButton button = popup_button(l, popup);
  const float right = button.x + button.width;
  // Right-aligned with its button and 130 wide, unless the button's right edge lies under 134:
  // then it shrinks to keep 4 px from the pane's left edge, but not below 96.
  const float width = std::clamp(right - 4.0F, 96.0F, 130.0F);
  return Rect{right - width, std::max(2.0F, l.button_y - 6.0F - button.height), width, button.height};
}

int toolbar_popup_item_at(const ToolbarLayout& l, ToolbarPopup popup, float x, float y) {
  const Rect r = toolbar_popup_rect(l, popup);
  if (!box_touches_point(x, y, r.x, r.y, r.width, r.height)) return -2;
  if (x < r.x + 6.0F || x > r.x + r.width - 6.0F) return -1;
  const float into = y - (r.y + 6.0F);
  if (into < 0.0F) return -1;
  // A point 55 px below the pop-up's top is 49 into the rows, and floor(49 / 24) is row 2. The
  // bottom padding gives a number equal to rows, hence -1.
  const int row = static_cast<int>(std::floor(into / 24.0F));
  const int rows = popup == ToolbarPopup::Layout ? 4 : 6;
  return row < rows ? row : -1;
}

bool toolbar_popup_contains(const ToolbarLayout& l, ToolbarPopup popup, float x, float y) {
  const Rect r = toolbar_popup_rect(l, popup);
  if (box_touches_point(x, y, r.x, r.y, r.width, r.height)) return true;
  const PopupButton button = popup_button(l, popup);
  const float left = std::min(r.x, button.x);
  const float right = std::max(r.x + r.width, button.x + button.width);
  const float bottom = l.button_y + kToolbarButton;
  return x >= left && x <= right && y >= r.y + r.height && y <= bottom;
}

}  // namespace quorin::ui
