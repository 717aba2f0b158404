/*
 * Asks for a locked PDF's password in the dialog that archives use, with d.pdf naming the
 * document. Asking opens the dialog, submitting stores the password and sets d.verifying, and
 * following the results closes the dialog or turns it to its error state. The steps share
 * ui.preview.pdf_passwords, keyed by the hash of the path.
 */
#include "ui/window/actions/pdf_password_actions.h"

#include <algorithm>
#include <variant>

#include "fs/locations/path_hash.h"
#include "preview/requests/file_kinds.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/views/panes/pane.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {
namespace {

// Null both when the PDF has no entry and when its entry holds a password instead of the locked
// state.
const preview::PdfLocked* locked_state(const UiState& ui, std::string_view pdf) {
  const auto it = ui.preview.pdf_passwords.find(fs::path_hash(pdf));
  return it == ui.preview.pdf_passwords.end() ? nullptr : std::get_if<preview::PdfLocked>(&it->second);
}

}  // namespace

std::optional<std::string> locked_pdf_to_ask(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const std::optional<std::string>& cursor = active_tab(pane).cursor;
  if (!cursor || !preview::is_pdf_file(*cursor) || locked_state(ui, *cursor) == nullptr) return std::nullopt;
  return *cursor;
}

bool ask_locked_pdf_password(UiState& ui, text::FontContext& fonts) {
  std::optional<std::string> pdf = locked_pdf_to_ask(ui);
  if (!pdf) return false;
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  close_archive_password_dialog(d);
  d.pdf = std::move(pdf);
  open_archive_password_dialog(ui, fonts);
  // The entry is looked up again because the locked state also says whether an earlier password
  // failed.
  const preview::PdfLocked* locked = locked_state(ui, *d.pdf);
  d.wrong = locked != nullptr && locked->wrong_password;
  return true;
}

bool submit_pdf_password(UiState& ui) {
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  if (!d.pdf || d.password.text.empty()) return false;
  // The password replaces the locked entry, so locked_state gives null until a locked state is put
  // back. follow_pdf_password_results relies on this to tell a refusal from a wait.
  ui.preview.pdf_passwords[fs::path_hash(*d.pdf)] = preview::PdfPassword{d.password.text};
  d.verifying = true;
  return true;
}

bool follow_pdf_password_results(UiState& ui, const std::vector<std::string>& unlocked) {
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  if (!d.open || !d.pdf || !d.verifying) return false;
  if (std::ranges::find(unlocked, *d.pdf) != unlocked.end()) {
    close_archive_password_dialog(d);
    return true;
  }
  const preview::PdfLocked* locked = locked_state(ui, *d.pdf);
  // Neither unlocked nor locked again means that no answer has come, so the dialog goes on
  // verifying.
  if (locked == nullptr) return false;
  d.verifying = false;
  d.wrong = true;
  text::select_all_text(d.password);
  return true;
}

}  // namespace quorin::ui
