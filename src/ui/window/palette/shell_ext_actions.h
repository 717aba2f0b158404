#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/font_context.h"
#include "ui/overlays/palette/shell_ext_page.h"

namespace quorin::ui {

struct UiState;

// The shell extensions page's operations on the window. This build finds
// no entries of other programs, so the openers and "Rescan" hand the page
// an empty list; the modes work on any list given.

// Empties the filter and opens the page with the entries given.
void open_shell_ext_page(UiState& ui, text::FontContext& fonts, std::vector<ShellExtFound> found = {});
// Takes the page out of the palette (the filter emptied); true when it was open.
bool close_shell_ext_page(UiState& ui);
// Moves the open mode list's highlight by n over its four modes; false
// when no list is open.
bool move_shell_ext_mode_highlight(UiState& ui, std::int64_t n);
// Stores the mode at a list position for the entry the list was open on
// (under shellext.ini's lock; the file is owed only when the mode
// changed), then empties the system menu cache and rebuilds the page. The
// list closes in every case.
void apply_shell_ext_mode(UiState& ui, text::FontContext& fonts, std::size_t position);

// Registers the page's opener, hooks and input handlers.
void register_shell_ext_page();

}  // namespace quorin::ui
