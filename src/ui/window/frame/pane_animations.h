#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// The per-frame animations of every pane. `step` is the frame's animation
// step (the frame time, or long enough that everything lands at once when
// animations are off). Each reports whether something still moves, which
// asks for another frame.

// The toolbar band shows in the focused pane, the pane of the batch-rename
// bar and any pane whose active tab has a filter, never for the start page
// alone or a preview, terminal or sidebar-section tab; the rename bar
// opens in its pane only.
bool animate_toolbars(PaneNode& root, std::uint32_t focused_pane_id, std::optional<std::uint32_t> rename_bar_pane,
                      float step);

// Pop-up open levels, view/sort/group/variant transitions, and the active
// tab's gallery glide and per-item rotation.
bool animate_pane_state(PaneNode& root, float step);
// The same for one pane outside the tree.
bool animate_one_pane_state(Pane& pane, float step);

// Each pane's running detail-column animation moves its name width and its
// columns' places and widths toward where the columns are laid out; it ends
// once everything has arrived, unless a column of that pane is being
// dragged.
bool animate_detail_columns(PaneNode& root, std::optional<std::uint32_t> dragging_pane, float step);

// Each pane's badge: whether numbers show and the pane's number (its place
// in reading order; a preview following another pane of the window shows
// that pane's number). A shown number that changes to another shown
// number flashes, the flash fading over 0.7 s of frame time `dt`.
bool update_pane_badges(PaneNode& root, std::span<const PaneRect> rects, bool numbers_shown, float dt);

}  // namespace quorin::ui
