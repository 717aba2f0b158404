/*
 * Paints a folder tile as two tinted back sheets with either a front face or an opened fan of
 * cards before them. The entry point checks its input, works out sizes and the leading picture
 * once, and hands them on in a shared frame. The front and the fan are alternatives: the fan's
 * cards start from the front's rectangle, so the change between them looks continuous. Pictures
 * are looked up by child index and drawn through one clipped cover routine.
 */
#include "ui/views/peek/folder_peek_tile.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/rect_fill.h"

namespace quorin::ui {

namespace {

// The fan lies over the neighbouring items: it goes into the pane overlay
// layer whatever layer the tile is drawn in.
constexpr std::size_t kFanLayer = 1;

constexpr gpu::Color kCardFace{0xFFF6F4F4u};
constexpr gpu::Color kShadow{0x55000000u};
constexpr gpu::Color kBadge{0xB0000000u};
constexpr gpu::Color kCounter{0xC0000000u};
constexpr gpu::Color kTrack{0x80000000u};
constexpr gpu::Color kWhite{0xFFFFFFFFu};

bool finite_rect(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// A rectangle too small for the inset gets size 0 rather than a negative one: a width of 4 with an
// inset of 3 gives 0.
Rect inset(const Rect& r, float d) {
  return Rect{r.x + d, r.y + d, std::max(r.width - 2.0F * d, 0.0F), std::max(r.height - 2.0F * d, 0.0F)};
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Everything a tile's steps share.
struct TileFrame {
  gpu::FrameLayers& layers;
  std::size_t layer;
  const PeekTile& tile;
  const PreviewLookup& lookup;
  const PeekDigits& digits;
  std::uint8_t style = 0;
  std::size_t count = 0;
  // Index of the leading picture, already reduced to less than the count when there are pictures.
  std::uint64_t cur = 0;
  bool use_full = false;
  float size = 0.0F;
  float radius = 0.0F;
  float border = 0.0F;
  Rect front;

  gpu::Color faded(gpu::Color c, float a = 1.0F) const { return gpu::scale_alpha(c, tile.alpha * a); }
  // Wraps the index round the pictures, so callers may pass one past the end. The count must not
  // be zero; tiles without pictures return before this is used.
  std::optional<PreviewTexture> image(std::uint64_t child) const {
    return child_image(lookup, use_full, tile.children[static_cast<std::size_t>(child % count)]);
  }
};

// The layer is passed apart from the frame's own because the fan draws into another one.
void draw_image_in(const TileFrame& f, std::size_t layer, const PreviewTexture& t, const Rect& r, float alpha) {
  draw_cover_image(f.layers, layer, t.key, t.width, t.height, r, alpha);
}

// A pill of digits: its number centred in it, baseline 0.34 of the font
// size under its middle.
void draw_number_pill(gpu::DrawList& list, const PeekDigits& d, const std::string& number, const Rect& pill,
                      gpu::Color fill, gpu::Color text) {
  fill_rect(list, fill, pill, pill.height / 2.0F);
  const float width = digit_string_width(number, d.digits, d.slash);
  paint_digit_string(list, number, d.digits, d.slash, text, d.glyph_size, pill.x + (pill.width - width) / 2.0F,
                     pill.y + pill.height / 2.0F + 0.34F * d.font_size);
}

// The front face at rest: the leading picture, cross-fading from the one
// before, and the picture count in its corner on large tiles.
void draw_front(const TileFrame& f) {
  gpu::DrawList& list = f.layers.layers[f.layer];
  const FolderPeekState& s = f.tile.state;
  fill_rect(list, f.faded(kCardFace), f.front, f.radius);
  const Rect inner = inset(f.front, f.border);
  const std::uint64_t prev = s.previous % f.count;
  const std::optional<PreviewTexture> current = f.image(f.cur);
  // The earlier picture is looked up only during a fade, and not when both indices wrap to the
  // same picture.
  const std::optional<PreviewTexture> before =
      s.fade > 0.0F && prev != f.cur ? f.image(prev) : std::optional<PreviewTexture>{};
  const float fade = std::clamp(s.fade, 0.0F, 1.0F);
  // The fade is the weight of the earlier picture: at 0.25 it is drawn at a quarter of the tile's
  // alpha and the current one at three quarters.
  if (current && before) {
    draw_image_in(f, f.layer, *before, inner, f.tile.alpha * fade);
    draw_image_in(f, f.layer, *current, inner, f.tile.alpha * (1.0F - fade));
  } else if (current) {
    draw_image_in(f, f.layer, *current, inner, f.tile.alpha);
  } else if (before) {
    // While the current picture is unavailable, the earlier one stays at full strength instead of
    // fading into an empty card.
    draw_image_in(f, f.layer, *before, inner, f.tile.alpha);
  } else {
    // With neither picture there, a dim area fills the card. Its radius is smaller by the border
    // so that its corners run parallel to the card's.
    fill_rect(list, f.faded(store::theme_palette()[store::PaletteEntry::text_dim], 0.5F), inner,
              std::max(f.radius - f.border, 0.0F));
  }
  if (f.size < 96.0F || f.count == 1) return;
  // With the third of 12 pictures leading, a hovered tile reads "3/12" and a resting one "12".
  const std::string number =
      s.hovered ? std::to_string(f.cur + 1) + "/" + std::to_string(f.count) : std::to_string(f.count);
  const float font = f.digits.font_size;
  const float h = 1.1F * font;
  const float w = digit_string_width(number, f.digits.digits, f.digits.slash) + 0.9F * font;
  // The badge keeps 4.5% of the tile's side from the front's right and bottom edges, 4.5 px on a
  // 100 px tile, and is rounded to whole pixels.
  const Rect badge{std::round(f.front.x + f.front.width - 0.045F * f.size - w),
                   std::round(f.front.y + f.front.height - 0.045F * f.size - h), w, h};
  draw_number_pill(list, f.digits, number, badge, f.faded(kBadge), f.faded(kWhite));
}

// The fan: each shown card moves out of the front towards its place, then
// the counter and the position bar fade in once it has nearly spread.
void draw_fan(const TileFrame& f) {
  gpu::DrawList& list = f.layers.layers[kFanLayer];
  const FolderPeekState& s = f.tile.state;
  const PlacedFan fan = place_fan(f.style, f.count, f.tile.tile, f.tile.bound_width, f.tile.bound_height,
                                  static_cast<float>(f.layers.surface_width),
                                  static_cast<float>(f.layers.surface_height));
  // The cards show the picture before, the one after and the leading one, which is drawn last and
  // so lies on top. Adding the count before taking 1 keeps the unsigned index from wrapping below
  // zero: with 5 pictures and the first leading, the cards show 4, 1 and 0.
  const std::array<std::uint64_t, 3> shows{f.cur + f.count - 1, f.cur + 1, f.cur};
  float lowest = -INFINITY;
  for (std::size_t i = 0; i < fan.cards.size(); ++i) {
    if (!fan_card_shown(i, f.count)) continue;
    const Rect& target = fan.cards[i];
    // Taken from the card's final place, and before its picture is looked up, so the counter
    // neither moves with the spread nor jumps when a picture arrives.
    lowest = std::max(lowest, target.y + target.height);
    // The two side cards run 15% ahead and arrive at a spread of about 0.87; the leading card
    // arrives at 1.
    const float p = std::clamp(i == 2 ? s.spread : 1.15F * s.spread, 0.0F, 1.0F);
    const std::optional<PreviewTexture> picture = f.image(shows[i]);
    if (!picture) continue;
    const float k = target.width;
    const Rect r = lerp_rect(f.front, target, p);
    // Corner and border go from the front's values to the card's own: a card 100 px wide ends with
    // a radius of 5 and a border of 3.5.
    const float radius = lerp(f.radius, std::max(0.05F * k, 1.5F), p);
    const float border = lerp(f.border, std::max(0.035F * k, 1.0F), p);
    // The shadow grows to 1 px on each side and gains strength as the card moves out; at the start
    // it is invisible.
    fill_rect(list, f.faded(kShadow, p), Rect{r.x - p, r.y - p, r.width + 2.0F * p, r.height + 2.0F * p}, radius + p);
    fill_rect(list, f.faded(kCardFace), r, radius);
    draw_image_in(f, kFanLayer, *picture, inset(r, border), f.tile.alpha);
  }
  if (f.count <= 1) return;
  // Zero up to a spread of 0.7, one half at 0.85 and full at 1.
  const float a = std::clamp((s.spread - 0.7F) / 0.3F, 0.0F, 1.0F);
  if (!(a > 0.0F)) return;
  const float font = f.digits.font_size;
  const std::string number = std::to_string(f.cur + 1) + "/" + std::to_string(f.count);
  const float centre = f.tile.tile.x + f.size / 2.0F + fan.shift_x;
  const float h = 1.15F * font;
  const float w = digit_string_width(number, f.digits.digits, f.digits.slash) + font;
  // Before rounding, the pill's bottom edge lies 8% of the tile's side below the lowest card,
  // whatever the font size, so the pill can overlap that card.
  const Rect pill{std::round(centre - w / 2.0F), std::round(lowest + 0.1F * f.size - h - 0.02F * f.size), w, h};
  draw_number_pill(list, f.digits, number, pill, f.faded(kCounter, a), f.faded(kWhite, a));
  if (f.count <= 3) return;
  const float bar_w = 0.34F * f.size;
  const float bar_h = std::max(0.008F * f.size, 2.0F);
  const Rect bar{centre - bar_w / 2.0F, pill.y + pill.height + 0.012F * f.size, bar_w, bar_h};
  fill_rect(list, f.faded(kTrack, a), bar, bar_h / 2.0F);
  // The thumb is one picture's share of the bar, but at least twice the bar's height. On a 200 px
  // tile the bar is 68 by 2 px: 10 pictures give a thumb of 6.8 px, and 50 would give 1.36, which
  // is raised to 4.
  const float thumb = std::min(bar_w, std::max(bar_w / static_cast<float>(f.count), 2.0F * bar_h));
  // The first picture puts the thumb at the left end and the last at the right. The divisor is at
  // least 3 here because smaller counts have returned.
  const float at = static_cast<float>(f.cur) / static_cast<float>(f.count - 1);
  fill_rect(list, f.faded(kWhite, a), Rect{std::round(bar.x + (bar_w - thumb) * at), bar.y, thumb, bar_h},
            bar_h / 2.0F);
}

}  // namespace

std::optional<PreviewTexture> child_image(const PreviewLookup& lookup, bool full, std::string_view path) {
  if (full) {
    if (auto image = lookup.preview_image(path)) return image;
  }
  return lookup.thumbnail(path);
}

void draw_cover_image(gpu::FrameLayers& layers, std::size_t layer, std::uint64_t key, std::uint32_t width,
                      std::uint32_t height, const Rect& rect, float alpha) {
  // The negated comparisons also turn away NaN, which a plain "less than or equal to zero" test
  // would let through.
  if (!finite_rect(rect) || !(rect.width > 0.0F) || !(rect.height > 0.0F) || !(alpha > 0.0F)) return;
  // A side of 0 counts as 1 so that the scale below does not divide by zero.
  const float tw = static_cast<float>(std::max(width, 1U));
  const float th = static_cast<float>(std::max(height, 1U));
  // The larger ratio covers the rectangle: a 200 by 100 texture in a 50 by 50 one is scaled by 0.5
  // to 100 by 50, and the clip cuts 25 px from its left and right.
  const float scale = std::max(rect.width / tw, rect.height / th);
  const float w = std::max(tw * scale, 1.0F);
  const float h = std::max(th * scale, 1.0F);
  gpu::push_clip_rect(layers, layer, rect.x, rect.y, rect.width, rect.height);
  layers.layers[layer].images.push_back(gpu::ImageInstance{.r = 1,
                                                           .g = 1,
                                                           .b = 1,
                                                           .a = std::min(alpha, 1.0F),
                                                           .texture_key = key,
                                                           .x = rect.x + (rect.width - w) / 2.0F,
                                                           .y = rect.y + (rect.height - h) / 2.0F,
                                                           .width = w,
                                                           .height = h,
                                                           .rotation = 0,
                                                           .radius = 0});
  // Must close the clip on the same layer, or later drawing there would stay cut to this
  // rectangle.
  gpu::pop_clip(layers, layer);
}

void draw_folder_peek_tile(gpu::FrameLayers& layers, std::size_t layer, const PeekTile& tile,
                           const PreviewLookup& lookup, const PeekDigits& digits) {
  // The tile is square: its width serves as the side and its height is not read.
  const float s = tile.tile.width;
  if (!std::isfinite(tile.tile.x) || !std::isfinite(tile.tile.y) || !std::isfinite(s) || !(s > 0.0F) ||
      !(tile.alpha > 0.0F) || layer >= layers.layers.size()) {
    return;
  }
  const FolderPeekState& state = tile.state;
  const std::uint8_t style = peek_style();
  // One finite axis is enough for the fan to count as having room.
  const bool bounded = std::isfinite(tile.bound_width) || std::isfinite(tile.bound_height);
  const bool fan = state.spread > 0.001F && !tile.children.empty() && style != kPeekStyleOff && bounded;
  const float x = std::round(tile.tile.x);
  const float y = std::round(tile.tile.y);
  // With the style off there is no spread to follow, so the sheets jump up on hover; otherwise
  // they rise with the spread.
  const float lifted = style == kPeekStyleOff ? (state.hovered ? 1.0F : 0.0F) : std::clamp(state.spread, 0.0F, 1.0F);
  const float lift = lifted * 0.045F * s;
  const float r = std::max(0.12F * s, 2.0F);
  const gpu::Color tint = store::theme_palette()[store::PaletteEntry::folder_tint];
  TileFrame f{.layers = layers,
              .layer = layer,
              .tile = tile,
              .lookup = lookup,
              .digits = digits,
              .style = style,
              .count = tile.children.size(),
              .cur = tile.children.empty() ? 0 : state.current % tile.children.size(),
              .use_full = tile.force_full || (bounded && fan_needs_full_images(style, true, s).full),
              .size = s,
              .radius = r,
              .border = std::max(0.028F * s, 1.0F),
              .front = Rect{x + 0.03F * s, y + 0.15F * s, 0.94F * s, 0.76F * s}};
  gpu::DrawList& list = layers.layers[layer];
  // The sheets are painted from back to front. On a fully lifted 100 px tile the rear one rises
  // 4.5 px and the middle one about 2.5, while the front stays in place.
  fill_rect(list, f.faded(gpu::scale_rgb(tint, 0.62F)), Rect{x + 0.15F * s, y + 0.02F * s - lift, 0.7F * s, 0.2F * s},
            r);
  fill_rect(list, f.faded(gpu::scale_rgb(tint, 0.84F)),
            Rect{x + 0.09F * s, y + 0.08F * s - 0.55F * lift, 0.82F * s, 0.22F * s}, r);
  // Without pictures the front is a plain tinted sheet. The return is required: both painters
  // below divide by the picture count.
  if (tile.children.empty()) {
    fill_rect(list, f.faded(tint), f.front, r);
    return;
  }
  if (fan) {
    draw_fan(f);
  } else {
    draw_front(f);
  }
}

}  // namespace quorin::ui
