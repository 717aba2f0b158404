#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ops/extract/extract_target.h"
#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

inline constexpr std::uint8_t kNoDialogHover = 255;

// The texts of the password dialog, shaped when it opens.
struct ArchivePasswordTexts {
  text::TextLayout title;        // "Enter Password"
  text::TextLayout prompt;       // "This archive is encrypted — enter password"
  text::TextLayout wrong;        // "Wrong password — try again"
  text::TextLayout verifying;    // "Verifying…"
  text::TextLayout note;         // "The password is kept for this run only and never saved"
  text::TextLayout placeholder;  // "Type password, then Enter"
  text::TextLayout ok;           // "Extract" ("Open" to browse the archive)
  text::TextLayout cancel;       // "Cancel"
  text::TextLayout ellipsis;
  text::TextLayout archive_name;  // the archive's file name, or its whole path without one
};

// An empty password field, shaped at its first edit.
inline text::TextField secret_field() {
  text::TextField field;
  field.secret = true;
  return field;
}

// The extraction that waits behind the dialog.
struct PendingExtraction {
  std::string archive;
  ops::ExtractTarget target;
};

// A tab that browses into an archive it cannot list without a password: the
// archive, and the tab's pane, listing generation and location, so that a
// refused prompt is not asked again until the tab lists a place anew.
struct BrowsePassword {
  std::string archive;
  std::uint32_t pane_id = 0;
  std::uint64_t load_generation = 0;
  std::string location;
  bool operator==(const BrowsePassword&) const = default;
};

// The dialog that asks for an encrypted archive's password before an
// extraction starts or before a tab can browse into it.
struct ArchivePasswordDialog {
  bool open = false;
  // A secret field: shown as bullets, never copied, composed or logged,
  // and wiped when the prompt closes.
  text::TextField password = secret_field();
  std::optional<ArchivePasswordTexts> texts;
  float appear = 0, appear_velocity = 0;
  float content_height = 0;  // asked of the modal frame, fixed when it opens
  bool wrong = false;        // the last password did not open the archive
  std::uint8_t hovered = kNoDialogHover;  // 0 Extract, 1 Cancel
  std::optional<PendingExtraction> pending;
  // A typed password is being tried.
  bool verifying = false;
  // Asking so that a tab can browse into the archive; the last such prompt
  // that was closed without a password.
  std::optional<BrowsePassword> browse;
  std::optional<BrowsePassword> declined;
};

// Closes the prompt and drops the waiting extraction or browsing tab
// (which is remembered as declined): the typed password is zeroed in memory
// before the dialog lets go of it.
void close_archive_password_dialog(ArchivePasswordDialog& dialog);

// The field 56 px under the body's top, the full body width, 30 px high.
Rect archive_password_field_rect(const ArchivePasswordDialog& dialog, float window_width, float window_height);
// Extract (primary) and Cancel to its left.
Rect archive_password_ok_rect(const ArchivePasswordDialog& dialog, float window_width, float window_height);
Rect archive_password_cancel_rect(const ArchivePasswordDialog& dialog, float window_width, float window_height);

// What the point is over: 0 Extract, 1 Cancel, 2 the field, 3 elsewhere in
// the dialog, 4 outside it (always 4 while the dialog is closed).
std::uint8_t archive_password_dialog_hit(const ArchivePasswordDialog& dialog, float window_width, float window_height,
                                         float x, float y);

// Shapes the dialog's texts again (language or font changes).
void archive_password_dialog_reshape(ArchivePasswordDialog& dialog, text::FontContext& fonts);

}  // namespace quorin::ui
