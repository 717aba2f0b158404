#pragma once

#include "ui/views/file_view/tab_context.h"
#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/window/actions/folder_picker_actions.h"

namespace quorin::ui {

// The path the picker's confirm would use now, from its view's cursor
// entry or folder.
std::optional<std::string> folder_picker_current_choice(const UiState& ui);

// A press while the picker is open: Cancel and a press outside close it,
// the confirm button confirms, a section header or a bookmark folder folds,
// a place enters its folder, the rail's edge starts its resize drag. False
// for a press on the folder view, which the pane handles.
bool folder_picker_press(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, float window_width,
                         float window_height, float x, float y, const FolderPickerServices& services);

// The hover follows the pointer; true when it changed.
bool folder_picker_hover(UiState& ui, float window_width, float window_height, float x, float y);

// Escape closes the picker and Enter confirms it; other keys go on to its
// folder view. True when the key was taken.
bool folder_picker_key(UiState& ui, text::FontContext& fonts, const platform::KeyInput& key,
                       const FolderPickerServices& services);

}  // namespace quorin::ui
