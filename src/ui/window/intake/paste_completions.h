#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ops/jobs/finished_transfers.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Finished pastes, taken from the queue once for every window: the one the
// window awaits has its new items selected in every tab that shows its
// folder (a tab that does not list them yet lists its folder again first);
// when no tab shows the folder, the window keeps it for the "Go to" of the
// next paste or move toast. True when the window changed.
bool land_paste_completions(UiState& ui, const ui::TabContext& ctx, std::span<const ops::FinishedTransfer> finished);

// The "Go to" button for a paste or move toast when the window keeps a
// finished paste; the paste then belongs to that button.
std::optional<ToastButton> take_go_to_button(UiState& ui);

// The "Go to" of a toast: the tab that shows the paste's folder becomes
// active (its pane focused), or the folder opens in a new tab, and there the
// new items are selected. False when there was nothing to go to.
bool go_to_pasted(UiState& ui, const ui::TabContext& ctx, float logical_width, float logical_height);

}  // namespace quorin::ui
