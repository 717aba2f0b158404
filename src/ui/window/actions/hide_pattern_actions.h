#pragma once

#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/overlays/dialogs/hide_pattern_dialog.h"

namespace quorin::ui {

struct UiState;

// Opens the dialog for the folder holding `target`, its field holding
// "*.<extension>" (selected) when the target has one; nothing opens for a
// target without a parent folder.
bool open_hide_pattern_dialog(UiState& ui, text::FontContext& fonts, std::string_view target);

// Shapes every text of the dialog again in the current language and font,
// and lays its field out anew.
void reshape_hide_pattern_dialog(HidePatternDialog& dialog, text::FontContext& fonts);

// Rebuilds the status line: empty for an empty pattern, why a pattern
// holding "|" or ";" cannot be stored, else how many items here match.
void hide_pattern_status(HidePatternDialog& dialog, text::FontContext& fonts);

// Once a frame while open: counts the focused tab's items in the folder
// whose names match a pattern typed since the last count.
void hide_pattern_live_count(UiState& ui, text::FontContext& fonts);

// Hide: adds the rule for the folder (and, by the scope, its subfolders)
// and closes the dialog; nothing for an invalid pattern or no folder.
bool apply_hide_pattern(UiState& ui, const ui::TabContext& ctx);

// False when the dialog was not open.
bool close_hide_pattern_dialog(HidePatternDialog& dialog);

}  // namespace quorin::ui
