#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"

namespace quorin::ui {

struct UiState;

// The focused tab when it shows nothing because it browses into an archive
// that waits for a password (no password known, the listing refused).
std::optional<BrowsePassword> browse_password_wanted(const UiState& ui);

// Opens the password dialog for the archive the focused tab browses into
// when it waits for a password and nothing else holds the window modally.
// A prompt the user closed for the same tab listing is not asked again
// unless `again` (the user asked for it). True when the dialog opened.
bool ask_browsed_archive_password(UiState& ui, text::FontContext& fonts, bool again = false);

// Enter or the primary button while the dialog asks for a browsed archive:
// a password that opens the archive closes the dialog and wakes every
// window, which then lists its tabs inside the archive again; a wrong one
// keeps the dialog open with the error line and the whole text selected.
// An empty field does nothing. True when something changed.
bool submit_browse_password(UiState& ui);

}  // namespace quorin::ui
