/*
 * Supplies the colours, small marks and measurements used to paint list rows. The width functions
 * and the drawing functions share the same stroke and font-size formulas, so space reserved for a
 * mark follows the size it is drawn at. Drawing appends to the given list in back-to-front order,
 * with colours read from the current theme on each call. Nothing is stored between calls.
 */
#include "ui/views/details/row_decorations.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/vector_icons.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

gpu::Color dimmed(gpu::Color c) { return gpu::scale_alpha(c, 0.45F); }

constexpr gpu::Color kBadgeInk{0xFFFFFFFFu};  // the check mark and digits on the badge

// The font size as a whole number, at least 1.
float whole_font_size() { return std::max(1.0F, std::round(store::font_size())); }

// At font size 16 this is 1.6 + 9 + 2 = 12.6.
float count_badge_icon_width() { return mark_stroke() + 9.0F * whole_font_size() / 16.0F + 2.0F; }

}  // namespace

RowColours row_colours(bool focused) {
  const store::ThemePalette& p = store::theme_palette();
  RowColours c{.stripe = p[PaletteRole::hover_tint],
               .cursor = p[PaletteRole::accent_wash],
               .target = p[PaletteRole::accent_tint],
               .target_cursor = p[PaletteRole::accent_strong],
               .selected = p[PaletteRole::soft_accent],
               .folder_name = p[PaletteRole::text],
               .file_name = p[PaletteRole::text],
               .detail = p[PaletteRole::text_dim]};
  // Only the target and selection fills fade without focus. The stripe, cursor and text colours
  // keep full strength.
  if (!focused) {
    c.target = dimmed(c.target);
    c.target_cursor = dimmed(c.target_cursor);
    c.selected = dimmed(c.selected);
  }
  return c;
}

// The stroke scales with the font down to size 12, where 1.6 * 12 / 16 meets the floor of 1.2.
float mark_stroke() { return std::max(1.2F, 1.6F * whole_font_size() / 16.0F); }

float archive_mark_width() { return mark_stroke() + 3.5F * whole_font_size() / 16.0F; }

// At font size 16 a shown mark takes 1.6 + 3.5 + 6 = 11.1. A hidden one takes nothing, so the name
// gets that room back.
float archive_mark_room(bool shown) { return shown ? archive_mark_width() + 6.0F : 0.0F; }

void draw_archive_mark(gpu::DrawList& list, gpu::Color color, float x, float centre_y) {
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::ChevronRight), color, x + 6.0F, centre_y,
                   whole_font_size());
}

// Dots and mark are subtracted from the room before the name is placed, so a long name gives way
// to them. The mark starts where the dots end.
NameMarks name_marks(float name_x, float room, float name_width, std::size_t dots, bool archive) {
  const float name_room = std::max(0.0F, room - tag_dots_width(dots) - archive_mark_room(archive));
  const TagDotsOffsets at = tag_dots_offsets(dots, name_x, name_room, name_width);
  return NameMarks{.name_room = name_room, .dots_x = at.dots_x, .mark_x = at.end_x};
}

// The hit area reaches 4 px past the mark on both sides. At font size 16 a mark at 100 takes x
// from 96 up to, but not including, 109.1.
bool archive_chip_contains(float mark_x, float x) {
  constexpr float kSlop = 4.0F;
  return x >= mark_x - kSlop && x < mark_x + archive_mark_width() + kSlop;
}

// The 8 px are split into 4 before the icon and 4 after the digits. Ten px of digits at font size
// 16 give 12.6 + 1 + 10 + 8 = 31.6.
float selected_count_badge_width(float digits_width) { return count_badge_icon_width() + 1.0F + digits_width + 8.0F; }

void draw_selected_count_badge(gpu::DrawList& list, std::string_view count, const DigitLabels& digits,
                               const text::TextLayout& slash, std::uint16_t glyph_size, float right, float y,
                               float height) {
  constexpr float kPill = 14.0F;
  const float width = selected_count_badge_width(digit_string_width(count, digits, slash));
  const float x = right - 2.0F - width;
  const float top = y + (height - kPill) / 2.0F;
  list.rects.push_back(
      gpu::rect_instance(store::theme_palette()[PaletteRole::accent], x, top, width, kPill, 5.6F));
  const float icon = count_badge_icon_width();
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Check), kBadgeInk, x + 4.0F + icon / 2.0F,
                   top + kPill / 2.0F, whole_font_size());
  const float line = 8.0F * store::spacing() + store::font_size();
  // The text line may be taller than the pill, so it is centred on it by moving up half the
  // difference. At spacing 1 and font size 14 the line is 22 and the baseline lies 15.4 - 4 = 11.4
  // below the top.
  const float baseline = line * 0.7F - (line - kPill) / 2.0F + top;
  paint_digit_string(list, count, digits, slash, kBadgeInk, glyph_size, x + 4.0F + icon + 1.0F, baseline);
}

void draw_check_box(gpu::DrawList& list, bool checked, float x, float y, float height) {
  draw_tri_check_box(list, checked ? 2 : 0, x, y, height);
}

// State 2 is a filled box with a check and state 1 an outlined box with a 6-px square in the
// middle. Other values draw the empty box.
void draw_tri_check_box(gpu::DrawList& list, std::uint8_t state, float x, float y, float height) {
  const store::ThemePalette& p = store::theme_palette();
  const float top = y + (height - 14.0F) / 2.0F;
  if (state == 2) {
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], x, top, 14, 14, 3));
    draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Check), gpu::Color{0xFFFFFFFFu}, x + 7, top + 7, 14);
    return;
  }
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::scrollbar_thumb], x, top, 14, 14, 3));
  // The outline is made from two fills: this smaller one covers all but a 1-px rim of the one
  // before, so their order matters.
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_content], x + 1, top + 1, 12, 12, 2.5F));
  if (state == 1) {
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], x + 4, top + 4, 6, 6, 1));
  }
}

void draw_disclosure(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float x, float y, float height) {
  draw_vector_icon(list, kind, color, x + 6.0F, y + height / 2.0F, whole_font_size());
}

void draw_sort_arrow(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float right_x, float center_y) {
  draw_vector_icon(list, kind, color, right_x - 9.0F, center_y, whole_font_size());
}

void draw_usage_bar(gpu::DrawList& list, float x, float y, float width, float fraction) {
  const store::ThemePalette& p = store::theme_palette();
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::scrollbar_track], x, y, width, 3, 1.5F));
  // NaN is replaced first because std::clamp would let it through.
  const float f = std::clamp(std::isnan(fraction) ? 0.0F : fraction, 0.0F, 1.0F);
  // A fill of half a pixel or less is left out, so at width 100 a fraction of 0.004 shows just the
  // track. From 0.9 up the fill changes colour.
  if (f * width > 0.5F) {
    const gpu::Color fill = f >= 0.9F ? p[PaletteRole::accent_acc] : p[PaletteRole::accent];
    list.rects.push_back(gpu::rect_instance(fill, x, y, f * width, 3, 1.5F));
  }
}

}  // namespace quorin::ui
