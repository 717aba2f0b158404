#pragma once

#include <cstdint>
#include <string>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/quickbar/quick_bar.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/labels/fixed_labels.h"

namespace quorin::ui {

// What painting the bar needs besides the window's state.
struct QuickBarPaintContext {
  const store::ThemePalette& palette;
  const text::TextLayout& ellipsis;
  float window_width = 0;
  float sidebar_width = 0;
  QuickBarMetrics metrics{};
  std::uint64_t enable = 0;  // which actions can run now, one bit per action id
  // The drag the pointer holds and where the pointer is, for the dragged
  // item.
  const DragCapture& capture;
  float pointer_x = 0;
  float pointer_y = 0;
  // The window's cache of shaped labels, where the drop-down's rows are kept.
  const LabelMap& label_cache;
};

// The key under which a drop-down row's label is kept in the window's
// cache of shaped labels: the list is built by input handling, which shapes
// its labels there; painting only looks them up.
std::string quick_bar_entry_label_key(const QuickBarDropDownEntry& entry);

// The accent behind a hovered item, a pop-up row or an open button.
gpu::Color quick_bar_highlight(const store::ThemePalette& palette);

// A cell's icon and label inside its rect, as the label mode asks.
void draw_quick_bar_item(store::QuickBarLabels labels, gpu::DrawList& list, const QuickBarCell& cell, const Rect& rect,
                         gpu::Color color, const text::TextLayout& ellipsis);

// The bar itself, into layer 0: its background, items, separators and
// overflow buttons. Nothing while it is hidden.
void draw_quick_bar(gpu::FrameLayers& frame, const QuickBar& bar, const QuickBarPaintContext& ctx);

// The bar's overflow list and folder drop-down, then the dragged item,
// into layer 1.
void draw_quick_bar_popups(gpu::FrameLayers& frame, const QuickBar& bar, const QuickBarPaintContext& ctx);

}  // namespace quorin::ui
