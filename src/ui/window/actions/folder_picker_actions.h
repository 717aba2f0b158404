#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/overlays/picker/folder_picker.h"
#include "ui/window/state/folder_picker_services.h"

namespace quorin::ui {

struct UiState;

// Opens the picker on `start` when that is a folder, else on This PC; the
// context menu, a pending drop and the hover marks give way to it.
void open_folder_picker(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                        FolderPickerPurpose purpose, std::optional<std::string> start);
// The picker's pane enters the folder; nothing without a picker pane.
void folder_picker_enter(UiState& ui, const ui::TabContext& ctx, std::string_view path);
// Closes the picker and hands the focus back; nothing when it is closed.
void close_folder_picker(UiState& ui);

// Closes the picker, then carries out its purpose with the chosen path
// (with none, nothing more happens).
void folder_picker_confirm(UiState& ui, text::FontContext& fonts, std::optional<std::string> chosen,
                           const FolderPickerServices& services);

}  // namespace quorin::ui
