#pragma once

#include <string>

#include "app/app.h"
#include "ui/drag/drag_in.h"
#include "ui/panes/pane_press.h"

namespace quorin::app {

// One hover of files dragged in: the target and action go into the
// window's hover record, and the operation and its description into the
// state shared with the window system; a refusal is logged and answered
// with no operation. True when the hover record changed (the window
// redraws). Linux reports no hover of other programs' drags, so only the
// window's own drags come here.
bool drag_in_hovered(ui::UiState& ui, ui::DragInShared& shared, const ui::DragInEvent& event,
                     const ui::PaneArea& area);

// One file of a drop from another program, kept until the drop is whole.
void file_dropped(AppWindow& window, std::string path);
// The drop is whole: where it lands and what it does follow the pointer and
// the modifiers held now. A copy or move starts a paste job into the target
// folder, an ask keeps the drop for the drop confirmation menu, a link only
// logs; a refused drop is logged.
void drop_completed(AppWindow& window);

}  // namespace quorin::app
