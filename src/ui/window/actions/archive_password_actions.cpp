/*
 * Decides whether an extraction can start at once or has to wait for a password, and handles the
 * password dialog's submit. start_extract either spawns the job or parks the archive and target in
 * the dialog's `pending`; submit_archive_password later takes them out and spawns the same job.
 * The dialog also serves tabs browsing into an archive, and those submits are passed on to
 * submit_browse_password.
 */
#include "ui/window/actions/archive_password_actions.h"

#include <algorithm>

#include "fs/archives/archive_kind.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "ops/archivers/check_archive_password.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/list_with_7zz.h"
#include "ops/extract/extract_job.h"
#include "preview/requests/image_records.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/actions/archive_password_browse.h"
#include "ui/window/actions/window_waker.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// Dereferences the listing, so it is called only once the state is Ready.
bool lists_encrypted(const fs::SharedListing& listing) {
  return std::any_of(listing->entries.begin(), listing->entries.end(), [](const fs::ArchiveEntry& e) { return e.encrypted; });
}

// Whether the archive has to be opened with a password first.
bool password_needed(const std::string& archive) {
  if (fs::archive_password_known(archive)) return false;
  if (fs::is_rar_path(archive)) {
    const auto archiver = ops::find_archiver();
    // With no external archiver the contents cannot be examined, so no password is asked for and
    // the extraction goes ahead.
    if (!archiver) return false;
    const ops::ListOutcome listed = ops::list_with_7zz(*archiver, archive, std::nullopt);
    // A refusal over the password settles it. A successful listing still needs one when some entry
    // is encrypted, and other outcomes count as not needing one.
    if (listed.kind == ops::ListOutcome::Kind::WrongPassword) return true;
    return listed.kind == ops::ListOutcome::Kind::Listed &&
           std::any_of(listed.entries.begin(), listed.entries.end(), [](const ops::ExternalEntry& e) { return e.encrypted; });
  }
  const auto kind = fs::archive_kind(archive);
  // Other archive kinds, and paths with no known kind, are never asked about.
  if (!kind || (kind->tag != fs::ArchiveKindTag::zip_family && kind->tag != fs::ArchiveKindTag::seven_zip)) return false;
  const fs::ListingState state = fs::archive_listing(archive);
  if (state.kind == fs::ListingState::Kind::NeedsPassword) return true;
  // A state other than NeedsPassword or Ready also answers false, so the extraction starts without
  // a prompt.
  return state.kind == fs::ListingState::Kind::Ready && lists_encrypted(state.listing);
}

void spawn(const UiState& ui, PendingExtraction pending) {
  ops::spawn_extract_job(std::move(pending.target), std::move(pending.archive), waker_of(ui));
}

}  // namespace

ExtractStart start_extract(UiState& ui, text::FontContext& fonts, const std::string& archive, ops::ExtractTarget target) {
  if (!password_needed(archive)) {
    spawn(ui, PendingExtraction{archive, std::move(target)});
    return ExtractStart::started;
  }
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  // Ends whatever the dialog was asking for before the new request is stored; the other order
  // would put the new request through the close.
  close_archive_password_dialog(d);
  d.pending = PendingExtraction{archive, std::move(target)};
  open_archive_password_dialog(ui, fonts);
  return ExtractStart::asked_password;
}

// The caller stores the pending extraction or browse request first, because the texts are shaped
// for it at the end.
void open_archive_password_dialog(UiState& ui, text::FontContext& fonts) {
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  ui.hover = {};
  d.content_height = settings_view_content_height(ui.palette_state, fonts);
  text::clear_text_field(d.password);
  d.password.secret = true;
  d.hovered = kNoDialogHover;
  d.appear = 0;
  d.appear_velocity = 0;
  d.open = true;
  // Cleared on each opening, so a caller that wants the error line shown, as
  // ask_browsed_archive_password may, sets it after this returns.
  d.wrong = false;
  d.verifying = false;
  archive_password_dialog_reshape(d, fonts);
}

bool submit_archive_password(UiState& ui) {
  ArchivePasswordDialog& d = ui.archive_password_dialog;
  if (d.browse) return submit_browse_password(ui);
  const std::string typed = d.password.text;
  if (typed.empty() || !d.pending) return false;
  if (ops::check_archive_password(d.pending->archive, typed)) {
    // Moved into a local before the dialog closes, so the archive and target do not depend on what
    // closing does to the dialog.
    PendingExtraction pending = std::move(*d.pending);
    close_archive_password_dialog(d);
    // Members that failed for want of the password can be read now.
    preview::forget_preview_failures(ui.preview);
    spawn(ui, std::move(pending));
    // Tabs inside the archive list it again with the password.
    waker_of(ui)();
    return true;
  }
  // `pending` stays in place, so another password can be tried for the same extraction.
  d.wrong = true;
  text::select_all_text(d.password);
  return true;
}

}  // namespace quorin::ui
