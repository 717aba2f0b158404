#pragma once

#include <cstddef>
#include <string_view>

#include "store/session/window_snapshot.h"
#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The commands on saved layouts a window runs. Each names a layout by its
// index in the library; an index past the end does nothing. The scene a
// window leaves is kept first (written back into its layout, or kept in the
// unnamed slot), the new scene replaces the window's panes, the Layouts
// rows are rebuilt and the activity entries (which become toasts) are
// recorded. `tabs` lists the new scene's tabs, `fonts` shapes the rows.

// Switches the window to the layout. The layout it already shows is not
// switched again: a toast says so, replacing its twin so that repeated
// clicks never stack copies. True when something changed.
bool switch_to_layout(UiState& ui, std::size_t index, const TabContext& tabs, text::FontContext& fonts);

// Brings the window's own layout back as saved, keeping the changed scene
// in the unnamed slot; nothing when the window is unchanged or shows
// another layout.
bool reload_layout(UiState& ui, std::size_t index, const TabContext& tabs, text::FontContext& fonts);

// A new layout named `name` holding `snapshot`, put where the unnamed slot
// is (or at the end), becomes the window's layout and scene; its rename
// field opens with the name selected.
void create_layout(UiState& ui, std::string_view name, store::WindowSnapshot snapshot, const TabContext& tabs,
                   text::FontContext& fonts);

// Deletes the layout unless it is locked (a toast refuses). A window that
// showed it keeps its panes and has no layout.
bool delete_layout(UiState& ui, std::size_t index, text::FontContext& fonts);

// Locks or unlocks the layout; the unnamed slot stays as it is. True when
// the lock changed.
bool toggle_layout_lock(UiState& ui, std::size_t index, text::FontContext& fonts);

// The Undo of a save into a layout: the snapshot the save replaced goes
// back into that layout while it exists. False when there was nothing to
// put back.
bool undo_layout_save(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
