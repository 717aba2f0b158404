/*
 * Paints one pane into layer 0, from its background down to its body. draw_pane_chrome lays the
 * tab strip out once, shifts it by the scroll offset and gives the same layout to draw_pane_tabs,
 * so strip positions stay pane-local until the pane's origin is added. The overflow bar and the
 * numbered badge go in before the tabs, and the body comes last, from either the welcome page or
 * the file view painter. An outer clip holds the whole pane and an inner one holds the tabs, so
 * pushes and pops must stay paired.
 */
#include "ui/chrome/pane_paint/pane_chrome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/pane_paint/file_view_pane.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "text/shape_text.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/kit/paint/pulse_ring.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

// Shared with draw_link_pulse, so a pulse ring lands in the same draw list as the badge it
// surrounds.
constexpr std::size_t kChromeLayer = 0;
constexpr gpu::Color kChromeWhite{0xFFFFFFFFu};

// Follows the font size, rounded to whole pixels and never below 1: a font size of 13.4 gives 13.
float chrome_icon_size() { return std::max(1.0F, std::round(store::font_size())); }

gpu::Color outline_colour(const store::ThemePalette& p) {
  // The setting is a percentage, so 40 becomes 0.4 and then an alpha byte made from 102.
  const float alpha = static_cast<float>(store::tab_outline_alpha()) / 100.0F;
  const gpu::Color border = p[PaletteRole::border];
  return border.with_alpha(gpu::to_byte(alpha * 255.0F));
}

// The window's number before a badge's own: its digits at 62 % of the
// digits' alpha and a small dot after them; nothing without a number.
void draw_badge_prefix(gpu::DrawList& list, const std::string& prefix, float x, float baseline, float prefix_width,
                       const Rect& badge, gpu::Color digit_colour, const PaneChromeContext& ctx) {
  if (prefix.empty()) return;
  const gpu::Color dimmed = gpu::scale_alpha(digit_colour, 0.62F);
  const SharedLabels& labels = ctx.view.labels;
  paint_digit_string(list, prefix, labels.digits, labels.slash, dimmed, ctx.glyph_size, x, baseline);
  // Taking off the radius of 1.2 puts the dot's centre 3 px after the prefix, halfway through the
  // 6 px gap that draw_badge leaves there.
  list.rects.push_back(gpu::rect_instance(dimmed, x + prefix_width + 3.0F - 1.2F,
                                          badge.y + badge.height / 2.0F - 1.2F, 2.4F, 2.4F, 1.2F));
}

// Style 0 fills a pill and style 1 draws an outline; with another style the digits stand alone. A
// pane listed in `ctx.badges` counts as linked and gets the accent colour in place of the quieter
// one.
void draw_badge(const PaneChromeContext& ctx, gpu::DrawList& list, const Rect& badge, std::uint32_t number) {
  const store::ThemePalette& p = ctx.palette;
  const bool linked = std::find(ctx.badges.begin(), ctx.badges.end(), ctx.pane.id) != ctx.badges.end();
  const std::uint8_t style = store::pane_badge_style();
  if (style == 0) {
    list.rects.push_back(gpu::rect_instance(linked ? p[PaletteRole::accent] : p[PaletteRole::accent_wash], badge.x,
                                            badge.y, badge.width, badge.height, badge.height / 2.0F));
  } else if (style == 1) {
    gpu::outline_into(linked ? p[PaletteRole::accent] : p[PaletteRole::border], list.rects, badge.x, badge.y,
                      badge.width, badge.height, 1, 4);
  }
  // The number comes from the pre-shaped digit labels, centred; while
  // previews follow groups across windows the window's number comes first,
  // dimmed, with a dot.
  const SharedLabels& labels = ctx.view.labels;
  const std::string digits = std::to_string(number);
  const float width = digit_string_width(digits, labels.digits, labels.slash);
  const std::string prefix = ctx.layout.window_number ? std::to_string(*ctx.layout.window_number) : std::string();
  const float prefix_width = prefix.empty() ? 0.0F : digit_string_width(prefix, labels.digits, labels.slash);
  const float gap = prefix.empty() ? 0.0F : 6.0F;
  // Prefix, gap and digits are centred as one run: in a 30 px badge, 8 + 6 + 8 = 22 px of content
  // starts 4 px from the left edge.
  const float x = badge.x + (badge.width - (prefix_width + gap + width)) / 2.0F;
  // Takes 0.7 of the font size as the digits' height, so that the digits and not the full line sit
  // in the middle; rounding keeps the baseline on a whole pixel.
  const float baseline = std::round((0.7F * text::ui_font_size() + badge.height) / 2.0F + badge.y);
  const gpu::Color colour = style == 0 || linked ? p[PaletteRole::text] : p[PaletteRole::text_2];
  draw_badge_prefix(list, prefix, x, baseline, prefix_width, badge, colour, ctx);
  paint_digit_string(list, digits, labels.digits, labels.slash, colour, ctx.glyph_size, x + prefix_width + gap,
                     baseline);
}

// Works in two passes over the same tabs: fills, outlines and dots first, then titles and icons.
// `strip` must come from the same tab list as `tabs`, because one index is used for both.
void draw_pane_tabs(const PaneChromeContext& ctx, gpu::DrawList& list, const TabStripLayout& strip) {
  const Rect& r = ctx.rect.rect;
  const store::ThemePalette& p = ctx.palette;
  const Pane& pane = ctx.pane;
  const std::span<const Tab> tabs = tab_strip_tabs(pane);
  const bool outlined = store::tab_outline_alpha() != 0;
  const float outline_width = static_cast<float>(store::tab_outline_width());
  for (std::size_t i = 0; i < strip.tabs.size(); ++i) {
    const float tx = r.x + strip.tabs[i].x;
    const float ty = r.y + strip.tabs[i].y;
    const float tw = strip.tabs[i].width;
    const bool active = i == pane.active;
    const bool hovered = pane.hovered_tab == i;
    if (active) {
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], tx, ty, tw, kTabHeight, 6));
    } else {
      // With the pointer on the close button the tab's own wash is left out, and the small square
      // behind the cross shows the hover instead.
      if (hovered && !pane.close_hovered) {
        list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], tx, ty, tw, kTabHeight, 6));
      }
      if (outlined) {
        gpu::outline_into(outline_colour(p), list.rects, tx, ty, tw, kTabHeight, outline_width, 6);
      }
    }
    if (hovered && pane.close_hovered) {
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_acc], tx + tw - 29, ty + 3, 16, 16, 6));
    }
    // Something happened to a tab in the background: a dot until it is shown.
    if (tabs[i].notes.unseen && !active && !hovered) {
      // The dot shares its centre with the close button's square, 21 px from the tab's right edge
      // and 11 px down. That is why a hovered tab, which shows its cross there, has no dot.
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], tx + tw - 24, ty + 8, 6, 6, 3));
    }
  }
  if (pane.new_tab_hovered) {
    const float bx = r.x + strip.new_tab_x;
    const float by = r.y + strip.new_tab_y;
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], bx, by + (kTabHeight - 16) / 2, 16, 16, 6));
  }
  const text::TextLayout& ellipsis = ctx.view.labels.ellipsis;
  for (std::size_t i = 0; i < strip.tabs.size(); ++i) {
    const float tx = r.x + strip.tabs[i].x;
    const float ty = r.y + strip.tabs[i].y;
    const float tw = strip.tabs[i].width;
    const bool active = i == pane.active;
    // A tab whose label is not shaped yet goes without a title but keeps its close button.
    const auto& title = tabs[i].display_name_label.layout;
    if (title) {
      // The title starts 13 px in and ends 6 px before the close button: a 160 px tab gives it 112
      // px, up to 125, and the button begins at 131. Tabs narrower than 48 px leave it no width.
      draw_text_truncated(list, *title, ellipsis, active ? kChromeWhite : p[PaletteRole::text_2], ctx.glyph_size, tx + 13,
                          std::max(0.0F, tw - 48), ty + 16.5F);
    }
    const bool hovered = pane.hovered_tab == i;
    if (active || hovered) {
      const bool close_hot = hovered && pane.close_hovered;
      draw_vector_icon_centered(list, static_cast<std::uint8_t>(VectorIcon::Cross), tx + tw - 29, ty, 16, kTabHeight,
                                close_hot ? p[PaletteRole::on_accent_text] : p[PaletteRole::text_dim], chrome_icon_size());
    }
  }
  draw_vector_icon_centered(list, static_cast<std::uint8_t>(VectorIcon::Plus), r.x + strip.new_tab_x,
                            r.y + strip.new_tab_y, kNewTabButtonWidth, kTabHeight,
                            pane.new_tab_hovered ? p[PaletteRole::text] : p[PaletteRole::text_2], chrome_icon_size());
}

}  // namespace

void draw_link_pulse(gpu::FrameLayers& layers, float x, float y, float width, float height, float radius,
                     float progress) {
  draw_pulse_ring(layers.layers[kChromeLayer], Rect{x, y, width, height}, radius, progress);
}

void draw_pane_chrome(const PaneChromeContext& ctx, gpu::FrameLayers& layers) {
  const Rect& r = ctx.rect.rect;
  const store::ThemePalette& p = ctx.palette;
  const Pane& pane = ctx.pane;
  gpu::DrawList& list = layers.layers[kChromeLayer];
  const float s = store::spacing();
  const float strip_height = pane.tab_strip_height;

  gpu::push_clip_rect(layers, kChromeLayer, r.x, r.y, r.width, r.height);
  // The height is held at 0 for a pane shorter than its tab strip.
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_content], r.x, r.y + strip_height, r.width,
                                          std::max(0.0F, r.height - strip_height), 6));

  TabStripLayout strip = layout_tab_strip(tab_strip_tabs(pane), r.width, ctx.left_inset, ctx.right_inset);
  // The scroll is applied to the layout itself, so tabs and new-tab button move together and
  // draw_pane_tabs needs to know nothing about scrolling.
  shift_layout_x(strip, pane.tab_strip_scroll);
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_chrome], r.x, r.y, r.width, strip_height, 0));

  // `a` is the left edge of the tab area and `t` its width. A 400 px pane at spacing 1 without
  // insets gives 12 and 388; where the insets meet or cross, the inner maximum makes `t` 0 and not
  // negative.
  const float a = 12.0F * s + ctx.left_inset;
  const float t = std::max(r.width - ctx.right_inset, a) - a;
  // The half pixel of slack keeps rounding in the layout from bringing up a bar when the tabs just
  // fit.
  if (store::tab_overflow() && strip.content_width > t + 0.5F) {
    const float track_y = r.y + strip_height - 4.0F;
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::scrollbar_track], r.x + a, track_y, t, 3, 1.5F));
    // The thumb takes the visible share of the track: 300 px showing 600 px of tabs gives 150 px.
    // The minimum of 24 keeps it visible with very many tabs.
    const float thumb = std::max(24.0F, t * t / strip.content_width);
    // Maps the scroll range onto the space the thumb leaves free: with those numbers, a scroll of
    // 150 out of 300 puts the thumb 75 px along. The clamp keeps it on the track when the scroll
    // lies outside its range.
    const float offset =
        std::clamp(pane.tab_strip_scroll / std::max(strip.content_width - t, 0.0001F), 0.0F, 1.0F) *
        std::max(0.0F, t - thumb);
    list.rects.push_back(gpu::rect_instance(p[PaletteRole::scrollbar_thumb], r.x + a + offset, track_y, thumb, 3, 1.5F));
  }

  if (const std::optional<std::uint32_t> number = pane_ordinal(ctx.layout.rects, pane.id)) {
    if (const std::optional<Rect> badge = pane_badge_rect(ctx.layout, ctx.left_inset)) {
      const Rect at{r.x + badge->x, r.y + badge->y, badge->width, badge->height};
      // The ring uses the badge's rectangle in surface coordinates, with half its height as radius
      // to match the pill.
      draw_link_pulse(layers, at.x, at.y, at.width, at.height, at.height / 2.0F, pane.link_pulse);
      draw_badge(ctx, list, at, *number);
    }
  }

  // Narrows drawing to the tab area, so tabs scrolled past either end are cut off there and do not
  // run into the insets.
  gpu::push_clip_rect(layers, kChromeLayer, r.x + a, r.y, t, strip_height);
  draw_pane_tabs(ctx, list, strip);
  // Has to come before the body, which would otherwise be clipped to the strip.
  gpu::pop_clip(layers, kChromeLayer);

  const PaneHeaderMetrics metrics = pane_header_metrics(strip_height);
  if (is_welcome_only(pane.tabs)) {
    draw_welcome_page(layers, kChromeLayer, pane, r, metrics, ctx.glyph_size);
  } else {
    draw_file_view_pane(ctx.view, layers, kChromeLayer, pane, ctx.rect, metrics, ctx.glyph_size, ctx.sidebar);
  }
  gpu::pop_clip(layers, kChromeLayer);
}

}  // namespace quorin::ui
