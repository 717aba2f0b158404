/*
 * Paints the open tag editor by appending rectangles and text to a draw list, back to front: the
 * box, then the swatches, the picker and the hex field. Each part sits at a fixed offset from the
 * same top and left edge, and the editor's state is only read. drag_tag_color in tag_actions.cpp
 * turns pointer positions back into colours with the same picker measures, so a change to the
 * picker's layout has to be made in both.
 */
#include "ui/chrome/sidebar/tag_editor_paint.h"

#include <algorithm>
#include <cstdint>

#include "gpu/shapes.h"
#include "store/settings/tag_color.h"
#include "store/themes/color_hsv.h"
#include "text/text_layout.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using gpu::rect_instance;

// Leaves 6 below the hex field, which ends at 110 + 22 = 132.
constexpr float kEditorBoxHeight = 138;
constexpr float kSwatch = 14;
constexpr float kSwatchPitch = 20;
constexpr std::uint8_t kSwatches = 9;
// The two special swatches follow palette indices 0 to 6; draw_swatch_face relies on this order
// when it tests k < kNoColourSwatch.
constexpr std::uint8_t kNoColourSwatch = 7;
constexpr std::uint8_t kCustomSwatch = 8;
// The picker ends at 30 + 72 = 102, 8 above the hex field.
constexpr float kPickerTop = 30;
constexpr float kPickerHeight = 72;
constexpr int kSquareCells = 14;
constexpr int kHueBands = 24;
constexpr float kHueBarWidth = 14;
constexpr float kHexTop = 110;
constexpr float kHexWidth = 92;
constexpr float kHexHeight = 22;
constexpr gpu::Color kEditorWhite = gpu::Color::from_bytes(255, 255, 255, 255);
constexpr gpu::Color kMarkerDot = gpu::Color::from_bytes(0x10, 0x10, 0x10, 0xff);

// The swatch the edited colour stands for: its palette index, 7 for no
// colour, 8 for an explicit one.
std::uint8_t chosen_swatch(const store::TagColor& colour) {
  switch (colour.kind) {
    // The cap keeps a larger stored index off the two special swatches: 9 marks swatch 6, not a
    // swatch that does not exist.
    case store::TagColor::Kind::palette: return std::min<std::uint8_t>(colour.payload[0], 6);
    case store::TagColor::Kind::none: return kNoColourSwatch;
    case store::TagColor::Kind::rgb: return kCustomSwatch;
  }
  // Reached only by a kind outside the three named values.
  return kNoColourSwatch;
}

// A square whose corner radius is half its side is a circle.
void circle(gpu::DrawList& list, gpu::Color c, float cx, float cy, float size) {
  list.rects.push_back(rect_instance(c, cx - size / 2, cy - size / 2, size, size, size / 2));
}

void draw_swatch_face(gpu::DrawList& list, const SidebarColours& c, const store::TagColor& edited, std::uint8_t k,
                      float x, float y) {
  const float cx = x + kSwatch / 2;
  const float cy = y + kSwatch / 2;
  if (k < kNoColourSwatch) {
    const store::TagColor palette{.kind = store::TagColor::Kind::palette, .payload = {k, 0, 0}};
    // A palette index without a colour of its own is painted dim.
    circle(list, store::tag_color_rgba(palette).value_or(c.dim), cx, cy, kSwatch);
  } else if (k == kNoColourSwatch) {
    // Discs of 14 and 11 leave a ring 1.5 wide.
    circle(list, c.border, cx, cy, kSwatch);
    circle(list, c.bg_chrome, cx, cy, 11);
  } else if (edited.kind == store::TagColor::Kind::rgb) {
    circle(list, gpu::Color::from_bytes(edited.payload[0], edited.payload[1], edited.payload[2], 255), cx, cy,
           kSwatch);
  } else {
    // No explicit colour yet: three bands of hue stand for "any colour".
    const float band = kSwatch / 3;
    // Hues in degrees. The bands are 14 / 3, about 4.67 wide; the middle one keeps square corners
    // while the outer two are rounded.
    const float hues[] = {0, 130, 230};
    for (int i = 0; i < 3; ++i) {
      list.rects.push_back(rect_instance(store::hsv_to_rgb(hues[i], 1, 1), x + band * static_cast<float>(i), y + 1,
                                         band, kSwatch - 2, i == 1 ? 0.0F : 3.0F));
    }
  }
}

void draw_swatches(gpu::DrawList& list, const SidebarPaintContext& ctx, const SidebarTagEditor& e,
                   const TagEditorPaintPlace& at) {
  const Sidebar& s = *ctx.frame.sidebar;
  const SidebarColours& c = ctx.colours;
  const std::uint8_t chosen = chosen_swatch(e.colour);
  const bool hovering = s.hover.kind == SidebarHit::TagEditorSwatch;
  for (std::uint8_t k = 0; k < kSwatches; ++k) {
    const float x = at.content_x + kSwatchPitch * static_cast<float>(k);
    const float y = at.top + 8;
    const float cx = x + kSwatch / 2;
    const float cy = y + kSwatch / 2;
    // Being chosen wins over being hovered. Discs of 20 and 17 leave a ring 1.5 wide, then a gap
    // of 1.5 around the face of 14; the hover ring is half as wide, (17 - 15.5) / 2 = 0.75.
    if (k == chosen) {
      circle(list, c.text, cx, cy, 20);
      circle(list, c.bg_chrome, cx, cy, 17);
    } else if (hovering && s.hover.payload == k) {
      circle(list, c.dim, cx, cy, 17);
      circle(list, c.bg_chrome, cx, cy, 15.5F);
    }
    draw_swatch_face(list, c, e.colour, k, x, y);
  }
}

void draw_picker(gpu::DrawList& list, const SidebarTagEditor& e, const TagEditorPaintPlace& at) {
  // The 36 covers the gap of 6, the bar of 14 and 16 of margin. With content 200 wide the square
  // is 164, the bar runs from 170 to 184 and the box ends at 192. The floor of 20 keeps the square
  // usable in a narrow panel.
  const float side = std::max(at.content_width - 36, 20.0F);
  const float x0 = at.content_x;
  const float y0 = at.top + kPickerTop;
  const float cw = side / kSquareCells;
  const float ch = kPickerHeight / kSquareCells;
  for (int k = 0; k < kSquareCells; ++k) {
    // Colours are taken at cell centres, so the top row has value 1 - 0.5 / 14, about 0.96, and
    // not 1.
    const float value = 1 - (static_cast<float>(k) + 0.5F) / kSquareCells;
    for (int l = 0; l < kSquareCells; ++l) {
      const float saturation = (static_cast<float>(l) + 0.5F) / kSquareCells;
      // A hair of overlap keeps seams from showing between cells.
      list.rects.push_back(rect_instance(store::hsv_to_rgb(e.hue, saturation, value), x0 + cw * static_cast<float>(l),
                                         y0 + ch * static_cast<float>(k), cw + 0.5F, ch + 0.5F, 0));
    }
  }
  const float mx = x0 + side * std::clamp(e.saturation, 0.0F, 1.0F);
  const float my = y0 + (1 - std::clamp(e.value, 0.0F, 1.0F)) * kPickerHeight;
  // White around a dark dot stays visible on both light and dark cells.
  circle(list, kEditorWhite, mx, my, 8);
  circle(list, kMarkerDot, mx, my, 4);

  const float bar_x = x0 + side + 6;
  const float band = kPickerHeight / kHueBands;
  for (int k = 0; k < kHueBands; ++k) {
    // The middle of each band: 7.5 degrees for the first, 352.5 for the last.
    const float hue = (static_cast<float>(k) + 0.5F) / kHueBands * 360;
    list.rects.push_back(
        rect_instance(store::hsv_to_rgb(hue, 1, 1), bar_x, y0 + band * static_cast<float>(k), kHueBarWidth, band, 0));
  }
  // Half the marker's height of 3 is taken off to centre it: hue 180 spans 34.5 to 37.5 below the
  // bar's top.
  const float hy = y0 + std::clamp(e.hue, 0.0F, 360.0F) / 360 * kPickerHeight - 1.5F;
  list.rects.push_back(rect_instance(kEditorWhite, bar_x - 2, hy, kHueBarWidth + 4, 3, 1));
}

void draw_hex_field(gpu::DrawList& list, const SidebarPaintContext& ctx, const SidebarTagEditor& e,
                    const TagEditorPaintPlace& at) {
  const SidebarColours& c = ctx.colours;
  const float x = at.content_x;
  const float y = at.top + kHexTop;
  const bool hovered = ctx.frame.sidebar->hover.kind == SidebarHit::TagEditorHex;
  if (e.hex_active) {
    // The accent rectangle is 1 larger on each side, so the fill on top leaves a border of 1.
    list.rects.push_back(rect_instance(c.accent, x - 1, y - 1, kHexWidth + 2, kHexHeight + 2, 6));
    list.rects.push_back(rect_instance(c.bg_chrome, x, y, kHexWidth, kHexHeight, 5));
  } else {
    list.rects.push_back(rect_instance(c.bg_chrome, x, y, kHexWidth, kHexHeight, 5));
    if (hovered) list.rects.push_back(rect_instance(c.hover, x, y, kHexWidth, kHexHeight, 5));
  }
  const float centre = y + kHexHeight / 2;
  draw_text_buffer(list, e.hash_label, c.dim, ctx.glyph_size, x + 7, centre + 5);
  const float label_w = text::text_width(e.hash_label);
  // The text ends 86 from the field's left edge whatever the label's width: a label of 8 puts the
  // start at 18 and the width at 68. A very wide label gives width 0 instead of a negative one.
  draw_text_field(list, e.hex,
                  TextFieldPaint{.text_color = c.text,
                                 .placeholder_color = c.dim,
                                 .selection_color = c.selected,
                                 .x = x + 7 + label_w + 3,
                                 .centre_y = centre,
                                 .width = std::max(85 - label_w - 9, 0.0F),
                                 .opacity = 1,
                                 .placeholder = &e.hex_placeholder,
                                 .ellipsis = ctx.ellipsis,
                                 .glyph_size = ctx.glyph_size,
                                 .focused = e.hex_active});
}

}  // namespace

void draw_tag_editor(gpu::DrawList& list, const SidebarPaintContext& ctx, const TagEditorPaintPlace& at) {
  const Sidebar& s = *ctx.frame.sidebar;
  if (!s.tag_editor) return;
  const SidebarTagEditor& e = *s.tag_editor;
  // The box starts 8 left of the controls but is content_width wide, so it ends 8 short of the
  // content's right edge.
  list.rects.push_back(rect_instance(ctx.colours.hover, at.content_x - 8, at.top, at.content_width, kEditorBoxHeight, 6));
  draw_swatches(list, ctx, e, at);
  draw_picker(list, e, at);
  draw_hex_field(list, ctx, e, at);
}

}  // namespace quorin::ui
