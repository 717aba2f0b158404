#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "store/themes/theme_palette.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"
#include "ui/overlays/palette/paint/palette_paint_colors.h"
#include "ui/overlays/palette/subpage/peer_chips.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The text sizes the overlay paints with, from the UI font size and the
// spacing factor.
struct PaletteMetrics {
  float font = 14;     // UI font size
  float spacing = 1;   // spacing factor
  float icon = 14;     // f: max(round(font), 1)
  float small = 12;    // description size
  float chevron = 7;   // e: the down chevron's width
  float ui_scale = 1;  // for the dot lines
  float line() const { return font + 8 * spacing; }
  std::uint16_t font_px() const;
  std::uint16_t small_px() const;
  static PaletteMetrics current();
};

// The routines the palette and its pages paint with. Every colour passes
// through the palette's opacity (`alpha`); nothing is shaped here except
// through the shared ellipsis.
struct PalettePainter {
  gpu::DrawList& list;
  OverlayColors colors;
  PaletteMetrics metrics;
  const text::TextLayout& ellipsis;
  float alpha = 1;

  gpu::Color fade(gpu::Color color, float factor = 1) const;
  void fill(const Rect& rect, gpu::Color color, float radius, float factor = 1) const;
  void text(const text::TextLayout& layout, gpu::Color color, float x, float baseline, float factor = 1,
            bool small = false) const;
  void text_truncated(const text::TextLayout& layout, gpu::Color color, float x, float max_width, float baseline,
                      float factor = 1, bool small = false) const;

  void draw_button(const Rect& rect, const text::TextLayout& label, std::optional<gpu::Color> fill_color,
                   gpu::Color text_color) const;
  void draw_pill_button(const Rect& rect, const text::TextLayout& label, bool hovered) const;
  void draw_close_button(bool hovered, float panel_x, float panel_y, float panel_width) const;
  void draw_toggle_switch(const Rect& rect, bool hovered, float position) const;
  void draw_row_fill(const Rect& rect, std::uint8_t state_index) const;
  void draw_row_separator(const Rect& rect) const;
  void draw_title_description_row(const Rect& rect, const text::TextLayout& title,
                                  const text::TextLayout* description, float reserved_width) const;
  void draw_description(const Rect& rect, const text::TextLayout& layout, gpu::Color color) const;
  void draw_muted_description(const Rect& rect, const text::TextLayout& layout) const;
  void draw_row_note(const Rect& rect, const text::TextLayout& note) const;
  void draw_text_block(const text::TextLayout& layout, gpu::Color color, bool small, float x, float y) const;
  void draw_pill_field(const Rect& rect) const;
  void draw_magnifier(gpu::Color ring, gpu::Color hole, float cx, float cy) const;
  void draw_option_pill(const Rect& rect, const text::TextLayout& label, bool chosen, bool hovered) const;
  void draw_chip(const text::TextLayout& label, float width, bool chosen, float x, float y) const;
  // A key row's block naming the other table's binding, its right edge at
  // `right`.
  void draw_peer_chips(const PeerChips& peer, bool hovered, float right, float row_y, float row_height) const;
  // The value of a choice row and its down chevron; `span` is a left edge
  // and a minimum width the value may be cut to.
  void draw_choice_value(const text::TextLayout& value, std::optional<std::pair<float, float>> span, float row_x,
                         float row_width, float baseline) const;
  void draw_dot_line(gpu::Color color, float x0, float y0, float x1, float y1, float width) const;
  void draw_segment_row(const Rect& row, const text::TextLayout& label,
                        std::span<const text::TextLayout* const, 3> options, std::size_t chosen,
                        std::optional<std::size_t> hovered) const;
  // A row's highlight: the selected row (stronger under the pointer) with
  // the palette's flash over it, or another row under the pointer.
  void draw_row_highlight(const Rect& row, bool selected, bool hovered, float flash) const;
  // A small button inside a row ("Default", "Unbind").
  void draw_small_row_button(const Rect& rect, const text::TextLayout& label, bool hovered) const;
  // A sub-page's header: its Back button (when it has one), title,
  // separator and close button.
  void draw_subpage_header(const Rect& panel, const std::optional<Rect>& back, const text::TextLayout& back_label,
                           const text::TextLayout& title, bool back_hovered, bool close_hovered) const;
  // A hint or warning line above a page's rows; the n-th note sits 26 px
  // below the one before.
  void draw_page_note(const Rect& panel, float content_top, std::size_t n, const text::TextLayout& note,
                      gpu::Color color) const;
  // A scrollbar's track and thumb moved down by `offset`.
  void draw_scrollbar(const PaletteScrollbar& bar, float offset, bool dragged) const;
  // A text field at x, width, centred on y: the query field (and a page's
  // filter) in the control text with the selection fill.
  void draw_field(const text::TextField& field, gpu::Color text_color, gpu::Color selection,
                  const text::TextLayout* placeholder, float x, float width, float centre_y, bool focused) const;
  void draw_query_field(const text::TextField& field, const text::TextLayout* placeholder, float x, float width,
                        float centre_y, bool focused) const;
};

// Three or five buttons of a segmented row, right-aligned in it.
std::array<Rect, 3> segment_rects_3(const Rect& row, std::span<const text::TextLayout* const, 3> labels);
std::array<Rect, 5> segment_rects_5(const Rect& row, std::span<const text::TextLayout* const, 5> labels);

// What painting the palette needs beside its state.
struct PalettePaintContext {
  const store::ThemePalette& palette;
  const gpu::WindowIcons* icons = nullptr;  // path mode's item icons
  const text::TextLayout& ellipsis;
  PaletteMetrics metrics = PaletteMetrics::current();
  bool query_focused = true;
};

// The palette overlay of one window, once per frame, into the overlay layer:
// the dimmed backdrop, the panel sliding into place and one view inside it.
// Nothing while the palette is closed and settled. Changes no state.
void draw_palette(const PaletteState& state, gpu::DrawList& list, std::uint32_t window_width,
                  std::uint32_t window_height, const PalettePaintContext& context);

// Before painting, once a frame: the value texts follow the settings, the
// update notice the update check, and every switch of the list eases
// towards its setting. True while a switch still moves.
bool prepare_palette_paint(PaletteState& state, text::FontContext& fonts, float frame_time);

// Whether the UI Scale row's "−" and "+" are enabled at a stored scale:
// not at the first and the last of the preset scales nearest to it.
std::pair<bool, bool> ui_scale_buttons_enabled(float stored_scale);

// The key of a settings row's switch among the palette's fades.
std::uint64_t palette_switch_key(SettingsKey key);

// The open choice pop-up of a settings row over the palette, sliding and
// fading with it; nothing while none is open.
void draw_palette_choice_popup(const PaletteState& state, gpu::DrawList& list, std::uint32_t window_width,
                               std::uint32_t window_height, std::uint16_t pixel_size);

}  // namespace quorin::ui
