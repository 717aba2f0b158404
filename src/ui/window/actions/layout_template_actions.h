#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/dialogs/layout_template_dialog.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/double_click.h"

namespace quorin::ui {

struct UiState;

// Per pane in tree order, its active tab's folder; none where the tab
// shows a tag, an archive, a device, a preview or a sidebar section.
std::vector<TemplateFolder> pane_folders_for_template(const PaneNode& root);

// Opens the dialog on the shape nearest the window's pane count (one, two,
// three, else the grid) with the panes' folders in the slots; the menus
// and the hover marks give way to it.
void open_layout_template_dialog(UiState& ui, text::FontContext& fonts);

// Opens the folder picker on the slot's folder to choose another.
void pick_template_pane_folder(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, std::size_t slot);
// The folder the picker chose for the slot it was opened for; false when
// no slot was waiting.
bool take_template_picked_folder(UiState& ui, text::FontContext& fonts, const std::string& path);

// Makes the dialog's layout, saves it and shows it in the window; nothing
// while the dialog is closed.
void create_layout_from_template(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx);

// A press at (x, y) while the dialog is open: a tile selects its shape (a
// second press within the double-click interval creates), a preview pane
// is selected and its folder picked, the pills and buttons do theirs, a
// press outside closes. False while the dialog is closed.
bool layout_template_press(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                           const PressTiming& timing, float window_width, float window_height, float x, float y);

// The dialog's keys; it takes every key while open.
void layout_template_key(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                         const platform::KeyInput& key, std::uint32_t modifiers);

}  // namespace quorin::ui
