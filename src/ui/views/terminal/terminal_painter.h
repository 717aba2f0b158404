#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "term/terminal_cell.h"
#include "term/terminal_layout.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct Pane;
struct TerminalPaintCache;

// The xterm 256-colour palette.
std::array<std::uint8_t, 3> xterm_color(std::uint8_t index);
// A foreground colour; dim halves its strength.
gpu::Color terminal_fg_color(const term::TerminalColor& color, std::uint8_t attrs, const store::ThemePalette& palette);
// A cell's glyph colour and its background (none for the default one);
// inverse cells exchange the two and always get a background.
struct CellColors {
  gpu::Color fg;
  std::optional<gpu::Color> bg;
};
CellColors terminal_cell_colors(const term::TerminalCell& cell, const store::ThemePalette& palette);

// The centred notice block of a terminal that is not running.
std::optional<term::TerminalRect> terminal_notice_box(const term::TerminalGridLayout& layout,
                                                      const TerminalPaintCache& cache);

// A terminal tab in its pane: header, cells, selection, cursor, title,
// the notice of a shell that is not running (lit while the hover tracker
// has the pointer on the notice of pane `hovered_restart`), and the
// scrollback bar (accented while `pointer_capture` drags it).
void draw_terminal_tab(std::optional<std::uint32_t> hovered_restart, const DragCapture& pointer_capture,
                       gpu::FrameLayers& layers, std::size_t layer, const Pane& pane, const Rect& pane_rect,
                       std::uint16_t glyph_key);

}  // namespace quorin::ui
