/*
 * Applies a drag to the gallery view's values: the details panel's size and scroll, the strip's
 * thickness and position, and the side chooser. drag_gallery_value picks the function by the
 * capture's type, and gallery_at first finds the pane and works out the current areas, which the
 * functions measure the pointer against. Sizes are stored in the active tab, from which the next
 * move's areas are computed again.
 */
#include <algorithm>
#include <cmath>

#include "ui/views/file_view/gallery_position.h"
#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "ui/views/gallery/gallery_details.h"
#include "ui/views/gallery/gallery_info_scroll.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/window/input/value_drags.h"

namespace quorin::ui {

namespace {

constexpr float kMinPanel = 140.0F;
constexpr float kMaxPanel = 520.0F;
constexpr float kImageKeeps = 200.0F;
constexpr float kMinThumb = 44.0F;
constexpr float kMaxThumb = 150.0F;
// What the strip leaves to the stage across its thickness.
constexpr float kStageKeeps = 220.0F;
constexpr float kStripFrame = 28.0F;  // the strip's thickness around its thumbnails
// A strip position counts in rows, not pixels, hence a much finer threshold than for the sizes.
constexpr float kStripPositionChange = 0.0001F;

// Refers to the tab in place and is built anew for each move, so it must not be kept. The pointer
// is pane-local, like the areas.
struct GalleryAt {
  Tab& tab;
  GalleryPaneArea area;
  GallerySplit split;
  float x = 0.0F;
  float y = 0.0F;
};
std::optional<GalleryAt> gallery_at(UiState& ui, const Rect& content, std::uint32_t pane_id) {
  const std::optional<DragPane> d = drag_pane(ui, content, pane_id);
  if (!d) return std::nullopt;
  Tab& tab = active_tab(d->pane);
  // The view mode can change while the pointer is held; the drag then has nothing to act on.
  if (tab.view_mode != fs::ViewMode::Gallery) return std::nullopt;
  const GalleryPaneArea at = gallery_pane_area(d->pane, d->rect.width, d->rect.height);
  return GalleryAt{tab, at, gallery_split(tab, at.area, at.bottom), d->x, d->y};
}

// Sides are 0 bottom, 1 top, 2 left and 3 right, as the switches below read them. True means the
// dragged edge is vertical, so the pointer's x counts.
bool vertical_side(std::uint8_t side) { return side == 2 || side == 3; }

// The details panel's size follows its inner edge, leaving the image at
// least 200 px and never above 520 px.
bool drag_panel_size(const GalleryAt& g, float grab) {
  if (!g.split.info) return false;
  const Rect& info = *g.split.info;
  const Rect& image = g.split.image;
  // The box around panel and image together gives the panel's outer edge and the room the two
  // share, whichever side the panel is on.
  const float left = std::min(info.x, image.x);
  const float top = std::min(info.y, image.y);
  const float right = std::max(info.x + info.width, image.x + image.width);
  const float bottom = std::max(info.y + info.height, image.y + image.height);
  const std::uint8_t side = g.tab.gallery_details_side;
  const float p = (vertical_side(side) ? g.x : g.y) - grab;
  float size = 0.0F;
  switch (side) {
    case 0: size = bottom - p; break;
    case 1: size = p - top; break;
    case 2: size = p - left; break;
    default: size = right - p; break;
  }
  const float extent = vertical_side(side) ? right - left : bottom - top;
  // With 800 px to share, the image's 200 px would allow 600, so the 520 px cap holds. With 300 px
  // the result is 140: below 340 px the panel keeps its minimum and the image gives way.
  const float hi = std::min(kMaxPanel, std::max(kMinPanel, extent - kImageKeeps));
  return store_if_moved(g.tab.gallery_panel_width, std::clamp(size, kMinPanel, std::max(kMinPanel, hi)), kSizeChange);
}

// The strip's thickness follows its inner edge; what it stores is the
// thumbnail size at 100 % zoom.
bool drag_strip_size(const GalleryAt& g, float grab) {
  const std::uint8_t side = g.tab.gallery_strip_side;
  const Rect& area = g.area.area;
  const float top = area.y + g.tab.gallery_top_offset;
  // The height left between the top offset and the bottom band; the strip never counts either as
  // its own.
  const float usable = std::max(0.0F, area.height - g.area.bottom - g.tab.gallery_top_offset);
  const float p = (vertical_side(side) ? g.x : g.y) - grab;
  float thickness = 0.0F;
  switch (side) {
    case 0: thickness = (top + usable) - p; break;
    case 1: thickness = p - top; break;
    case 2: thickness = p - area.x; break;
    default: thickness = area.x + area.width - p; break;
  }
  // Only a strip along the top or bottom has room for labels in its thickness: 26 px at a font
  // size of 12.
  const float labels = vertical_side(side) ? 0.0F : 2.0F + 2.0F * store::font_size();
  const auto percent = g.tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::Gallery)];
  const float zoom = std::max(static_cast<float>(percent) / 100.0F, 0.01F);
  const float extent = vertical_side(side) ? area.width : usable;
  // The largest thickness that spares the stage, turned into a thumbnail size the same way as the
  // dragged one below. With 400 px of room, 26 px of labels and 100 % zoom it is 180 - 28 - 26 =
  // 126.
  const float limit = (std::max(0.0F, extent - kStageKeeps) - kStripFrame - labels) / zoom;
  const float hi = std::max(kMinThumb, std::min(kMaxThumb, limit));
  // A thickness of 154 px with 26 px of labels leaves 100 px for the thumbnail; at 200 % zoom 50
  // is stored.
  const float thumb = (thickness - kStripFrame - labels) / zoom;
  return store_if_moved(g.tab.gallery_strip_size, std::clamp(thumb, kMinThumb, hi), kSizeChange);
}

bool drag_strip_position(const GalleryAt& g, float grab) {
  Tab& tab = g.tab;
  const float pointer = g.split.vertical ? g.y : g.x;
  const std::optional<float> position =
      strip_position_from_drag(strip_frame_of(tab, g.area.area, g.area.bottom), tab.rows.size(), pointer, grab);
  if (!position || std::fabs(*position - tab.gallery_index) <= kStripPositionChange) return false;
  tab.gallery_index = *position;
  // Written together with the index, so that no earlier target is left to differ from the place
  // under the pointer.
  tab.gallery_target = *position;
  tab.gallery_target_pinned = true;
  return true;
}

bool drag_details_scrollbar(const UiState& ui, const GalleryAt& g, const capture::GalleryScrollbar& bar) {
  if (!g.split.info) return false;
  const std::optional<GalleryDetails> details = gallery_details(g.tab, ui.shared_labels);
  if (!details) return false;
  // The content is measured for the panel's current side and line height, as the scroll range
  // depends on its size.
  const InfoContentSize content = gallery_details_content(*details, g.tab.gallery_details_side, ui_line_height());
  const bool horizontal = bar.axis == 0;
  return drag_gallery_scrollbar(
      g.tab, InfoScrollDrag{.horizontal = horizontal, .pointer = horizontal ? g.x : g.y, .grab = bar.grab},
      *g.split.info, content);
}

}  // namespace

std::optional<bool> drag_gallery_value(UiState& ui, const Rect& content) {
  DragCapture& c = ui.pointer.capture;
  // A pane that is gone or has left the gallery gives false, which still marks the capture as
  // handled here.
  const auto in_gallery = [&](std::uint32_t id, auto&& drag) -> bool {
    const std::optional<GalleryAt> g = gallery_at(ui, content, id);
    return g && drag(*g);
  };
  if (const auto* panel = std::get_if<capture::GalleryPanelSize>(&c)) {
    return in_gallery(panel->pane_id, [&](const GalleryAt& g) { return drag_panel_size(g, panel->grab); });
  }
  if (const auto* strip = std::get_if<capture::GalleryStripSize>(&c)) {
    return in_gallery(strip->pane_id, [&](const GalleryAt& g) { return drag_strip_size(g, strip->grab); });
  }
  if (const auto* scrub = std::get_if<capture::GalleryStrip>(&c)) {
    return in_gallery(scrub->pane_id, [&](const GalleryAt& g) { return drag_strip_position(g, scrub->grab); });
  }
  if (const auto* bar = std::get_if<capture::GalleryScrollbar>(&c)) {
    return in_gallery(bar->pane_id, [&](const GalleryAt& g) { return drag_details_scrollbar(ui, g, *bar); });
  }
  // The chooser's drag gets the capture itself to write to, which is why the capture is not const
  // in this function.
  if (auto* chooser = std::get_if<capture::GallerySideChooser>(&c)) {
    return in_gallery(chooser->pane_id,
                      [&](const GalleryAt& g) { return drag_side_chooser(g.tab, *chooser, g.split.image, g.x, g.y); });
  }
  return std::nullopt;
}

}  // namespace quorin::ui
