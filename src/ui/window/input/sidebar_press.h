#pragma once

#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::ui {

struct UiState;

// A click on the sidebar turned into its action: the keyboard focus moves
// to what was clicked, an open inline editor is committed when the click
// goes elsewhere, then the hit's action runs. True when something changed.
bool handle_sidebar_hit(UiState& ui, const ui::TabContext& ctx, const SidebarHit& hit, text::FontContext& fonts);

// A primary press at (x, y) of a window of that size: taken (with whether
// it changed something) when it lands on the sidebar, else none.
std::optional<bool> press_sidebar(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                                  float window_width, float window_height, float x, float y);

// The text input of the sidebar a primary press at (x, y) lands on: its
// search field, or the open inline input or tag editor hex field (for
// SidebarEditor); none elsewhere.
std::optional<TextFocusKind> sidebar_text_input_at(const UiState& ui, float window_width, float window_height,
                                                   float x, float y);

// A secondary press on a row of the Layouts or Tags section or on a
// bookmark folder, in the sidebar or in a pane tab showing the section:
// the row's pop-up menu opens as its "More Actions" button opens it, under
// the row. False elsewhere (other rows get the window's context menu).
bool open_sidebar_row_popup(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts, float window_width,
                            float window_height, float x, float y);

// A typed character on the open sidebar pop-up menu (tag, bookmark folder
// or layout row menu): the first entry with that accelerator runs, as a
// click on it would. False when no menu is open, a row of it is being
// dragged, or no entry has the letter.
bool run_sidebar_menu_accelerator(UiState& ui, const TabContext& ctx, text::FontContext& fonts, char32_t typed);

// Deletes the tag (kept for undo) and lists the Tags rows again.
void delete_tag_row(Sidebar& s, std::uint32_t tag, text::FontContext& fonts);

}  // namespace quorin::ui
