/*
 * Draws a terminal tab as rectangles and glyphs in one layer of the frame. draw_terminal_tab works
 * out the layout once and hands it to the header, the grid and the notice in turn, then adds the
 * scrollbar. Shaped text comes from the session's paint cache, which is only read here, so a label
 * or row missing from it is left out. Cell colours are worked out on the spot from the cell, the
 * 256-colour table and the theme. The rectangle of terminal_notice_box also serves the pointer
 * code, so what is lit and what can be pressed agree.
 */
#include "ui/views/terminal/terminal_painter.h"

#include <algorithm>
#include <cmath>

#include "ui/views/terminal/terminal_run.h"
#include "gpu/shapes.h"
#include "term/terminal_selection.h"
#include "text/text_layout.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_frame_step.h"
#include "ui/views/terminal/terminal_paint_cache.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// Packed with red highest and blue lowest; xterm_color shifts the three bytes out for indexes
// below 16.
constexpr std::array<std::uint32_t, 16> kBase = {0x000000, 0xcd3131, 0x0dbc79, 0xe5e510, 0x2472c8, 0xbc3fbc,
                                                 0x11a8cd, 0xe5e5e5, 0x666666, 0xf14c4c, 0x23d18b, 0xf5f543,
                                                 0x3b8eea, 0xd670d6, 0x29b8db, 0xffffff};

gpu::Color opaque(std::array<std::uint8_t, 3> c, std::uint8_t alpha = 255) {
  return gpu::Color::from_bytes(c[0], c[1], c[2], alpha);
}

// None means the default colour, which has no value of its own: the caller must choose a theme
// colour or draw nothing. A palette colour uses v0 alone as its index.
std::optional<gpu::Color> resolved(const term::TerminalColor& c) {
  if (c.kind == term::TerminalColor::Palette) return opaque(xterm_color(c.v0));
  if (c.kind == term::TerminalColor::Rgb) return opaque({c.v0, c.v1, c.v2});
  return std::nullopt;
}

void fill(gpu::DrawList& list, gpu::Color c, float x, float y, float w, float h, float radius = 0) {
  list.rects.push_back(gpu::rect_instance(c, x, y, w, h, radius));
}

// x is the left edge of the text, not of the pill, which reaches pad further on both sides. The
// pill is 22 high and centred in the header: a header of 30 leaves 4 above and below.
void draw_pill_label(gpu::DrawList& list, const store::ThemePalette& p, const text::TextLayout& label, float x,
                     float header_y, float header_h, float pad, float baseline, std::uint16_t glyph_key) {
  const float w = text::text_width(label);
  fill(list, p[PaletteRole::soft_accent], x - pad, header_y + (header_h - 22) / 2, w + 2 * pad, 22, 6);
  draw_text_buffer(list, label, p[PaletteRole::on_accent_text], glyph_key, x, baseline);
}

// The pointer leads into the cache, so it holds only while that label is not replaced. Null means
// the label has not been shaped.
const text::TextLayout* cached_label(const TerminalPaintCache& cache, TerminalLabel which) {
  const auto& l = cache.labels[which];
  return l ? &*l : nullptr;
}

void draw_header(gpu::FrameLayers& layers, std::size_t layer, const term::TerminalGridLayout& l,
                 const TerminalPaintCache& cache, const store::ThemePalette& p, std::uint16_t glyph_key) {
  gpu::DrawList& list = layers.layers[layer];
  const float hy = l.area_y;
  const float hh = l.header_height;
  const float baseline = hy + 0.66F * hh;
  float x = l.area_x + 10;
  if (const text::TextLayout* name = cached_label(cache, kShellName)) {
    draw_pill_label(list, p, *name, x, hy, hh, 6, baseline, glyph_key);
    // The pill ends 6 past the text, so a step of 18 leaves a gap of 12 before the folder.
    x += text::text_width(*name) + 18;
  }
  if (const text::TextLayout* folder = cached_label(cache, kWorkingFolder)) {
    // The clip ends 10 short of the area's right edge. With area_x 0, a width of 300 and a name 60
    // wide, x is 88 and the clip is 202 wide, ending at 290. The lower bound of 0 keeps the width
    // from going negative when a long name pushes x past that edge.
    gpu::push_clip_rect(layers, layer, x, hy, std::max(0.0F, l.area_width - (x - l.area_x) - 10), hh);
    draw_text_buffer(layers.layers[layer], *folder, p[PaletteRole::text_dim], glyph_key, x, baseline);
    gpu::pop_clip(layers, layer);
  }
  if (const text::TextLayout* status = cached_label(cache, kStatus)) {
    const float w = text::text_width(*status);
    // The status text ends 10 before the right edge, but never starts left of the header's own
    // margin, so in a narrow pane a long status runs over on the right.
    const float sx = std::max(l.area_x + l.area_width - 10 - w, l.area_x + 10);
    draw_pill_label(layers.layers[layer], p, *status, sx, hy, hh, 8, baseline, glyph_key);
  }
  fill(layers.layers[layer], p[PaletteRole::border], l.area_x, hy + hh - 1, l.area_width, 1);
}

// Puts shaped glyphs back on the cell grid: each cluster starts at its character's column,
// whatever advance the font gave it, so text stays aligned with backgrounds, selection and cursor.
void draw_row_text(gpu::DrawList& list, const TerminalRowSlot& slot, const term::TerminalLine& cells,
                   const term::TerminalGridLayout& l, float row_y, const store::ThemePalette& p,
                   std::uint16_t glyph_key) {
  const float baseline = row_y + 0.78F * l.cell_height;
  for (const TerminalShapedRun& run : slot.runs) {
    gpu::Color color = terminal_fg_color(run.fg, run.attrs, p);
    // An inverse run is drawn in the colour that terminal_cell_colors gives its first cell, since
    // run.fg has become the background there. The bound check covers a line that is shorter than
    // the cached run expects.
    if ((run.attrs & term::kAttrInverse) != 0 && run.first_col < cells.size()) {
      color = terminal_cell_colors(cells[run.first_col], p).fg;
    }
    const text::TextLayout& layout = run.layout;
    for (const text::LayoutRun& lr : layout.runs) {
      float cluster_x = 0;
      std::uint32_t cluster = UINT32_MAX;
      for (const text::PlacedGlyph& g : layout.run_glyphs(lr)) {
        // Glyphs with the same start belong to one cluster and keep the x of its first glyph, so a
        // combining mark stays in place relative to its base.
        if (g.start != cluster) {
          cluster = g.start;
          cluster_x = g.x;
        }
        // The column of the last character that starts at or before the glyph.
        auto it = std::upper_bound(run.byte_cols.begin(), run.byte_cols.end(), g.start,
                                   [](std::uint32_t v, const auto& e) { return v < e.first; });
        // byte_cols must be sorted by byte offset for this search. With entries (0, 0), (1, 1) and
        // (3, 2), a glyph starting at byte 2 finds (3, 2) and steps back to column 1.
        const std::uint16_t col = it == run.byte_cols.begin() ? 0 : std::prev(it)->second;
        // Subtracting cluster_x cancels the position from shaping. With text_x 10, cells 8 wide,
        // first_col 4, col 2 and cluster_x 15.5, the origin is 42.5, and a glyph at 15.5 lands on
        // 58, the left edge of column 6.
        const float origin = l.text_x + static_cast<float>(run.first_col + col) * l.cell_width - cluster_x;
        list.glyphs.push_back(glyph_instance(g, color, glyph_key, origin, baseline));
      }
    }
    if ((run.attrs & term::kAttrUnderline) != 0) {
      fill(list, color, l.text_x + static_cast<float>(run.first_col) * l.cell_width, row_y + l.cell_height - 1.5F,
           static_cast<float>(run.cells) * l.cell_width, 1);
    }
  }
}

void draw_grid(const TerminalSession& s, const TerminalPaintCache& cache, gpu::FrameLayers& layers,
               std::size_t layer, const term::TerminalGridLayout& l, const store::ThemePalette& p,
               std::uint16_t glyph_key) {
  gpu::push_clip_rect(layers, layer, l.text_x, l.text_y, l.text_width, l.text_height);
  gpu::DrawList& list = layers.layers[layer];
  const term::TerminalGrid& g = s.grid;
  const auto selection = term::normalized_selection(s.selection, g);
  for (std::uint16_t r = 0; r < g.rows; ++r) {
    const float y = l.text_y + static_cast<float>(r) * l.cell_height;
    const term::TerminalLine& cells = term::terminal_screen_row(g, r);
    // Backgrounds: equal neighbours merge into one rectangle.
    std::size_t i = 0;
    // Cells red, red, default, red give two rectangles, two cells and one cell wide. j starts at i
    // + 1, so each pass moves on by at least one cell.
    while (i < cells.size()) {
      const std::optional<gpu::Color> bg = terminal_cell_colors(cells[i], p).bg;
      std::size_t j = i + 1;
      while (j < cells.size() && terminal_cell_colors(cells[j], p).bg == bg) ++j;
      if (bg) fill(list, *bg, l.text_x + static_cast<float>(i) * l.cell_width, y, static_cast<float>(j - i) * l.cell_width, l.cell_height);
      i = j;
    }
    if (selection) {
      // Selections are kept in absolute line numbers, so the row is translated first and the
      // highlight follows its text when the view scrolls.
      const std::uint64_t line = term::view_row_line_number(g, r);
      if (line >= selection->start_line && line <= selection->end_line) {
        const std::size_t count = cells.size();
        const std::size_t from = std::min<std::size_t>(line == selection->start_line ? selection->start_col : 0, count);
        const std::size_t to = std::min<std::size_t>(line == selection->end_line ? selection->end_col : count, count);
        if (to > from) {
          fill(list, p[PaletteRole::accent], l.text_x + static_cast<float>(from) * l.cell_width, y,
               static_cast<float>(to - from) * l.cell_width, l.cell_height);
        }
      }
    }
    // The cache can hold fewer rows than the grid; such a row still gets its backgrounds and
    // selection, but no text.
    if (r < cache.rows.size()) draw_row_text(list, cache.rows[r], cells, l, y, p, glyph_key);
  }
  // A cursor column at or past the width is shown on the last cell.
  const float cx = l.text_x + static_cast<float>(std::min<std::uint16_t>(g.cursor_col, g.cols - 1)) * l.cell_width;
  const float cy = l.text_y + static_cast<float>(g.cursor_row) * l.cell_height;
  // cy comes from cursor_row alone, which matches the drawn rows only while the view is not
  // scrolled back.
  if (s.state == SessionState::Running && s.child && g.view_offset == 0 && g.cursor_visible) {
    fill(list, p[PaletteRole::accent_tint], cx, cy, l.cell_width, l.cell_height);
  }
  gpu::pop_clip(layers, layer);
}

void draw_notice(bool lit, const TerminalSession& s, const TerminalPaintCache& cache,
                 gpu::FrameLayers& layers, std::size_t layer, const term::TerminalGridLayout& l,
                 const store::ThemePalette& p, std::uint16_t glyph_key) {
  // The same test as in terminal_notice_box, which is why box can be dereferenced below without a
  // check.
  if (cached_label(cache, kNoticeHeading) == nullptr) return;
  struct Line {
    const text::TextLayout* layout;
    gpu::Color color;
  };
  const auto box = terminal_notice_box(l, cache);
  std::vector<Line> lines;
  if (const text::TextLayout* d = cached_label(cache, kNoticeDetail)) {
    lines.push_back({d, s.message ? p[PaletteRole::danger] : p[PaletteRole::text_dim]});
  }
  lines.push_back({cached_label(cache, kNoticeHeading), p[PaletteRole::on_accent_text]});
  if (const text::TextLayout* f = cached_label(cache, kNoticeFolder)) lines.push_back({f, p[PaletteRole::text_dim]});
  // pitch and top repeat the sums of terminal_notice_box, where 12 is the margin above the first
  // line. Change both places together, or the text leaves its box.
  const float pitch = l.cell_height + 10;
  const float top = box->y + 12;
  gpu::DrawList& list = layers.layers[layer];
  // Lit while the hover tracker has the pointer on this pane's notice.
  if (lit) {
    fill(list, p[PaletteRole::accent_wash], box->x, box->y, box->width, box->height, 6);
  }
  gpu::push_clip_rect(layers, layer, l.text_x, l.text_y, l.text_width, l.text_height);
  float baseline = top + 0.78F * l.cell_height;
  for (const Line& line : lines) {
    draw_text_centered(layers.layers[layer], *line.layout, line.color, glyph_key, l.text_x, l.text_width, baseline);
    baseline += pitch;
  }
  gpu::pop_clip(layers, layer);
}

}  // namespace

// Sizes the box around the labels that are shaped; a missing one takes no line. With three labels,
// the widest 200, cells 18 high, text_y 40 and text_height 400, the pitch is 28, the first line's
// top is 198, and the box is 240 x 108 at y 186.
std::optional<term::TerminalRect> terminal_notice_box(const term::TerminalGridLayout& l,
                                                      const TerminalPaintCache& cache) {
  if (cached_label(cache, kNoticeHeading) == nullptr) return std::nullopt;
  float widest = 0;
  float k = 0;
  for (const TerminalLabel which : {kNoticeDetail, kNoticeHeading, kNoticeFolder}) {
    if (const text::TextLayout* t = cached_label(cache, which)) {
      widest = std::max(widest, text::text_width(*t));
      k += 1;
    }
  }
  const float pitch = l.cell_height + 10;
  const float centre = l.text_x + l.text_width / 2;
  const float top = l.text_y + (l.text_height - k * pitch) / 2;
  return term::TerminalRect{centre - widest / 2 - 20, top - 12, widest + 40, k * pitch + 24};
}

std::array<std::uint8_t, 3> xterm_color(std::uint8_t index) {
  if (index < 16) {
    const std::uint32_t v = kBase[index];
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  }
  if (index < 232) {
    // The indexes from 16 to 231 form a cube with six levels per channel, red changing slowest.
    // Index 208 gives i = 192, so levels 5, 2 and 0, which are 255, 135 and 0.
    const int i = index - 16;
    auto level = [](int n) { return static_cast<std::uint8_t>(n == 0 ? 0 : 55 + 40 * n); };
    return {level(i / 36), level((i / 6) % 6), level(i % 6)};
  }
  // Runs from 8 at index 232 to 238 at index 255, so the sum fits a byte.
  const auto gray = static_cast<std::uint8_t>(8 + 10 * (index - 232));
  return {gray, gray, gray};
}

gpu::Color terminal_fg_color(const term::TerminalColor& color, std::uint8_t attrs, const store::ThemePalette& palette) {
  const bool dim = (attrs & term::kAttrDim) != 0;
  if (color.kind == term::TerminalColor::Default) {
    const gpu::Color text = palette[PaletteRole::text];
    return dim ? gpu::scale_alpha(text, 0.6F) : text;
  }
  const gpu::Color c = *resolved(color);
  // Alpha 153 is 0.6 of 255, the same share as for the theme text above; that one is scaled
  // instead, so an alpha set by the theme still counts.
  return dim ? c.with_alpha(153) : c;
}

CellColors terminal_cell_colors(const term::TerminalCell& cell, const store::ThemePalette& palette) {
  CellColors out{terminal_fg_color(cell.fg, cell.attrs, palette), resolved(cell.bg)};
  if ((cell.attrs & term::kAttrInverse) == 0) return out;
  const gpu::Color new_bg = cell.fg.is_default() ? palette[PaletteRole::text] : *resolved(cell.fg);
  const gpu::Color new_fg = cell.bg.is_default() ? palette[PaletteRole::bg_chrome] : *resolved(cell.bg);
  return CellColors{new_fg, new_bg};
}

void draw_terminal_tab(std::optional<std::uint32_t> hovered_restart, const DragCapture& pointer_capture,
                       gpu::FrameLayers& layers, std::size_t layer, const Pane& pane, const Rect& pane_rect,
                       std::uint16_t glyph_key) {
  const Tab& tab = active_tab(pane);
  if (!tab.terminal || !tab.terminal->paint) return;
  const TerminalSession& s = *tab.terminal;
  const TerminalPaintCache& cache = *s.paint;
  const term::TerminalGridLayout l = pane_terminal_layout(pane, pane_rect);
  const float height = l.header_height + l.text_height + 8;
  // Written as negated comparisons so that a NaN size also stops the drawing.
  if (!(l.area_width > 0) || !(height > 0) || l.header_height <= 0) return;
  const store::ThemePalette& p = store::theme_palette();
  draw_header(layers, layer, l, cache, p, glyph_key);
  draw_grid(s, cache, layers, layer, l, p, glyph_key);
  // An empty hovered_restart equals no pane id, so nothing is lit without a hover.
  draw_notice(hovered_restart == pane.id, s, cache, layers, layer, l, p, glyph_key);
  const term::TerminalGrid& g = s.grid;
  // The sizes are unsigned, so the comparison must come first to keep a short grid from wrapping
  // round. 1000 lines on 24 rows leave 976 of scrollback.
  const std::uint64_t scrollback = g.lines.size() > g.rows ? g.lines.size() - g.rows : 0;
  const term::ScrollbarRects bar = term::scrollbar_rects(l, g.view_offset, scrollback);
  if (bar.present) {
    const auto* drag = std::get_if<capture::TerminalScrollbar>(&pointer_capture);
    // The capture may belong to another pane's terminal, whose bar is then the one to accent.
    const bool dragged = drag != nullptr && drag->pane_id == pane.id;
    draw_scrollbar(layers.layers[layer].rects, Rect{bar.track.x, bar.track.y, bar.track.width, bar.track.height},
                   p[PaletteRole::scrollbar_track], Rect{bar.thumb.x, bar.thumb.y, bar.thumb.width, bar.thumb.height},
                   dragged ? p[PaletteRole::accent] : p[PaletteRole::scrollbar_thumb], 1, 1);
  }
}

}  // namespace quorin::ui
