/*
 * Decides whether the pointer is over a preview that can be zoomed, and in which zone.
 * `zoomable_preview_at` finds the active tab's docked panel and current item, moves the pointer
 * into panel coordinates and hands it to `picture_zone`, which tests it by picture kind. A missing
 * tab, panel, item or picture gives an empty target.
 */
#include "ui/views/preview/zoomable_preview.h"

#include <cmath>

#include "ui/views/gallery/gallery_position.h"
#include "ui/views/panes/info_panel_rects.h"

namespace quorin::ui {

namespace {

// Widens a picture's bounds on each side, so a pointer 12 units outside its edge still hits.
constexpr float kSlack = 12.0F;

bool within(float left, float top, float width, float height, float x, float y) {
  return x >= left - kSlack && x <= left + width + kSlack && y >= top - kSlack && y <= top + height + kSlack;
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
      // An odd rotation lays the picture on its side: 200 by 100 at zoom 2 and rotation 1 is
      // tested as 200 wide and 400 high.
      if (static_cast<long>(std::lround(tab.preview_rotation)) % 2 != 0) std::swap(w, h);
      const float left = (panel_width - w) / 2.0F + tab.preview_pan_x;
      const float top = (panel_height - h) / 2.0F + tab.preview_pan_y;
      return within(left, top, w, h, x, y) ? kZoneImage : kZoneNone;
    }
    case PreviewPicture::Kind::GalleryItem: {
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
  const std::optional<Rect> panel = docked_info_panel_rect(tab, g.split);
  const std::optional<std::string> path = ui::current_item_path(tab);
  if (!panel || !path) return {};
  const std::optional<PreviewPicture> picture = pictures.picture(*path);
  if (!picture) return {};
  // The panel's rectangle is relative to the pane, so both origins come off the window point.
  const std::uint8_t zone = picture_zone(panel->width, panel->height, *picture, tab, px - g.pane.x - panel->x,
                                         py - g.pane.y - panel->y);
  if (zone == kZoneNone) return {};
  return ZoomTarget{.pane_id = pane.id, .zone = zone};
}

}  // namespace quorin::ui
