#pragma once

#include <cstdint>
#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/overlays/bookmarks/bookmarks_popup.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// Opens the bookmark form for the path (the pane's bookmark button and the
// folder menu's "Bookmark this folder" / "Edit this bookmark"): the context
// menu closes and the hover is cleared first. False when it did not open.
bool open_window_bookmark_form(UiState& ui, text::FontContext& fonts, std::string_view path, const Rect& anchor);

// A pane's bookmark button, clicked with the secondary button: the pane's
// bookmarks popup closes when it is open for that pane, else it opens for
// the pane, dropping from the button (the context menu closes, the form's
// new-folder field ends and the hover clears first).
void toggle_pane_bookmarks_popup(UiState& ui, text::FontContext& fonts, std::uint32_t pane_id, const Rect& button);

// Carries out what a press on the bookmarks popup asked for: opening a
// bookmark in the popup's pane, removing one (remembered for undo), or
// closing the popup.
void run_bookmarks_popup_action(UiState& ui, const ui::TabContext& ctx, const BookmarksPopupAction& action);

// Once a frame: shapes the fixed texts of the form and the popup when they
// are not yet, rebuilds the popup when the store or its search changed, and
// moves a folder's opening or shutting on. True while something moves.
bool prepare_bookmark_overlays(UiState& ui, text::FontContext& fonts, float dt);

}  // namespace quorin::ui
