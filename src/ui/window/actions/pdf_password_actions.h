#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// The PDF the focused tab's cursor item is when its pages wait for a
// password: its decode came back locked and no password is being tried.
std::optional<std::string> locked_pdf_to_ask(const UiState& ui);

// Opens the password dialog for the locked PDF under the cursor; false when
// there is none. The error line shows when the password tried last failed.
bool ask_locked_pdf_password(UiState& ui, text::FontContext& fonts);

// Enter or Open in the dialog while it asks for a PDF: the typed password
// becomes the PDF's password for this window (in memory only), which lets
// its pages decode again, and the dialog says it is verifying until the
// next result for the document arrives. An empty field does nothing. True
// when something changed.
bool submit_pdf_password(UiState& ui);

// After the window took its preview results: a result for the PDF being
// verified that is not locked closes the dialog; a locked one turns the
// dialog to its error state with the whole text selected. `unlocked` are
// the paths of the results that were not locked. True when the dialog
// changed.
bool follow_pdf_password_results(UiState& ui, const std::vector<std::string>& unlocked);

}  // namespace quorin::ui
