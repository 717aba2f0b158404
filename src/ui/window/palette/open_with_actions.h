#pragma once

#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/window/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The Open With page's operations on the window.

// Opens the page for a scope (an extension such as ".txt"; none or empty:
// all files) with the query emptied.
void open_open_with_page(UiState& ui, text::FontContext& fonts, const std::optional<std::string>& scope);
// The typed extension becomes the page's scope (".PSD", "..psd" and "psd"
// all give ".psd"); a text of dots or blanks only changes nothing. The
// query is emptied and the typing ends. False when no extension was being
// typed.
bool confirm_open_with_extension(UiState& ui, PaletteServices& services);
// Closes the picker or the extension input when one is open, else the
// page. False when the page is closed.
bool open_with_back(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, hooks, painter and input handlers.
void register_open_with_page();

}  // namespace quorin::ui
