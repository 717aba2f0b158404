#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/appearance_sliders.h"
#include "ui/views/panes/tab_context.h"
#include "ui/overlays/palette/pages/page_input.h"

namespace quorin::ui {

struct UiState;
struct PaletteClick;
struct PaletteServices;

// The Appearance page's opener: the page opens with the row the settings
// search asked for selected (row 0 otherwise), the query emptied.
void register_appearance_page_opener();

// The line height the rows of the window are laid out with.
float appearance_line_height();

// After a look setting changed: a change of the font size, spacing or
// weight re-shapes every text of the window by the ratio of the new to the
// old line height (the other windows follow), the settings are written,
// and the page's value labels follow.
void finish_appearance_change(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float line_before,
                              bool reshape);
// After the look values were put back (a reset's Undo): the family is
// applied again and every text re-shaped.
void look_values_restored(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float line_before);
// Stores a slider's value and finishes the change; false when the setting
// already held it.
bool apply_appearance_slider(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                             const AppearanceChange& change);
// Stores the family chosen in the font list; a new family is applied to the
// fonts and every text re-shaped.
void set_font_family_from_list(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                               const std::string& family);
// Every look setting back to its default, recorded as a page reset that
// Undo can give back.
void reset_appearance_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs);

// Up and Down on the page move the selected row (the font list's
// selection while it is open), wrapping round.
void move_appearance_selection(UiState& ui, std::int64_t n);

// A press on an element of the page; false when the element is not the
// page's.
bool appearance_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services);
// The pointer moved while a slider is held; true when the shown value moved.
bool drag_appearance_slider(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float px,
                            std::uint32_t window_width, std::uint32_t window_height);
// Ends a slider drag; true when one was held.
bool end_appearance_drag(UiState& ui);
// The wheel over a slider row steps it; true when the pointer was over one.
bool appearance_wheel(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float x, float y, int direction,
                      std::uint32_t window_width, std::uint32_t window_height);
// The page's keys: Up/Down, Left/Right on a slider row, Enter, Escape; with
// the font list open, other keys type into the query (its filter).
PageKey appearance_page_key(UiState& ui, const platform::KeyInput& key, text::FontContext& fonts,
                            const TabContext& tabs);

}  // namespace quorin::ui
