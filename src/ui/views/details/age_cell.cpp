/*
 * Draws the age badge of one details row and tells when it next needs painting. The modification
 * time becomes both a text and a position on the age ramp; the position and the look give the
 * colours, and then fill, outline and text go into the draw list. Nothing is kept between calls,
 * so the result depends on the `now` passed in.
 */
#include "ui/views/details/age_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fs/rows/age_ramp.h"
#include "fs/rows/age_schedule.h"
#include "fs/rows/oklch.h"
#include "fs/rows/time_texts.h"
#include "gpu/shapes.h"
#include "ui/views/shared_labels/age_text.h"

namespace quorin::ui {
namespace {

gpu::Color oklch(float l, float c, float h, float alpha) {
  const auto rgba = fs::oklch_to_color(l, c, h, alpha);
  return gpu::pack_rgba(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace

// Works in two steps: the ramp settles chroma, hue and, for the default ramp, lightness; the style
// then turns these into fill, outline and text. Styles 1 and 2 use fixed lightnesses, so there the
// ramp's lightness has no effect.
AgeBadgeColours age_badge_colours(float u, const AgeLook& look) {
  const float c0 = look.chroma;
  const fs::Oklch ramp = fs::age_ramp_color(u);
  float lightness = look.light ? 0.8F : 0.875F;
  float c = 0;
  float h = ramp.h;
  switch (look.ramp) {
    case 1: c = c0 * std::min(ramp.c, 0.115F); break;
    case 2:
      // Chroma runs from 0.076 at u = 0 to 0.118 at u = 1, while the hue runs from 292 down to
      // 128.
      c = c0 * ((1.0F - u) * -0.042F + 0.118F);
      h = (1.0F - u) * 164.0F + 128.0F;
      break;
    case 3: {
      const auto a = gpu::unpack_rgba(look.accent);
      // Only the accent's hue is used; its lightness and chroma are dropped.
      h = fs::srgb_to_oklch(gpu::to_byte(a[0] * 255.0F), gpu::to_byte(a[1] * 255.0F), gpu::to_byte(a[2] * 255.0F)).h;
      c = c0 * (0.135F * u + 0.005F);
      break;
    }
    case 4:
      if (u > 0.55F) {
        // Chroma climbs from 0.02 just above 0.55 to 0.12 at u = 1; positions at or below 0.55
        // share one faint tint.
        c = c0 * ((u - 0.55F) / 0.45F * 0.1F + 0.02F);
        h = 132.0F;
      } else {
        c = c0 * 0.008F;
        h = 250.0F;
      }
      break;
    default:
      c = c0 * ramp.c;
      lightness = look.light ? ramp.l - 0.06F : ramp.l;
      break;
  }
  switch (look.style) {
    case 1:
      return AgeBadgeColours{
          .fill = look.light ? oklch(0.62F, c, h, 0.24F) : oklch(0.8F, c, h, 0.17F),
          .outline = look.light ? oklch(0.62F, c, h, 0.34F) : oklch(0.8F, c, h, 0.24F),
          .text = oklch(look.light ? 0.46F : 0.82F, 0.95F * c, h, 1.0F)};
    case 2: return AgeBadgeColours{.fill = {}, .outline = {}, .text = oklch(look.light ? 0.48F : 0.8F, 0.95F * c, h, 1.0F)};
    case 3: return AgeBadgeColours{.fill = {}, .outline = {}, .text = look.detail};
    default: {
      // Text goes dark on a light fill and light on a dark one: a fill of 0.8 gives 0.22, a fill
      // of 0.5 gives 0.97 after the cap.
      const float lt = lightness > 0.62F ? std::max(lightness - 0.58F, 0.2F) : std::min(lightness + 0.55F, 0.97F);
      return AgeBadgeColours{.fill = oklch(lightness, c, h, 1.0F), .outline = {}, .text = oklch(lt, std::min(0.4F * c, 0.05F), h, 1.0F)};
    }
  }
}

std::optional<std::int64_t> draw_age_cell(gpu::DrawList& list, const SharedLabels& labels, const AgeCell& cell,
                                          const AgeLook& look, std::optional<fs::FileTime> modified) {
  if (!modified) return std::nullopt;
  const std::int64_t mtime = fs::unix_seconds(*modified);
  const fs::AgeText age = fs::relative_age(mtime, cell.now, cell.utc_offset, cell.utc_offset);
  const std::int64_t repaint = fs::age_repaint_time(mtime, cell.now, cell.utc_offset, age, cell.stepped);
  // The badge is 4 px taller than the font but leaves 2 px of the row free. Font 14 in a row of 24
  // gives a height of 18, placed 3 px below the row's top.
  const float hb = std::min(std::round(cell.font_size + 4.0F), std::max(4.0F, cell.row_height - 2.0F));
  const float top = cell.row_y + std::round((cell.row_height - hb) / 2.0F);
  const float x = cell.x + 4.0F;
  const float allowance = labels.widest_age_width + 12.0F;
  const float wb = std::min(allowance, cell.width - 4.0F);
  if (!(wb > 0.5F)) return repaint;
  std::int64_t age_seconds = 0;
  // A time in the future counts as age 0, and a difference too large for 64 bits becomes the
  // largest age instead of wrapping.
  if (__builtin_sub_overflow(cell.now, std::min(cell.now, mtime), &age_seconds)) age_seconds = INT64_MAX;
  const float u = fs::age_position(age_seconds, cell.stepped);
  const AgeBadgeColours colours = age_badge_colours(u, look);
  if (colours.fill) list.rects.push_back(gpu::rect_instance(*colours.fill, x, top, wb, hb, 3.0F));
  if (colours.outline) gpu::outline_into(*colours.outline, list.rects, x, top, wb, hb, 1.0F, 3.0F);
  // The 12 px are 6 px of padding on either side; the text is aligned to the right padding, so
  // ages line up at their ends.
  if (const FittedAge shown = fit_age_text(labels, age, cell.spaced, wb - 12.0F); shown.age) {
    const float baseline = (8.0F * cell.spacing + cell.font_size) * 0.22F + top + hb / 2.0F;
    paint_age_text(list, labels, *shown.age, cell.spaced, colours.text, cell.glyph_size, x + wb - 6.0F - shown.width,
                   baseline, 1.0F);
  }
  return repaint;
}

}  // namespace quorin::ui
