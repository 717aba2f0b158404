#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// Tries a password on an archive; true when it opens it (the answer is
// recorded in the program's password stores).
using ArchivePasswordCheck = std::function<bool(std::string_view archive, const std::string& password)>;

// Enter in the preview's password box. An archive: the field is emptied
// and the typed password tried on the archive; when it opens it the
// focused pane lists again and the failed previews are forgotten, so the
// entry decodes with the password (a refusal shows on the next frame). A
// PDF: the password goes to the window's table under the document's path
// hash, which lets its pages decode again, and the box says it is
// verifying until the next result for the document. An empty field does
// nothing. True when something changed. No copy of the password is left
// behind.
bool submit_preview_password(UiState& ui, text::FontContext& fonts, const ui::TabContext& tabs,
                             const ArchivePasswordCheck& check);

// After the window took its preview results: the PDF being verified whose
// pages came back unlocked ends its check, and the box closes on the next
// frame. True when the box changed.
bool end_preview_password_check(UiState& ui, std::string_view unlocked_path);

}  // namespace quorin::ui
