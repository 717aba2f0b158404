#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/overlays/palette/catalogue/settings_action.h"

namespace quorin::ui {

struct UiState;

// What applying a setting needs besides the window: the fonts to shape
// with, the tab services, the desktop's opener and the two web addresses
// (none is built in: while unset, their rows open nothing).
struct PaletteServices {
  text::FontContext& fonts;
  const ui::TabContext& tabs;
  std::function<std::expected<void, std::string>(const std::string&)> open_default_app;
  std::optional<std::string> feedback_address;
  std::optional<std::string> documentation_address;
};
PaletteServices default_palette_services(text::FontContext& fonts, const ui::TabContext& tabs);

// The activation key: applies the highlighted option of an open choice
// pop-up (its first when none is), else resolves and applies the selected row (alt: open a path in a
// new tab).
void activate_palette_selection(UiState& ui, PaletteServices& services, bool alt);
// Carries out one activation.
void apply_setting(UiState& ui, const SettingsAction& action, PaletteServices& services, bool alt);
// Stores the value of a choice pop-up position and closes the pop-up.
void apply_choice(UiState& ui, std::uint8_t kind, std::size_t position, PaletteServices& services);

// Toggles. Each flips its setting and gives the change notice.
void toggle_folder_size_option(UiState& ui, std::uint32_t index, PaletteServices& services);
void set_visibility_mode(std::uint8_t mode, UiState& ui, PaletteServices& services);
void settings_changed_refresh(UiState& ui, PaletteServices& services);
void clear_recent_history(UiState& ui);

// UI scale, 0.5-3.0, remembered per display.
void set_ui_scale(UiState& ui, text::FontContext& fonts, float scale);
void step_ui_scale(UiState& ui, int direction, bool fine, text::FontContext& fonts);
// Removes the current display's own scale and goes back to its default.
void reset_display_scale(UiState& ui, text::FontContext& fonts);

// The "Specific Folder" row's folder field.
void open_new_tab_folder_field(UiState& ui, text::FontContext& fonts);
// Saves the field's folder when it exists (an empty text clears the
// setting); a missing folder gives an error toast and stores nothing.
// False when no field was open.
bool commit_new_tab_folder_field(UiState& ui, bool keep_open, text::FontContext& fonts);
// Where the row's folder button opens the folder picker: the stored folder
// when it exists, else the focused tab's folder when it is a real one on
// disk (not the start page, not inside an archive), else none.
std::optional<std::string> new_tab_picker_start(const UiState& ui);
// The row's folder button: the folder picker for the new-tab folder.
void open_new_tab_folder_picker(UiState& ui, PaletteServices& services);

// Removes tag references to paths that no longer exist; the count removed.
std::size_t clean_up_stale_tags();

// The file-index re-probe row: starts a probe unless one runs.
bool reprobe_index(UiState& ui);

}  // namespace quorin::ui
