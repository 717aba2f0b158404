/*
 * Draws one spreadsheet card into a single layer of the frame, working from the same layout that
 * pointer code uses. draw_sheet_card computes that layout, wraps it with the paint request in a
 * Grid, and hands the Grid to one helper per kind of content, so they share one mapping from row
 * and column to pixels. Call order is stacking order: match and selection fills go under the cell
 * text, the outline over it, and the inspector over everything. Clips are pushed and popped in
 * pairs, and the cell area has its own clip inside the card's.
 */
#include "ui/views/preview/sheet_card_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/kit/paint/clipped_glyphs.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/text_card_geometry.h"

namespace quorin::ui {

namespace {

// Slots in the theme palette. The selection outline and the active tab use the same slot, so a
// theme cannot colour them apart.
constexpr std::size_t kOutline = 43;
constexpr std::size_t kActiveTab = 43;
constexpr std::size_t kInactiveTab = 29;
constexpr std::size_t kInspectorBorder = 31;
constexpr std::size_t kInspectorFace = 16;
// Fixed, not taken from the palette: the active tab's name keeps this colour in every theme.
constexpr gpu::Color kActiveTabText{0xFFFFFFFFu};

// Space between a cell's edge and its text. It also sets row numbers off from the cells and
// decides whether a number fits right-aligned.
constexpr float kCellInset = 6.0F;

// The frame's layout and paint request, held by reference, so a Grid must not outlive the
// draw_sheet_card call that made it.
struct Grid {
  const SheetCardLayout& l;
  const SheetCardPaint& p;
  std::uint16_t glyph_size = 0;

  const store::ThemePalette& palette() const { return *p.palette; }
  std::size_t columns() const { return l.col_widths.size(); }
  // Takes j == columns() too, because col_lefts has one extra entry: that gives the last column's
  // right edge. With cells_left 50, lefts 0, 80, 200 and scroll_x 30, column 1 starts at 100 and
  // ends at 220.
  float col_x(std::size_t j) const { return l.cells_left + l.col_lefts[j] - l.scroll_x; }
  // Both indexes become floats before the subtraction, since a row above first_row would wrap
  // around as unsigned. With cells_top 60, row_offset 5, first_row 3 and 20 px rows, row 3 starts
  // at 55, partly under the header, and row 5 at 95.
  float row_y(std::size_t r) const {
    return l.cells_top - l.row_offset + (static_cast<float>(r) - static_cast<float>(l.first_row)) * l.row_height;
  }
  float cells_bottom() const { return l.cells_top + l.visible_height; }
};

// The selection's corners may come in either order and may lie past the loaded cells, so they are
// sorted and clamped first: rows 5 to 2 become 2 to 5, four rows tall. The rectangle may reach
// outside the visible area; the caller's cell clip cuts it.
std::optional<Rect> selection_rect(const Grid& g) {
  const fs::SheetSelection& s = g.p.view.selection;
  const std::size_t rows = g.p.sheet->rows.size();
  if (!s.set || rows == 0 || g.columns() == 0) return std::nullopt;
  const std::size_t c0 = std::min(std::min(s.first_column, s.last_column), g.columns() - 1);
  const std::size_t c1 = std::min(std::max(s.first_column, s.last_column), g.columns() - 1);
  const std::size_t r0 = std::min(std::min(s.first_row, s.last_row), rows - 1);
  const std::size_t r1 = std::min(std::max(s.first_row, s.last_row), rows - 1);
  const float top = static_cast<float>(r0) * g.l.row_height + g.l.cells_top - g.l.scroll_y;
  const float bottom = static_cast<float>(r1 + 1) * g.l.row_height + g.l.cells_top - g.l.scroll_y;
  return Rect{g.col_x(c0), top, g.col_x(c1 + 1) - g.col_x(c0), bottom - top};
}

void draw_row_numbers(gpu::FrameLayers& frame, std::size_t layer, const Grid& g, float digit_width) {
  const SheetCardLayout& l = g.l;
  gpu::push_clip_rect(frame, layer, l.grid.x, l.cells_top, l.gutter_width, l.visible_height);
  for (std::size_t r = l.first_row; r < l.end_row; ++r) {
    const float y = g.row_y(r);
    if (y >= g.cells_bottom()) break;
    // The number counts from the sheet's own first used row: with first_row 4, loaded row 0 is
    // labelled 5.
    paint_digit_cells(frame.layers[layer], r + g.p.sheet->first_row + 1, *g.p.digits, digit_width,
                      g.palette()[card_colour::dim], g.glyph_size, l.cells_left - kCellInset, y + kCardBaseline * l.row_height);
  }
  gpu::pop_clip(frame, layer);
}

void draw_column_letters(gpu::FrameLayers& frame, std::size_t layer, const Grid& g) {
  const SheetCardLayout& l = g.l;
  const auto& labels = g.p.sheet->labels.columns;
  gpu::push_clip_rect(frame, layer, l.cells_left, l.grid.y, l.visible_width, l.row_height);
  for (std::size_t j = l.first_col; j < l.end_col && j < labels.size(); ++j) {
    if (labels[j] == nullptr) continue;
    const float left = g.col_x(j);
    const float w = l.col_widths[j];
    // A label wider than its column starts left of it and loses both ends: 60 px in a 40 px column
    // starts at -10 and is cut to 1..39.
    draw_clipped_glyphs(frame.layers[layer], *labels[j], g.palette()[card_colour::dim], g.glyph_size,
                        left + (w - text::text_width(*labels[j])) / 2, l.grid.y + kCardBaseline * l.row_height, left + 1,
                        left + w - 1);
  }
  gpu::pop_clip(frame, layer);
}

void draw_matches(gpu::DrawList& list, const Grid& g) {
  const SheetCardView& v = g.p.view;
  const SheetCardLayout& l = g.l;
  // The binary search relies on the matches being sorted by row. Columns follow no such order, so
  // each match in the visible rows is tested on its own.
  const auto first = std::lower_bound(v.matches.begin(), v.matches.end(), l.first_row,
                                      [](const SheetFindMatch& m, std::size_t row) { return m.row < row; });
  for (auto it = first; it != v.matches.end() && it->row < l.end_row; ++it) {
    if (it->column < l.first_col || it->column >= l.end_col) continue;
    const auto index = static_cast<std::size_t>(it - v.matches.begin());
    // An empty current_match equals no index, so every match then gets the plain colour. The 1 px
    // inset keeps neighbouring matches apart.
    fill_rect(list, g.palette()[v.current_match == index ? card_colour::current_match : card_colour::match],
         Rect{g.col_x(it->column) + 1, g.row_y(it->row) + 1, l.col_widths[it->column] - 2, l.row_height - 2}, 2);
  }
}

void draw_cells(gpu::DrawList& list, const Grid& g) {
  const SheetCardLayout& l = g.l;
  const preview::SheetPreview& sheet = *g.p.sheet;
  const gpu::Color line_colour = gpu::scale_alpha(g.palette()[card_colour::rule], 0.6F);
  for (std::size_t j = l.first_col; j < l.end_col; ++j) {
    fill_rect(list, line_colour, Rect{g.col_x(j + 1) - 1, l.cells_top, 1, l.visible_height}, 0);
  }
  // Row lines end at the last column when the sheet is narrower than the view: columns 300 px wide
  // in total, scrolled by 100, give 200 px lines in a 500 px view.
  const float line_width = std::min(l.col_lefts.back() - l.scroll_x, l.visible_width);
  const preview::SheetLabels& labels = sheet.labels;
  for (std::size_t r = l.first_row; r < l.end_row; ++r) {
    const float y = g.row_y(r);
    fill_rect(list, line_colour, Rect{l.cells_left, y + l.row_height - 1, line_width, 1}, 0);
    // Labels cover only a window of rows. With labels.first_row 100 and 50 label rows, row 120
    // uses entry 20 and row 150 has none. The first test also keeps the unsigned subtraction from
    // wrapping. The row line is already drawn, so unlabelled rows still show the grid.
    if (r < labels.first_row || r - labels.first_row >= labels.rows.size()) continue;
    const auto& shaped = labels.rows[r - labels.first_row];
    const auto& cells = sheet.rows[r];
    // A row can hold fewer cells or labels than the sheet has columns, so both sizes bound the
    // loop.
    for (std::size_t j = l.first_col; j < l.end_col && j < shaped.size() && j < cells.size(); ++j) {
      if (shaped[j] == nullptr) continue;
      const float left = g.col_x(j);
      const float w = l.col_widths[j];
      const float text_w = text::text_width(*shaped[j]);
      // In an 80 px column a 50 px number fits within 68 and starts at 24. A 70 px number starts
      // at 6 like text, so it is cut at its end and keeps its leading digits.
      const bool right_aligned = cells[j].numeric && text_w <= w - 2 * kCellInset;
      const float x = right_aligned ? left + w - kCellInset - text_w : left + kCellInset;
      draw_clipped_glyphs(list, *shaped[j], g.palette()[card_colour::text], g.glyph_size, x, y + kCardBaseline * l.row_height,
                          left + 1, left + w - 1);
    }
  }
}

// A label centred in the visible width, never left of the cells.
void draw_centred_note(gpu::DrawList& list, const Grid& g, const text::TextLayout& label, float baseline) {
  const float x = std::max(g.l.cells_left + (g.l.visible_width - text::text_width(label)) / 2, g.l.cells_left);
  draw_text_buffer(list, label, g.palette()[card_colour::dim], g.glyph_size, x, baseline);
}

void draw_notes(gpu::DrawList& list, const Grid& g) {
  const preview::SheetPreview& sheet = *g.p.sheet;
  const SheetCardLayout& l = g.l;
  if (sheet.rows.empty() && sheet.labels.empty) {
    draw_centred_note(list, g, *sheet.labels.empty, l.cells_top + l.visible_height / 2 + 0.28F * l.row_height);
  }
  if (sheet.labels.cut_notice && sheet_is_cut_short(sheet)) {
    // The notice takes the row just after the last loaded one, so it scrolls with the cells and
    // shows only near the end.
    const float y = g.row_y(sheet.rows.size());
    if (y < g.cells_bottom()) draw_centred_note(list, g, *sheet.labels.cut_notice, y + kCardBaseline * l.row_height);
  }
}

// The four bands lie inside the rectangle, so the outline does not spill onto neighbouring cells.
void draw_outline(gpu::DrawList& list, const Grid& g, const Rect& s) {
  constexpr float band = 1.5F;
  const gpu::Color colour = g.palette()[kOutline];
  fill_rect(list, colour, Rect{s.x, s.y, s.width, band}, 0);
  fill_rect(list, colour, Rect{s.x, s.y + s.height - band, s.width, band}, 0);
  fill_rect(list, colour, Rect{s.x, s.y, band, s.height}, 0);
  fill_rect(list, colour, Rect{s.x + s.width - band, s.y, band, s.height}, 0);
}

void draw_tabs(gpu::FrameLayers& frame, std::size_t layer, const Grid& g) {
  const SheetCardLayout& l = g.l;
  if (l.tabs.empty()) return;
  gpu::DrawList& list = frame.layers[layer];
  gpu::push_clip_rect(frame, layer, l.tab_bar.x, l.tab_bar.y, l.tab_bar.width, l.tab_bar.height);
  const auto& names = g.p.sheet->labels.sheet_names;
  for (std::size_t i = 0; i < l.tabs.size(); ++i) {
    const Rect& tab = l.tabs[i];
    const bool active = i == g.p.sheet->sheet;
    fill_rect(list, g.palette()[active ? kActiveTab : kInactiveTab], tab, 0.3F * tab.height);
    const text::TextLayout& name = *names[i];
    // A name too long to centre starts 4 px inside the tab, so its beginning stays readable: 100
    // px in an 80 px tab would otherwise start at -10.
    const float x = std::max(tab.x + (tab.width - text::text_width(name)) / 2, tab.x + 4);
    draw_clipped_glyphs(list, name, active ? kActiveTabText : g.palette()[card_colour::dim], g.glyph_size, x,
                        tab.y + tab.height / 2 + 0.35F * g.p.font_size, tab.x + 2, tab.x + tab.width - 2);
  }
  gpu::pop_clip(frame, layer);
}

void draw_inspector(gpu::DrawList& list, const Grid& g) {
  const SheetCardView& v = g.p.view;
  if (!v.selection.set || !v.inspector || v.inspector->address == nullptr || v.inspector->content == nullptr) return;
  const CellInspector& in = *v.inspector;
  const std::optional<InspectorBar> bar =
      inspector_bar_rect(g.p.card, v.find_bar_shown, text::text_width(*in.address), g.p.font_size);
  if (!bar) return;
  const Rect& b = bar->bar;
  fill_rect(list, g.palette()[kInspectorBorder], b, 8);
  // The border is what remains of the first fill around this smaller one; the radius drops by the
  // same 1 px to keep the corners even.
  fill_rect(list, g.palette()[kInspectorFace], Rect{b.x + 1, b.y + 1, b.width - 2, b.height - 2}, 7);
  const float baseline = b.y + b.height / 2 + 0.35F * g.p.font_size;
  draw_clipped_glyphs(list, *in.address, g.palette()[card_colour::dim], g.glyph_size, bar->label_x, baseline, bar->label_x,
                      bar->value_x - 8);
  fill_rect(list, g.palette()[kInspectorBorder], Rect{bar->value_x - 6, b.y + 5, 1, b.height - 10}, 0);
  if (in.selected) {
    const float from = bar->value_x + x_at_byte(*in.content, in.selected->first).x;
    // Only the right end is capped. With value_x 100 and value_right 300, marked text from 150 to
    // 250 px fills 250 to 300; a range starting beyond 300 gives to <= from and draws nothing.
    const float to = std::min(bar->value_x + x_at_byte(*in.content, in.selected->second).x, bar->value_right);
    if (to > from) fill_rect(list, g.palette()[card_colour::selection], Rect{from, b.y + 4, to - from, b.height - 8}, 2);
  }
  draw_clipped_glyphs(list, *in.content, g.palette()[card_colour::text], g.glyph_size, bar->value_x, baseline, bar->value_x,
                      bar->value_right);
}

}  // namespace

void draw_sheet_card(gpu::FrameLayers& frame, std::size_t layer, const SheetCardPaint& p) {
  if (p.sheet == nullptr || p.digits == nullptr || p.palette == nullptr) return;
  const float digit_width = widest_digit_width(*p.digits);
  const std::optional<SheetCardLayout> layout =
      sheet_card_layout(p.card, *p.sheet, p.font_size, digit_width, p.scroll_x, p.scroll_y);
  if (!layout) return;
  const Grid g{.l = *layout, .p = p, .glyph_size = frame_glyph_size(p.font_size)};
  gpu::DrawList& list = frame.layers[layer];
  const SheetCardLayout& l = *layout;

  gpu::push_clip_rect(frame, layer, p.card.x, p.card.y, p.card.width, p.card.height);
  const std::optional<Rect> selection = selection_rect(g);
  // The two header rules sit 1 px outside the cell area, so they must be drawn before its clip is
  // pushed.
  fill_rect(list, (*p.palette)[card_colour::rule], Rect{l.grid.x, l.cells_top - 1, l.grid.width, 1}, 0);
  fill_rect(list, (*p.palette)[card_colour::rule], Rect{l.cells_left - 1, l.grid.y, 1, l.grid.height}, 0);
  draw_row_numbers(frame, layer, g, digit_width);
  draw_column_letters(frame, layer, g);

  gpu::push_clip_rect(frame, layer, l.cells_left, l.cells_top, l.visible_width, l.visible_height);
  draw_matches(list, g);
  if (selection) fill_rect(list, (*p.palette)[card_colour::selection], *selection, 0);
  draw_cells(list, g);
  if (selection) draw_outline(list, g, *selection);
  draw_notes(list, g);
  gpu::pop_clip(frame, layer);

  // Tabs and inspector come after the cell clip is popped, since they are not bound to the cell
  // area; the card's clip still applies.
  draw_tabs(frame, layer, g);
  draw_inspector(list, g);
  gpu::pop_clip(frame, layer);
}

}  // namespace quorin::ui
