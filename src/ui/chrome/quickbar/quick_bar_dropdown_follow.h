#pragma once

#include <cstdint>
#include <vector>

#include "ui/kit/labels/tab_label.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/kit/labels/fixed_labels.h"

namespace quorin::ui {

// The children of bookmark folder `folder_id` as the entries of its
// drop-down, each label shaped with `shape` into the window's label cache
// (an empty shaper leaves the labels as they are).
std::vector<QuickBarDropDownEntry> quick_bar_dropdown_entries(LabelMap& labels, std::uint32_t folder_id,
                                                             const ui::LabelShaper& shape);

// While something is dragged over the bar, laid out in a window `width`
// wide, with the pointer at (x, y): over a
// folder item its drop-down opens (once: not again while it is open for
// that item); over the open drop-down it stays, so the drop can land in
// it; anywhere else it closes. True when the drop-down changed.
bool follow_quick_bar_folder_dropdown(QuickBar& bar, LabelMap& labels, const QuickBarLayout& layout, float width,
                                      float x, float y, const ui::LabelShaper& shape);

}  // namespace quorin::ui
