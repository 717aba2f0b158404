#pragma once

#include <optional>

#include "ui/window/drag/file_drop.h"

namespace quorin::ui {

struct UiState;

// What the drop confirmation menu was answered with.
enum class DropChoice : std::uint8_t { Copy, Move, Save, Cancel };

// A press while the drop confirmation menu is open (none when it is
// closed): a press outside the menu cancels, one on its margins does
// nothing, one on a row answers it. The menu closes and the staged drop is
// taken out: Cancel gives it up (a drag-in's staging folder is removed),
// Copy, Move and Save start its job (Save moves the promised files out of
// their staging folder and counts as a copy). True when a repaint is
// needed.
std::optional<bool> press_drop_confirm_menu(UiState& ui, float window_width, float window_height, float x, float y,
                                            const StartDropPaste& start);

}  // namespace quorin::ui
