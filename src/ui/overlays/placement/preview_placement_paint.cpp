#include "ui/overlays/placement/preview_placement_paint.h"

#include <algorithm>
#include <cstddef>

#include "gpu/shapes.h"
#include "text/shape_text.h"
#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr gpu::Color kPlacementDim = gpu::Color::from_bytes(0, 0, 0, 0x73);
constexpr float kPlacementBoxMinWidth = 96.0F;
constexpr float kPlacementBoxPadding = 32.0F;
constexpr float kPlacementHintHeight = 26.0F;

void draw_placement_target(const PreviewPlacement& placement, const PaneLayout& layout, const OverlayCanvas& canvas) {
  const PlacementTarget& t = placement.target;
  const store::ThemePalette& p = canvas.palette;
  std::vector<gpu::RectInstance>& rects = canvas.list().rects;
  if (t.kind == PlacementTarget::Kind::Divider) {
    for (const SplitDivider& d : layout.dividers) {
      if (d.split_id == t.id) draw_divider_target(rects, p, d, layout, t.pointer_x, t.pointer_y);
    }
    return;
  }
  if (t.kind == PlacementTarget::Kind::None) return;
  const std::optional<Rect> pane = pane_rect_of(layout, t.id);
  if (!pane) return;
  const Rect r = pane_half_rect(*pane, pane_half_flags(t));
  rects.push_back(gpu::rect_instance(p[PaletteRole::drop_tint], r.x, r.y, r.width, r.height, 6));
}

void draw_placement_boxes(const PreviewPlacement& placement, const PaneLayout& layout, const OverlayCanvas& canvas,
                      const OverlayFade& fade) {
  const store::ThemePalette& p = canvas.palette;
  gpu::DrawList& list = canvas.list();
  for (std::size_t j = 0; j < layout.rects.size(); ++j) {
    const Rect& r = layout.rects[j].rect;
    const text::TextLayout* label = j < placement.labels.size() ? &placement.labels[j] : nullptr;
    const float wanted = label != nullptr ? std::max(text::text_width(*label) + kPlacementBoxPadding, kPlacementBoxMinWidth) : kPlacementBoxMinWidth;
    const float w = std::min(wanted, std::max(r.width - 16, 24.0F));
    const float h = std::clamp(r.height - 16, 20.0F, 30.0F);
    const Rect box{r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::bg_float], fade.frame), box.x, box.y,
                                            box.width, box.height, 8));
    const bool targeted = placement.target.kind == PlacementTarget::Kind::Pane &&
                          placement.target.id == layout.rects[j].pane_id;
    const PaletteRole ring = targeted ? PaletteRole::accent : PaletteRole::border;
    gpu::outline_into(gpu::scale_alpha(p[ring], fade.frame), list.rects, box.x, box.y, box.width, box.height, 1.5F, 8);
    if (label != nullptr) {
      draw_text_centered(list, *label, gpu::scale_alpha(p[PaletteRole::on_accent_text], std::min(1.0F, fade.content)),
                         canvas.pixel_size, box.x, box.width, box.y + h / 2 + 5);
    }
  }
}

void draw_placement_hint(const PreviewPlacement& placement, const Rect& content, const OverlayCanvas& canvas,
               const OverlayFade& fade) {
  const store::ThemePalette& p = canvas.palette;
  gpu::DrawList& list = canvas.list();
  const float w = text::text_width(placement.hint) + kPlacementBoxPadding;
  const Rect pill{content.x + (content.width - w) / 2, content.y + 8, w, kPlacementHintHeight};
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::bg_float], fade.frame), pill.x, pill.y,
                                          pill.width, pill.height, 13));
  gpu::outline_into(gpu::scale_alpha(p[PaletteRole::border], fade.frame), list.rects, pill.x, pill.y, pill.width,
                    pill.height, 1, 13);
  draw_text_centered(list, placement.hint, gpu::scale_alpha(p[PaletteRole::on_accent_text], std::min(1.0F, fade.content)),
                     canvas.pixel_size, pill.x, pill.width, content.y + 26.2F);
}

}  // namespace

void draw_preview_placement(const PreviewPlacement& placement, const PaneLayout& layout, const Rect& content,
                            const OverlayCanvas& canvas) {
  if (!overlay_piece_shown(placement.anim, placement.active)) return;
  if (!(content.width > 0) || !(content.height > 0)) return;
  const OverlayFade fade = overlay_fade(placement.anim);
  occlude_hover(content.x, content.y, content.width, content.height);
  gpu::push_clip_rect(canvas.layers, kOverlayLayer, content.x, content.y, content.width, content.height);
  canvas.list().rects.push_back(
      gpu::rect_instance(gpu::scale_alpha(kPlacementDim, fade.frame), content.x, content.y, content.width, content.height, 0));
  draw_placement_target(placement, layout, canvas);
  draw_placement_boxes(placement, layout, canvas, fade);
  draw_placement_hint(placement, content, canvas, fade);
  gpu::pop_clip(canvas.layers, kOverlayLayer);
}

void draw_divider_target(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette,
                         const SplitDivider& divider, const PaneLayout& layout, float pointer_x, float pointer_y) {
  const Rect& r = divider.rect;
  const gpu::Color band = palette[PaletteRole::drop_tint];
  const gpu::Color line = palette[PaletteRole::accent];
  if (divider.stacked) {
    const float d = divider_grab_slack(layout, divider, pointer_x);
    rects.push_back(gpu::rect_instance(band, r.x, r.y - d, r.width, r.height + 2 * d, 6));
    rects.push_back(gpu::rect_instance(line, r.x + 4, r.y + r.height / 2 - 1, std::max(r.width - 8, 0.0F), 2, 1));
    return;
  }
  const float d = divider_grab_slack(layout, divider, pointer_y);
  rects.push_back(gpu::rect_instance(band, r.x - d, r.y, r.width + 2 * d, r.height, 6));
  rects.push_back(gpu::rect_instance(line, r.x + r.width / 2 - 1, r.y + 4, 2, std::max(r.height - 8, 0.0F), 1));
}

}  // namespace quorin::ui
