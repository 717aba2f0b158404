/*
 * Decides whether a window point lies on something zoomable in a pane's preview, and in which
 * zone. The point is turned into panel coordinates, a PreviewPictures supplies the item's picture,
 * and picture_zone does the hit test. CachedPreviewPictures answers from the preview caches and
 * measures an image at zoom 1, because picture_zone applies the tab's zoom itself. The page-count
 * query makes similar checks for documents, and both queries rule out the floating strip before
 * they look at the panel.
 */
#include "ui/views/info_panel/zoomable_preview.h"

#include <cmath>

#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/preview/card_picture.h"
#include "ui/views/preview/preview_readiness.h"
#include "ui/views/info_panel/info_panel_rects.h"

namespace quorin::ui {

namespace {

constexpr float kZoomSlack = 12.0F;

bool within(float left, float top, float width, float height, float x, float y) {
  // The edges are inclusive: a picture at left 100 with width 200 accepts x from 88 to 312.
  return x >= left - kZoomSlack && x <= left + width + kZoomSlack && y >= top - kZoomSlack && y <= top + height + kZoomSlack;
}

// Reads the active tab, so callers must first make sure the pane has tabs.
bool on_floating_strip(const Pane& pane, const PaneViewGeometry& g, float px, float py) {
  const GalleryPaneArea at = gallery_pane_area(pane, g.pane.width, g.pane.height);
  return floating_strip_contains(active_tab(pane), px - g.pane.x, py - g.pane.y, at.area, at.bottom);
}

}  // namespace

std::uint8_t picture_zone(float panel_width, float panel_height, const PreviewPicture& picture,
                          const Tab& tab, float x, float y) {
  switch (picture.kind) {
    case PreviewPicture::Kind::Pages:
      return x >= 0 && y >= 0 && x <= panel_width && y <= panel_height ? kZonePicture : kZoneNone;
    case PreviewPicture::Kind::Image: {
      float w = picture.rect.width * tab.zoom;
      float h = picture.rect.height * tab.zoom;
      // An odd number of quarter turns swaps the sides. The test is against 0 because -1 % 2 is -1
      // in C++. A 400 by 300 image at zoom 2 is 800 by 600, and one turn makes it 600 by 800; in a
      // 1000 by 900 panel without pan its corner is at (200, 50).
      if (static_cast<long>(std::lround(tab.preview_rotation)) % 2 != 0) std::swap(w, h);
      const float left = (panel_width - w) / 2.0F + tab.preview_pan_x;
      const float top = (panel_height - h) / 2.0F + tab.preview_pan_y;
      return within(left, top, w, h, x, y) ? kZoneImage : kZoneNone;
    }
    case PreviewPicture::Kind::GalleryItem: {
      // This rectangle is already placed in the panel, so zoom, turn and pan are not applied.
      const Rect& r = picture.rect;
      return within(r.x, r.y, r.width, r.height, x, y) ? kZonePicture : kZoneNone;
    }
  }
  return kZoneNone;
}

ZoomTarget zoomable_preview_at(const Pane& pane, const PaneViewGeometry& g, const PreviewPictures& pictures, float px,
                               float py) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  if (on_floating_strip(pane, g, px, py)) return {};
  const std::optional<Rect> panel = info_panel_rect(tab, g);
  const std::optional<std::string> path = ui::current_preview_path(tab);
  if (!panel || !path) return {};
  const std::optional<PreviewPicture> picture = pictures.picture(*path);
  if (!picture) return {};
  // With the pane at x = 300 and the panel at x = 500 inside it, a pointer at x = 850 is at 50 in
  // the panel.
  const std::uint8_t zone = picture_zone(panel->width, panel->height, *picture, tab, px - g.pane.x - panel->x,
                                         py - g.pane.y - panel->y);
  // A miss drops the pane id as well, so misses in different panes compare equal.
  if (zone == kZoneNone) return {};
  return ZoomTarget{.pane_id = pane.id, .zone = zone};
}

}  // namespace quorin::ui

namespace quorin::ui {

// Keeps references only: the lookup, the tab and the geometry must outlive this object.
CachedPreviewPictures::CachedPreviewPictures(const PreviewLookup& previews, const Tab& tab,
                                             const PaneViewGeometry& g)
    : previews_(previews), tab_(tab), g_(g) {}

std::optional<PreviewPicture> CachedPreviewPictures::picture(std::string_view path) const {
  // A known page count wins over a decoded image, even when it is 1. The rectangle stays empty
  // because picture_zone tests pages against the whole panel.
  if (previews_.page_count(path)) return PreviewPicture{.kind = PreviewPicture::Kind::Pages, .rect = {}};
  const std::optional<Rect> panel = info_panel_rect(tab_, g_);
  if (!panel) return std::nullopt;
  if (const std::optional<CardPicture> shown = card_picture(previews_, tab_, path)) {
    // The size at zoom 1: the zone grows it by the tab's zoom.
    const FittedImage fitted =
        fit_rotated_image(*panel, shown->width, shown->height, 1.0F, quarter_turns_angle(tab_.preview_rotation));
    // Only the size matters here; picture_zone centres the image and adds the pan.
    return PreviewPicture{.kind = PreviewPicture::Kind::Image, .rect = Rect{0, 0, fitted.width, fitted.height}};
  }
  if (tab_.view_mode != fs::ViewMode::Gallery || !preview_has_content(previews_, tab_, path)) return std::nullopt;
  const std::optional<std::size_t> entry = current_entry_index(tab_);
  const std::optional<Rect> stage = info_panel_rect_at(tab_, g_);
  // The index is checked against the entries because it is used to read one of them just below.
  if (!entry || *entry >= tab_.entries.size() || !stage) return std::nullopt;
  const std::optional<Rect> icon = stage_icon_rect(tab_, *stage, tab_.entries[*entry].is_folder);
  if (!icon) return std::nullopt;
  // Subtracting the panel's corner gives the panel-relative rectangle that picture_zone expects.
  return PreviewPicture{.kind = PreviewPicture::Kind::GalleryItem,
                        .rect = Rect{icon->x - panel->x, icon->y - panel->y, icon->width, icon->height}};
}

std::optional<std::uint16_t> multipage_preview_at(const Pane& pane, const PaneViewGeometry& g,
                                                  const PreviewLookup& previews, float x, float y) {
  // The empty test must stay first, since the strip test reads the active tab.
  if (pane.tabs.empty() || on_floating_strip(pane, g, x, y)) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const std::optional<Rect> panel = info_panel_rect(tab, g);
  const std::optional<std::string> path = ui::current_preview_path(tab);
  if (!panel || !path) return std::nullopt;
  const float lx = x - g.pane.x - panel->x;
  const float ly = y - g.pane.y - panel->y;
  // The edges count as inside and there is no slack, the same rule picture_zone uses for pages.
  if (lx < 0.0F || ly < 0.0F || lx > panel->width || ly > panel->height) return std::nullopt;
  const std::optional<std::uint16_t> pages = previews.page_count(*path);
  if (!pages || *pages < 2) return std::nullopt;
  return pages;
}

}  // namespace quorin::ui
