/*
 * Opens and commits the palette's text field for the folder in which new tabs start. Opening fills
 * the field and puts it in the palette state; committing checks the text, stores it as a setting
 * and closes the field.
 */
#include <filesystem>
#include <system_error>

#include "fs/locations/location.h"
#include "fs/locations/typed_path.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_signals.h"
#include "store/settings/text_settings.h"
#include "ui/palette/apply_setting.h"
#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// Returns a view into the argument's text, so the source must outlive it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void open_new_tab_folder_field(UiState& ui, text::FontContext& fonts) {
  text::TextField field = text::new_text_field(fonts);
  std::string start = store::custom_new_tab_dir();
  // Without a stored folder the field offers the focused tab's location, but not the start page.
  if (start.empty()) {
    const fs::FileTab& tab = active_tab(focused_pane(ui));
    if (!tab.location.empty() && !fs::is_welcome_location(tab.location)) start = tab.location;
  }
  if (!start.empty()) text::insert_text(field, start, fonts);
  palette_of(ui).folder_field = std::move(field);
}

// False only when no field is open; a refused folder also returns true. keep_open matters only
// then: it leaves the field for correction.
bool commit_new_tab_folder_field(UiState& ui, bool keep_open, text::FontContext&) {
  PaletteState& state = palette_of(ui);
  if (!state.folder_field) return false;
  const std::string typed(trimmed(state.folder_field->text));
  if (!typed.empty()) {
    const std::filesystem::path folder = fs::expand_tilde(typed, "/");
    std::error_code ec;
    // With the error code a failed lookup does not throw and counts as no folder.
    if (!std::filesystem::is_directory(folder, ec)) {
      push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_ntd_invalid)));
      if (!keep_open) state.folder_field.reset();
      return true;
    }
  }
  // Stores the trimmed text with its tilde unexpanded; an empty text skips the check and is stored
  // as empty.
  if (store::set_new_tab_custom_dir(typed)) store::mark_settings_changed();
  state.folder_field.reset();
  return true;
}

}  // namespace quorin::ui
