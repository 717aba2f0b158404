#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"

namespace quorin::ui {

// The built-in line icons, drawn from rounded-rectangle instances so they
// stay sharp at any size and take any colour.
enum class VectorIcon : std::uint8_t {
  Plus = 0, Cross, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, ChevronDown, ChevronRight, Check, Magnifier,
  ThreeBars, DownloadToTray, ThreeDots, RotateCounterClockwise, RotateClockwise, DoubleChevronRight, Copy,
  Scissors, Clipboard, NewFolder, Pencil, TrashCan, Play, MusicNote, Sliders, Speaker,
};

// The stroke width of an icon drawn at `size` pixels.
float icon_stroke(float size);

// Snaps an icon centre so its lines land on whole device pixels at UI scale
// `scale`: odd line widths on pixel middles, even ones on pixel edges.
float snap_icon_center(float v, float stroke, float scale);

// Draws icon `kind` (unknown kinds draw the clockwise arrow) centred at
// (cx, cy), `size` pixels wide, snapped for the current UI scale.
void draw_vector_icon(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float cx, float cy, float size);
void draw_vector_icon_centered(gpu::DrawList& list, std::uint8_t kind, float x, float y, float width, float height,
                               gpu::Color color, float size);
// The same at an explicit UI scale.
void draw_vector_icon_at_scale(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float cx, float cy,
                               float size, float scale);

}  // namespace quorin::ui
