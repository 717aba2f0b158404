/*
 * Paints the side-panel toggle and the dock buttons that rise above it. The footer layout gives
 * pane-local positions, which are moved to the pane's place before anything is drawn. The chooser
 * and the toggle fade separately, one by the pane's chooser reveal and the other by the tab's
 * side-panel reveal, but both lie inside one clip around the pane.
 */
#include "ui/chrome/footer/side_panel_toggle_paint.h"

#include <algorithm>

#include "base/easing.h"
#include "gpu/shapes.h"
#include "ui/chrome/footer/dock_chooser_metrics.h"
#include "ui/chrome/nav/view_popup_layout.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;
constexpr std::uint8_t kDockPositions = 4;

// The panel icon: an outlined square and, while the panel is open, its
// lines (three, or one in its compact form).
void draw_side_panel_icon(gpu::DrawList& list, gpu::Color c, float x, float y, bool closed, bool compact) {
  gpu::RectInstance frame = gpu::rect_instance(gpu::scale_alpha(c, 0.55F), x + 5.0F, y + 5.0F, 12.0F, 12.0F, 0.0F);
  frame.stroke = 1.2F;
  list.rects.push_back(frame);
  if (closed) return;
  const int lines = compact ? 1 : 3;
  // The single compact line takes the place of the middle one of the three: 7.4 + 2.9 = 10.3.
  const float first = compact ? y + 10.3F : y + 7.4F;
  for (int i = 0; i < lines; ++i) {
    list.rects.push_back(
        gpu::rect_instance(c, x + 7.4F, first + 2.9F * static_cast<float>(i), std::max(7.2F, 1.0F), 1.4F, 0.5F));
  }
}

}  // namespace

// All four bars lie along the edges of the square from 4 to 18 px inside the button. Any position
// above 2 gets the right-hand bar.
Rect dock_side_bar(std::uint8_t position, float x, float y) {
  switch (position) {
    case 0: return Rect{x + 4.0F, y + 14.0F, 14.0F, 4.0F};
    case 1: return Rect{x + 4.0F, y + 4.0F, 14.0F, 4.0F};
    case 2: return Rect{x + 4.0F, y + 4.0F, 4.0F, 14.0F};
    default: return Rect{x + 14.0F, y + 4.0F, 4.0F, 14.0F};
  }
}

void draw_side_panel_toggle(gpu::FrameLayers& layers, const FooterControlsContext& ctx) {
  const Pane& pane = ctx.pane;
  const Tab& tab = active_tab(pane);
  const float reveal = side_panel_reveal(tab);
  const ToolbarLayout& l = ctx.layout;
  // This return must stay ahead of the clip push, since the matching pop is only at the end.
  if (!(reveal > 0.01F) || !(l.details_width > 0.0F)) return;
  const store::ThemePalette& p = ctx.palette;
  gpu::DrawList& list = layers.layers[1];
  const Rect& pane_rect = ctx.rect.rect;
  const float x = pane_rect.x + l.details_x;
  const float top = pane_rect.y + l.button_y;
  gpu::push_clip_rect(layers, 1, pane_rect.x, pane_rect.y, pane_rect.width, pane_rect.height);

  const float s = std::clamp(pane.dock_chooser_reveal, 0.0F, 1.0F);
  if (s > 0.01F && l.details_width > 0.0F) {
    const std::uint8_t current = dock_button_of_preview_side(tab.preview_side);
    for (std::uint8_t position = 0; position < kDockPositions; ++position) {
      // The reveal scales the distance as well as the alpha, so the buttons slide out of the
      // toggle: position 1 is one pitch above it at s = 0.5 and two pitches at s = 1.
      const float y = top - kDockPitch * static_cast<float>(position + 1) * s;
      const PaletteRole fill = position == pane.dock_chooser_hot ? PaletteRole::accent_wash : PaletteRole::bg_chrome;
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[fill], s), x, y, kDockButton, kDockButton, 5.0F));
      const Rect bar = dock_side_bar(position, x, y);
      const PaletteRole mark = position == current ? PaletteRole::accent : PaletteRole::text;
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[mark], s), bar.x, bar.y, bar.width, bar.height, 1.0F));
    }
  }

  // Smoothstep starts slowly, so the eased value can still be under 0.01 when the raw reveal has
  // passed the test at the top.
  const float u = base::smoothstep(reveal);
  if (u > 0.01F) {
    if (pane.side_panel_toggle_hovered) {
      list.rects.push_back(
          gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], u), x, top, kDockButton, kDockButton, 5.0F));
    }
    // The toggle shows only while the panel is open, so the icon always
    // draws its open form; the compact form belongs to no panel yet.
    const bool closed = tab.preview_hidden;
    // A hidden preview turns the icon to the secondary text colour and, passed on as closed,
    // leaves out its lines.
    const gpu::Color icon = gpu::scale_alpha(closed ? p[PaletteRole::text_2] : p[PaletteRole::accent], u);
    draw_side_panel_icon(list, icon, x, top, closed, false);
  }
  gpu::pop_clip(layers, 1);
}

}  // namespace quorin::ui
