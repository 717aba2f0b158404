#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/panes/pane_node.h"

namespace quorin::ui {

struct UiState;

// Closes the pane's toolbar pop-ups and its back/forward drop-down (whose
// highlight and scroll are forgotten); true when one was open.
bool close_pane_popups(Pane& pane);
// Every pane of the window, the folder picker's too; true when one was open.
bool close_all_pane_popups(UiState& ui);
// Every pane of the tree but one; true when one was open.
bool close_other_pane_popups(PaneNode& root, std::uint32_t except);

// The toolbar pop-ups a pane can hold.
enum class PanePopup : std::uint8_t { ViewOptions, SortMenu, GroupMenu, VariantMenu };
// Closes one pop-up in every pane but the two exempt ones, where nothing in
// it is highlighted; true when one closed.
bool close_pane_menus(PaneNode& root, PanePopup popup, std::optional<std::uint32_t> exempt_a,
                      std::optional<std::uint32_t> exempt_b);

// Each pane whose active tab is a plain folder tab remembers it as the tab
// its previews and info panel take their item from.
void remember_plain_tab(PaneNode& root);

}  // namespace quorin::ui
