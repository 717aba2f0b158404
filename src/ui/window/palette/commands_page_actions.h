#pragma once

#include "text/font_context.h"
#include "ui/overlays/commands/command_editor_rows.h"
#include "ui/window/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The Custom Commands page's operations on the window. Each first checks
// that the page is open and that the row still is what it was.

// The sample the editor's preview and test run use: the focused tab's
// selection, else the first item of its folder, else the made-up sample.
CommandSample focused_command_sample(const UiState& ui);
// Opens the page on its list with an empty filter.
void open_commands_page(UiState& ui, text::FontContext& fonts);
// Stores the text typed for a row (a submenu's name or a field of the edited
// command). True when an edit was open, also when it was refused: then the
// toast "A name is required" shows and the edit stays open.
bool commit_commands_field_edit(UiState& ui, PaletteServices& services);
// Takes the page out of the palette; true when it was open.
bool close_commands_page(UiState& ui);

// Registers the page's opener, hooks, painter and input handlers.
void register_commands_page();

}  // namespace quorin::ui
