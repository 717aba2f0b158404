/*
 * Divides the gallery's area into the thumbnail strip, the image stage and the details panel, and
 * answers which of their edges or areas a point touches. The strip is cut off first, then the
 * panel is cut from what remains. A docked strip takes room from the stage, while a floating one
 * lies over a stage that keeps the whole area. Hit tests compute the split afresh from the tab, so
 * they agree with any drawing that passes the same area and bottom band.
 */
#include "ui/views/gallery/gallery_split.h"

#include <algorithm>
#include <cmath>

#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"

namespace quorin::ui {

namespace {

// The image keeps at least this much along the split; the details panel gives way first.
constexpr float kImageKeeps = 200.0F;
constexpr float kDividerSlop = 4.0F;

Rect union_of(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return Rect{x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// The strip moved out of the area by the part not yet revealed.
Rect slid_strip(Rect strip, std::uint8_t side, float reveal) {
  const float hidden = 1.0F - std::clamp(reveal, 0.0F, 1.0F);
  switch (side) {
    // Moves the strip off towards its own side: 160 px high and a quarter revealed, it is shifted
    // by 0.75 * 160 = 120 px.
    case 0: strip.y += hidden * strip.height; break;
    case 1: strip.y -= hidden * strip.height; break;
    case 2: strip.x -= hidden * strip.width; break;
    default: strip.x += hidden * strip.width; break;
  }
  return strip;
}

// Common core of the public splits. The strip is first placed as if docked, because a floating
// strip's stage and `docked_image` are both derived from that placement.
GallerySplit split_with(const StripPlacement& strip, const Rect& area, float bottom, float top_offset, float thumb,
                        float font_size, bool info_hidden, std::uint8_t info_side, float info_size) {
  const GalleryAreas areas = gallery_areas(strip.side, area, bottom, thumb, top_offset, font_size);
  GallerySplit split{.info = {}, .image = {}, .strip = areas.strip, .docked_image = {}, .vertical = areas.vertical};
  Rect stage = areas.stage;
  if (strip.floating) {
    // Joined from the strip's unshifted rectangle, so the stage and image keep their size while
    // the strip slides in and out.
    stage = union_of(areas.strip, areas.stage);
    split.strip = slid_strip(areas.strip, strip.side, strip.reveal);
  }
  const StageSplit inner = gallery_stage_split(info_hidden, info_side, info_size, stage);
  split.image = inner.image;
  split.info = inner.info;
  // The image's rectangle as it would be with the strip docked; for a docked strip that is simply
  // `image`.
  split.docked_image =
      strip.floating ? gallery_stage_split(info_hidden, info_side, info_size, areas.stage).image : split.image;
  return split;
}

// Where a point lies relative to an inner edge: across it (signed,
// positive towards the stage) and whether it is along the rectangle.
DividerHit edge_hit(const Rect& r, std::uint8_t side, float x, float y) {
  float distance = 0.0F;
  bool along = false;
  switch (side) {
    case 0:
      // For an edge at y 500 a point at 497 gives 3, on the stage's side, and is a hit; 505 gives
      // -5 and misses. The distance is filled in either way.
      distance = r.y - y;
      along = x >= r.x && x <= r.x + r.width;
      break;
    case 1:
      distance = y - (r.y + r.height);
      along = x >= r.x && x <= r.x + r.width;
      break;
    case 2:
      distance = x - (r.x + r.width);
      along = y >= r.y && y <= r.y + r.height;
      break;
    default:
      distance = r.x - x;
      along = y >= r.y && y <= r.y + r.height;
      break;
  }
  return DividerHit{.hit = along && std::abs(distance) <= kDividerSlop, .distance = distance};
}

bool in_gallery(const Tab& tab) { return tab.view_mode == fs::ViewMode::Gallery; }

}  // namespace

// Sides are numbered 0 below the stage, 1 above, 2 left and 3 right, for the strip and the details
// panel alike; the last two make it a column.
bool strip_is_vertical(std::uint8_t side) { return side == 2 || side == 3; }

float gallery_thumbnail_size(const Tab& tab) {
  const auto percent = tab.zoom_percent[static_cast<std::size_t>(store::ViewLevelKind::Gallery)];
  // The strip's base size scaled by the gallery's own zoom level: 120 at 150 % gives 180.
  return tab.gallery_strip_size * static_cast<float>(percent) / 100.0F;
}

GalleryAreas gallery_areas(std::uint8_t side, const Rect& area, float bottom, float thumb, float top_offset,
                           float font_size) {
  const float top = area.y + top_offset;
  // The top offset and the bottom band are taken off before anything is shared out, and the result
  // never falls below zero.
  const float usable = std::max(0.0F, area.height - bottom - top_offset);
  if (!strip_is_vertical(side)) {
    // Two font heights and 30 px are added to the thumbnail: font 14 and thumb 96 need 154 px,
    // leaving the stage 446 of 600. If less is usable the strip takes it all and the stage gets 0.
    const float strip_h = std::min(2.0F * font_size + thumb + 30.0F, usable);
    const float stage_h = std::max(0.0F, usable - strip_h);
    const bool below = side == 0;
    return GalleryAreas{.strip = Rect{area.x, below ? top + stage_h : top, area.width, strip_h},
                        .stage = Rect{area.x, below ? top : top + strip_h, area.width, stage_h},
                        .vertical = false};
  }
  // A column adds 28 px to the thumbnail and no font heights, so the font does not affect its
  // width.
  const float strip_w = std::min(thumb + 28.0F, area.width);
  const float stage_w = std::max(0.0F, area.width - strip_w);
  const bool left = side == 2;
  return GalleryAreas{.strip = Rect{left ? area.x : area.x + stage_w, top, strip_w, usable},
                      .stage = Rect{left ? area.x + strip_w : area.x, top, stage_w, usable},
                      .vertical = true};
}

StageSplit split_stage_info(const Rect& stage, std::uint8_t info_side, float info_size) {
  if (!strip_is_vertical(info_side)) {
    // On a stage 500 high a panel asking for 350 gets 300 and the image keeps 200. Below 200 the
    // panel shrinks to 0 and the image has the whole stage; `info` is then still set, with no
    // height.
    const float size = std::clamp(info_size, 0.0F, std::max(0.0F, stage.height - kImageKeeps));
    const float image_h = stage.height - size;
    const bool below = info_side == 0;
    return StageSplit{.image = Rect{stage.x, below ? stage.y : stage.y + size, stage.width, image_h},
                      .info = Rect{stage.x, below ? stage.y + image_h : stage.y, stage.width, size}};
  }
  const float size = std::clamp(info_size, 0.0F, std::max(0.0F, stage.width - kImageKeeps));
  const float image_w = stage.width - size;
  const bool left = info_side == 2;
  return StageSplit{.image = Rect{left ? stage.x + size : stage.x, stage.y, image_w, stage.height},
                    .info = Rect{left ? stage.x : stage.x + image_w, stage.y, size, stage.height}};
}

// A hidden panel gives no rectangle at all, unlike one squeezed to zero size, so callers can tell
// the two apart.
StageSplit gallery_stage_split(bool info_hidden, std::uint8_t info_side, float info_size, const Rect& stage) {
  if (info_hidden) return StageSplit{.image = stage, .info = {}};
  return split_stage_info(stage, info_side, info_size);
}

RegionPlacement region_placement(const Tab& tab) {
  return RegionPlacement{.strip = StripPlacement{.side = tab.gallery_strip_side,
                                                 .floating = tab.gallery_strip_sliding,
                                                 .reveal = tab.gallery_strip_reveal},
                         .details_side = tab.gallery_details_side,
                         .details_hidden = tab.gallery_details_hidden};
}

GallerySplit gallery_split(const Tab& tab, const Rect& area, float bottom) {
  return gallery_split_placed(tab, region_placement(tab), area, bottom);
}

// Sides, floating and hidden state come from `placement` while the sizes come from the tab, so
// another arrangement can be measured without changing the tab. `gallery_panel_width` is the
// panel's size across the split, hence its height when it lies above or below.
GallerySplit gallery_split_placed(const Tab& tab, const RegionPlacement& placement, const Rect& area, float bottom) {
  return split_with(placement.strip, area, bottom, tab.gallery_top_offset, gallery_thumbnail_size(tab),
                    store::font_size(), placement.details_hidden, placement.details_side, tab.gallery_panel_width);
}

GallerySplit gallery_split_with(const StripPlacement& strip, const Rect& area, float bottom, float top_offset,
                                float thumb, float font_size) {
  // With the panel hidden the side and size passed here have no effect, and the image fills the
  // stage.
  return split_with(strip, area, bottom, top_offset, thumb, font_size, true, 0, 0.0F);
}

std::optional<Rect> gallery_info_rect(const Tab& tab, const Rect& area, float bottom) {
  if (tab.gallery_details_hidden) return std::nullopt;
  return gallery_split(tab, area, bottom).info;
}

bool floating_strip_contains(const Tab& tab, float x, float y, const Rect& area, float bottom) {
  if (!in_gallery(tab) || !tab.gallery_strip_sliding) return false;
  // This is the strip after sliding, so a strip partly out answers only for where it stands now.
  const Rect strip = gallery_split(tab, area, bottom).strip;
  return x >= strip.x && x <= strip.x + strip.width && y >= strip.y && y <= strip.y + strip.height;
}

DividerHit strip_divider_hit(const Tab& tab, float x, float y, const Rect& area, float bottom) {
  // Until the strip is far enough out its edge is still moving with the reveal, so it cannot be
  // taken for resizing.
  if (tab.gallery_strip_sliding && tab.gallery_strip_reveal < kStripFullyOut) return {};
  return edge_hit(gallery_split(tab, area, bottom).strip, tab.gallery_strip_side, x, y);
}

bool info_divider_hit(const Tab& tab, float x, float y, const Rect& area, float bottom) {
  const auto info = gallery_info_rect(tab, area, bottom);
  // A hidden panel has no rectangle and therefore no edge to hit.
  return info && edge_hit(*info, tab.gallery_details_side, x, y).hit;
}

}  // namespace quorin::ui
