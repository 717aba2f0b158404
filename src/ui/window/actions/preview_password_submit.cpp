/*
 * Applies the password typed into the preview's prompt. For an archive the check callback answers
 * at once, and success reloads the pane and lets failed previews be tried again. For a PDF the
 * password is only stored and the prompt stays in its verifying state until
 * end_preview_password_check is called with the same path.
 */
#include "ui/window/actions/preview_password_submit.h"

#include "fs/locations/location.h"
#include "fs/locations/path_hash.h"
#include "preview/requests/image_records.h"
#include "text/editing/wiped_string.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/window_waker.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

bool submit_archive(UiState& ui, text::FontContext& fonts, const ui::TabContext& tabs,
                    const ArchivePasswordCheck& check) {
  PreviewPasswordPrompt& prompt = *ui.preview_password;
  const std::optional<fs::ArchiveParts> parts = fs::parse_archive_location(prompt.path);
  if (!parts) return false;
  std::string typed;
  // The text is copied out so that the field can be emptied before the check, whatever its
  // outcome; the copy is wiped as soon as the check returns.
  text::append_wiping(typed, prompt.field.text);
  text::clear_text_field(prompt.field);
  text::relayout_text_field(prompt.field, fonts);
  const bool opened = check(parts->archive, typed);
  text::wipe_string(typed);
  if (!opened) {
    // True is returned for a wrong password too, because the prompt has changed.
    prompt.wrong = true;
    return true;
  }
  reload_focused_pane(window_panes(ui), tabs);
  // The members that failed for want of the password can be read now.
  preview::forget_preview_failures(ui.preview);
  waker_of(ui)();
  return true;
}

}  // namespace

bool submit_preview_password(UiState& ui, text::FontContext& fonts, const ui::TabContext& tabs,
                             const ArchivePasswordCheck& check) {
  if (!ui.preview_password || ui.preview_password->field.text.empty()) return false;
  PreviewPasswordPrompt& prompt = *ui.preview_password;
  if (prompt.archive) return submit_archive(ui, fonts, tabs, check);
  preview::PdfPassword password;
  text::append_wiping(password.text, prompt.field.text);
  // Any earlier entry for this path, such as a locked state, is replaced.
  ui.preview.pdf_passwords[fs::path_hash(prompt.path)] = std::move(password);
  prompt.verifying = true;
  return true;
}

bool end_preview_password_check(UiState& ui, std::string_view unlocked_path) {
  // The path is compared so that a result for another document does not end this check.
  if (!ui.preview_password || !ui.preview_password->verifying || ui.preview_password->path != unlocked_path) {
    return false;
  }
  ui.preview_password->verifying = false;
  return true;
}

}  // namespace quorin::ui
