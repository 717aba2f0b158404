#pragma once

#include <memory>

#include "fs/tabs/view_mode_switch.h"
#include "text/font_context.h"
#include "text/shape_text.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui::gallery_testing {

// Shows the tab as a gallery with every item's name shaped into its row
// cache, as the frame's shaping pass leaves them.
inline void show_as_gallery(Tab& tab, text::FontContext& fonts) {
  ui::switch_view_mode(tab, fs::ViewMode::Gallery);
  for (std::size_t i = 0; i < tab.entries.size(); ++i) {
    auto row = std::make_shared<ui::ShapedRow>();
    row->name.layout = std::make_shared<const text::TextLayout>(text::shape_ui_text(fonts, tab.entries[i].name, 4096));
    tab.row_cache[i] = std::move(row);
  }
}

// The window's first pane where a window of width x height lays it out.
inline Rect first_pane_rect(const UiState& ui, float width, float height) {
  return layout_panes(ui, Rect{0, 0, width, height}).rects.front().rect;
}

// The gallery stage of the window's focused pane in that window.
inline Rect focused_stage(const UiState& ui, float width, float height) {
  const Rect r = first_pane_rect(ui, width, height);
  const Pane& pane = focused_pane_ro(ui);
  const GalleryPaneArea local = gallery_pane_area(pane, r.width, r.height);
  const Rect area{r.x + local.area.x, r.y + local.area.y, local.area.width, local.area.height};
  return gallery_split(active_tab(pane), area, local.bottom).image;
}

}  // namespace quorin::ui::gallery_testing
