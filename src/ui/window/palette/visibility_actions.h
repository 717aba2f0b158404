#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/window/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The Visibility page's operations on the window: opening it, its
// controls, the pattern edit and the folder picker's answer. Each first
// checks that the page is open and that the row still is what it was.

// Opens the page on an empty filter; with a pane's rule mask, the rules it
// names are marked and scrolled to.
void open_visibility_page(UiState& ui, text::FontContext& fonts, std::optional<std::uint64_t> pane_rule_mask = {});
// Stores the pattern being typed. True when an edit was open, also when its
// text was refused (then a toast says why and the edit stays open).
bool commit_visibility_edit(UiState& ui, PaletteServices& services);
// Ends the edit and empties the query field; true when one was open.
bool leave_visibility_edit(UiState& ui);
// Takes the page out of the palette; true when it was open.
bool close_visibility_page(UiState& ui);
// The folder picker chose a folder for the rule row waiting for one: it
// becomes the rule's folder ("Only in" stays, else "and its subfolders").
// True when a rule was waiting.
bool set_visibility_rule_folder(UiState& ui, PaletteServices& services, const std::string& folder);

// Registers the page's opener, hooks and input handlers.
void register_visibility_page();

}  // namespace quorin::ui
