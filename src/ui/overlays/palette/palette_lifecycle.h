#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "text/font_context.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

inline constexpr std::uint8_t kNoSettingId = 255;

// Opens the settings view on its first section: builds the command entries
// on the first opening, leaves path mode, drops every sub-page and empties
// both fields.
void open_palette(PaletteState& state, text::FontContext& fonts);
// Shows the section of the first row with this id, that row selected and
// flashing; with 255 or an id no row has, the first section with its first
// selectable row. Starts the file-index probe unless one runs.
void open_palette_at_entry(PaletteState& state, std::uint8_t id, text::FontContext& fonts);
// Hides the overlay; sub-pages stay until the closing animation ends.
void close_palette(PaletteState& state);
// Drops every sub-page, the folder field without saving it and the scheme
// editor's drop-down.
void close_sub_pages(PaletteState& state);
// A settings page opened in place of any other, on an empty query and
// filter line (the main list filtered again for the empty query).
template <class P>
P& show_fresh_page(PaletteState& state, P page) {
  close_sub_pages(state);
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  filter_palette(state);
  return state.show(std::move(page));
}
// Closes the open page when it is a `P`, emptying the query and the filter
// line; false when it was not open.
template <class P>
bool close_page_with_fields(PaletteState& state) {
  if (!state.is_open<P>()) return false;
  state.close<P>();
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  return true;
}
// The TogglePalette action: closes an open palette (unless the terms page
// waits for an answer), else opens it.
void toggle_palette(PaletteState& state, text::FontContext& fonts);

// After a setting that shows or hides catalogue rows changed.
void rebuild_settings_entries(PaletteState& state, text::FontContext& fonts);
// After a change of UI font, spacing, scale or language: every text of the
// palette is shaped again; section, query, selection and pages stay.
void relayout_palette(PaletteState& state, text::FontContext& fonts);
std::vector<PaletteCategory> build_categories(text::FontContext& fonts, const std::vector<PaletteEntry>& entries);
// Shapes the fixed texts and builds the entries and categories: what a new
// window does with the rest of its texts.
void shape_palette_texts(PaletteState& state, text::FontContext& fonts);
// The settings view's natural content height: the height dialogs ask of the
// modal frame when they open, so they match the palette. Builds the
// window's settings entries first when nothing has built them yet.
float settings_view_content_height(PaletteSlot& slot, text::FontContext& fonts);

// One frame of the palette: the open spring, the flash, dropping sub-pages
// and path mode once closed and settled, re-wrapping descriptions to the
// row width, following the current section in the rail, noting the window
// size and the list's height. True while something still moves.
struct PaletteFrame {
  float dt = 0;
  float window_width = 0;   // logical
  float window_height = 0;  // logical
};
bool step_palette_frame(PaletteState& state, text::FontContext& fonts, const PaletteFrame& frame);

// The panel's width and the list's room for a window (the panel's height
// follows the settings view's natural height).
float palette_panel_width(float window_width);
float palette_panel_height(const PaletteState& state, float window_width, float window_height);

// What starts the file-index availability probe; true when one was started
// (false while one still runs). The process's probe unless replaced.
using IndexProbeStarter = std::function<bool()>;
void set_index_probe_starter(IndexProbeStarter starter);
bool start_index_probe();

}  // namespace quorin::ui
