#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Recomputes every hover marker of the window from the stored pointer
// position: an open menu or dialog takes the pointer from everything
// below it; otherwise the top band and quick bar, the split dividers and
// the panes (tab strip, navigation band, footer and its pop-ups, details
// header, scrollbar, rows) say what lies under it. `quick_bar_enable` is
// the quick bar's enable word. True when any marker changed, so the
// window is drawn again only then.
// `ctx` names locations in the tooltips (tags by their names).
bool update_hover(UiState& ui, const PaneArea& area, std::uint64_t quick_bar_enable, const ui::TabContext& ctx);

}  // namespace quorin::ui
