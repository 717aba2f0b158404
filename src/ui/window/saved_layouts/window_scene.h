#pragma once

#include <cstddef>
#include <cstdint>

#include "store/session/window_snapshot.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Why a file drop waiting for its confirmation ends when the whole scene is
// replaced (written to the drop log).
inline constexpr std::string_view kSceneReplacedDropReason = "换布局/恢复会话（整个现场换掉）";

// Replaces the window's whole scene, its pane tree and every tab, by the
// snapshot: new ids from the window's counter, tabs listed anew, the focus
// on the pane at the snapshot's focused position (the first pane when that
// is past the panes). What pointed into the old scene ends: pointer
// capture and pending presses, hover marks, the context menu, a file drop
// waiting for its confirmation, the confirm dialog, the bookmark form and
// the bookmarks popup. Each new pane asks for its folder sizes.
void replace_window_scene(UiState& ui, const TabContext& ctx, const store::WindowSnapshot& snapshot);

// Makes tab `index` of the pane its active tab and the pane the focused
// one; its strip forgets the hovered tab and scrolls the tab into view.
// False when the pane or the tab does not exist, or nothing changed.
bool activate_pane_tab(UiState& ui, std::uint32_t pane_id, std::size_t index);

}  // namespace quorin::ui
