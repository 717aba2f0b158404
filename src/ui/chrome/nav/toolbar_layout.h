#pragma once

#include <cstdint>

#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The toolbar along a pane's bottom edge, pane-local. Buttons and chips
// share one 22-px row; a width of 0 means the element is absent.
struct ToolbarLayout {
  float top = 0;         // slides up from the pane's bottom with the reveal
  float width = 0;
  float row_height = 0;  // font size + 14 x spacing
  Rect filter_box;
  float filter_text_x = 30;
  float filter_text_width = 0;
  float filter_text_centre = 0;
  Rect expand_all;
  float button_y = 0;
  float folder_chip_x = 0, folder_chip_width = 0;
  float file_chip_x = 0, file_chip_width = 0;
  float hidden_chip_x = 0, hidden_chip_width = 0;
  float placement_x = 0, placement_width = 22;
  float sort_x = 0, sort_width = 0;
  float group_x = 0, group_width = 0;
  float layout_x = 0, layout_width = 0;
  float view_x = 0, view_width = 0;
  float details_x = 0, details_width = 0;
  bool wide = false;
  bool narrow = false;
  bool full_controls = false;
  bool filter_mode_buttons = false;
};

struct ToolbarInputs {
  bool hidden_label = false;  // the tab counts items hidden by the hide rules
  bool full_controls = true;
  bool layout_button = false;  // the icons view offers arrangements
  float width = 0;
  float bottom = 0;  // the pane's height
  float reveal = 1;
  float folder_label_width = 0;
  float file_label_width = 0;
  float hidden_label_width = 0;
  float details_progress = 0;  // the details panel sliding in, 0..1
};
ToolbarLayout build_toolbar_layout(const ToolbarInputs& in);
// How far the tab's docked side panel shows, 0..1: it shows, without a
// slide, in the details and icons views while the tab has not closed it.
float side_panel_reveal(const Tab& tab);
// The toolbar of the pane's active tab.
ToolbarLayout pane_toolbar_layout(const Pane& pane, float width, float height);

enum class ToolbarElement : std::uint8_t {
  FilterBox = 0,
  FilterMode = 1,  // sub-index 0 or 1
  ExpandAll = 2,
  FolderChip = 3,
  FileChip = 4,
  HiddenChip = 5,
  Placement = 6,
  Sort = 7,
  Group = 8,
  Layout = 9,
  View = 10,
  DetailsPanel = 11,
  Background = 12,
  Outside = 255,
};
struct ToolbarHit {
  ToolbarElement element = ToolbarElement::Outside;
  std::uint8_t sub = 0;
  bool operator==(const ToolbarHit&) const = default;
};
ToolbarHit toolbar_hit(const ToolbarLayout& layout, float x, float y);

// The list pop-ups above the sort, group and layout buttons.
enum class ToolbarPopup : std::uint8_t { Sort, Group, Layout };
Rect toolbar_popup_rect(const ToolbarLayout& layout, ToolbarPopup popup);
// The row under the point: its value, -1 between rows, -2 outside.
int toolbar_popup_item_at(const ToolbarLayout& layout, ToolbarPopup popup, float x, float y);
// Inside the pop-up or the bridge down to its button.
bool toolbar_popup_contains(const ToolbarLayout& layout, ToolbarPopup popup, float x, float y);

}  // namespace quorin::ui
