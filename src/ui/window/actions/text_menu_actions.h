#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/views/preview/cached_preview_content.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A secondary press on a preview's text or cells (a preview tab's or a
// docked panel's): on the text the menu opens with "Copy", "Select All"
// and "Word Wrap", noting whether text is selected; on a cell outside the
// cell selection that cell becomes the selection first, then the menu
// opens with "Copy Cell Contents". False (nothing opens) anywhere else.
bool open_preview_text_menu(UiState& ui, text::FontContext& fonts, const PaneLayout& layout, std::uint32_t pane_id,
                            float x, float y);

// A primary press while the menu is open; it takes every press. Outside it
// closes; on a row that acts the row runs and the menu closes: "Copy" and
// "Copy Cell Contents" leave the selection for the clipboard, "Select All"
// selects the preview's whole text and "Word Wrap" turns wrapping over.
bool text_menu_press(UiState& ui, float window_width, float window_height, float x, float y);

void close_text_menu(TextMenu& menu);

// What copying reads of the window's previews: the text or sheet each tab
// shows now; with `cell_bar_text`, the text marked in a sheet's cell bar
// is copied in place of its cells.
CachedPreviewContent text_menu_content(const UiState& ui, bool cell_bar_text = false);

}  // namespace quorin::ui
