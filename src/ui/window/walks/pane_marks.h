#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/pane_node.h"
#include "ui/window/walks/pane_popups.h"

namespace quorin::ui {

// Hover marks kept in the panes. Each reports whether something changed,
// which asks for a repaint.

// The pop-up's highlighted entry, in every pane where it is open, becomes
// `entry` in the hovered pane and none elsewhere.
bool mark_menu_hover(PaneNode& root, PanePopup popup, std::optional<std::uint32_t> hovered_pane,
                     std::optional<std::uint8_t> entry);

// Forgets what the pointer was over in the pane: its header element, its
// tab strip's hovers and presses, and the active tab's hovered row.
bool clear_pane_hover(Pane& pane);

}  // namespace quorin::ui
