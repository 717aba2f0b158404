/*
 * Edits the custom folder for new tabs by two routes: a text field held in the palette state, and
 * the folder picker. Opening fills the field, committing checks its text against the disk and
 * stores it, and the picker's start folder is worked out from the same stored text. That text is
 * kept as typed apart from outer blanks, so it has to be expanded again before each use on disk.
 */
#include <filesystem>
#include <system_error>

#include "fs/locations/location.h"
#include "fs/locations/typed_path.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_signals.h"
#include "store/settings/text_settings.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool is_existing_folder(const std::filesystem::path& path) {
  // The error_code overload does not throw: a missing path or a failed lookup simply counts as no
  // folder.
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// The folder a typed text names, "~" and "%VAR%" expanded.
std::filesystem::path typed_folder(std::string_view typed) { return fs::expand_tilde(trimmed(typed), "/"); }

}  // namespace

void open_new_tab_folder_field(UiState& ui, text::FontContext& fonts) {
  text::TextField field = text::new_text_field(fonts);
  std::string start = store::custom_new_tab_dir();
  // With nothing stored, the focused tab's location is offered as a starting text; it becomes the
  // setting only on commit.
  if (start.empty()) {
    const Tab& tab = active_tab(focused_pane(ui));
    if (!tab.location.empty() && !fs::is_welcome_location(tab.location)) start = tab.location;
  }
  if (!start.empty()) text::insert_text(field, start, fonts);
  palette_of(ui.palette_state).folder_field = std::move(field);
}

bool commit_new_tab_folder_field(UiState& ui, bool keep_open, text::FontContext&) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.folder_field) return false;
  const std::string typed(trimmed(state.folder_field->text));
  if (!typed.empty()) {
    if (!is_existing_folder(typed_folder(typed))) {
      push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_ntd_invalid)));
      // With keep_open the rejected text stays in the field to be corrected; otherwise it is
      // dropped and the stored setting stays as it was.
      if (!keep_open) state.folder_field.reset();
      return true;
    }
  }
  // The unexpanded text is stored, so "~/Work" stays "~/Work". An empty text skips the check above
  // and arrives here too. The change notice is given only when the setter returns true.
  if (store::set_new_tab_custom_dir(typed)) store::mark_settings_changed();
  state.folder_field.reset();
  return true;
}

std::optional<std::string> new_tab_picker_start(const UiState& ui) {
  const std::string stored = store::custom_new_tab_dir();
  if (!trimmed(stored).empty()) {
    const std::filesystem::path folder = typed_folder(stored);
    if (is_existing_folder(folder)) return folder.string();
  }
  const std::string& location = active_tab(focused_pane_ro(ui)).location;
  if (location.empty() || fs::is_welcome_location(location) || fs::is_archive_location(location) ||
      !is_existing_folder(location)) {
    return std::nullopt;
  }
  return location;
}

void open_new_tab_folder_picker(UiState& ui, PaletteServices& services) {
  open_folder_picker(ui, services.fonts, services.tabs, FolderPickerPurpose::new_tab, new_tab_picker_start(ui));
}

}  // namespace quorin::ui
