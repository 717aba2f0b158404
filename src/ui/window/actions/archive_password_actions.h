#pragma once

#include <string>

#include "ops/extract/extract_target.h"
#include "text/font_context.h"
#include "ui/overlays/dialogs/archive_password_dialog.h"

namespace quorin::ui {

struct UiState;

// What start_extract did.
enum class ExtractStart : std::uint8_t { started, asked_password };

// Starts the extraction of the archive, or, when it is encrypted and no
// password is remembered for it, opens the password dialog with the
// extraction waiting behind it. A RAR archive is listed by the external
// archiver first (on this thread).
ExtractStart start_extract(UiState& ui, text::FontContext& fonts, const std::string& archive,
                           ops::ExtractTarget target);

// Enter or Extract in the dialog: a password that opens the archive closes
// the dialog and starts the waiting extraction; a wrong one keeps the
// dialog open with the error line and the whole text selected. An empty
// field does nothing. True when something changed.
bool submit_archive_password(UiState& ui);

// Opens the dialog for what it was given to ask for (a pending extraction
// or a browsing tab): an empty field, no error, the texts shaped for it.
void open_archive_password_dialog(UiState& ui, text::FontContext& fonts);


}  // namespace quorin::ui
