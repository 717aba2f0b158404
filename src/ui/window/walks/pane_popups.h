#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

struct UiState;

// Closes the pane's toolbar pop-ups and its back/forward drop-down (whose
// highlight and scroll are forgotten); true when one was open.
bool close_pane_popups(Pane& pane);
// Every pane of the tree but one; true when one was open.
bool close_other_pane_popups(PaneNode& root, std::uint32_t except);

// The toolbar pop-ups a pane can hold.
enum class PanePopup : std::uint8_t { ViewOptions, SortMenu, GroupMenu, VariantMenu };

// Each pane whose active tab is a plain folder tab remembers it as the tab
// its previews and info panel take their item from.
void remember_plain_tab(PaneNode& root);

}  // namespace quorin::ui
