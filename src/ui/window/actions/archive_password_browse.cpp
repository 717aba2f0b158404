#include "ui/window/actions/archive_password_browse.h"

#include "fs/archives/archive_browsable.h"
#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"
#include "ops/archivers/check_archive_password.h"
#include "preview/requests/image_records.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// Something else holds the window: the prompt waits until it lets go.
bool window_held(const UiState& ui) {
  const PaletteState* palette = find_palette(ui.palette_state);
  return ui.archive_password_dialog.open || ui.paste_conflict_dialog.open || ui.hide_pattern_dialog.open ||
         ui.layout_template_dialog.open ||
         ui.confirm_dialog.open || ui.small_menus.drop_confirm.open || ui.small_menus.text_area.open ||
         ui.picker.has_value() || ui.context_menu.open || (palette != nullptr && palette->shown) ||
         capture_active(ui.pointer.capture);
}

}  // namespace

std::optional<BrowsePassword> browse_password_wanted(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // Checked only while the tab shows nothing, so a listed tab costs nothing.
  if (!tab.entries.empty() || tab.loading) return std::nullopt;
  std::optional<std::string> archive = fs::archive_waiting_for_password(tab.location);
  // An archive inside an archive whose names are encrypted cannot be read
  // even with its password (only a file on disk can be handed to the
  // external archiver), so there is nothing to ask.
  if (!archive || fs::is_archive_location(*archive)) return std::nullopt;
  return BrowsePassword{
      .archive = std::move(*archive), .pane_id = pane.id, .load_generation = tab.load_generation, .location = tab.location};
}

bool ask_browsed_archive_password(UiState& ui, text::FontContext& fonts, bool again) {
  if (window_held(ui)) return false;
  std::optional<BrowsePassword> wanted = browse_password_wanted(ui);
  if (!wanted) return false;
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  if (!again && d.declined == wanted) return false;
  close_archive_password_dialog(d);
  d.browse = std::move(wanted);
  open_archive_password_dialog(ui, fonts);
  // A password tried on the archive before (here or for an extraction) failed.
  d.wrong = fs::archive_needs_password(d.browse->archive);
  return true;
}

bool submit_browse_password(UiState& ui) {
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  if (!d.browse || d.password.text.empty()) return false;
  if (!ops::check_archive_password(d.browse->archive, d.password.text)) {
    d.wrong = true;
    text::select_all_text(d.password);
    return true;
  }
  close_archive_password_dialog(d);
  d.declined.reset();
  // Members that failed for want of the password can be read now.
  preview::forget_preview_failures(ui.preview);
  if (ui.wake && *ui.wake) (*ui.wake)();
  return true;
}

}  // namespace quorin::ui
