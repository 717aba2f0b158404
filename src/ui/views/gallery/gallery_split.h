#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// How the gallery view splits its area into the stage, the thumbnail strip
// and the info panel. Sides are numbered alike for the strip and the
// panel: 0 bottom, 1 top, 2 left, 3 right.

struct GallerySplit {
  std::optional<Rect> info;  // the info panel, when it shows
  Rect image;                // the stage less the info panel
  Rect strip;
  Rect docked_image;         // the image the strip would leave were it docked
  bool vertical = false;     // the strip runs top to bottom (sides 2 and 3)
  bool operator==(const GallerySplit&) const = default;
};

struct GalleryAreas {
  Rect strip;
  Rect stage;
  bool vertical = false;
  bool operator==(const GalleryAreas&) const = default;
};

struct StageSplit {
  Rect image;
  std::optional<Rect> info;
  bool operator==(const StageSplit&) const = default;
};

// What the strip of a gallery is: its side, whether it floats over the
// stage and how far it has slid out (0..1).
struct StripPlacement {
  std::uint8_t side = 0;
  bool floating = false;
  float reveal = 1.0F;
};

bool strip_is_vertical(std::uint8_t side);

// The thumbnail size of the tab: its strip size at the gallery's zoom.
float gallery_thumbnail_size(const Tab& tab);

// The strip and the stage in `area` less a `bottom` reserve and a top
// offset, for thumbnails of `thumb` px and labels at `font_size`.
GalleryAreas gallery_areas(std::uint8_t side, const Rect& area, float bottom, float thumb, float top_offset,
                           float font_size);
// The info panel takes its size of the stage on its side, leaving the
// image at least 200 px.
StageSplit split_stage_info(const Rect& stage, std::uint8_t info_side, float info_size);
StageSplit gallery_stage_split(bool info_hidden, std::uint8_t info_side, float info_size, const Rect& stage);

// Where a gallery's two regions go: the strip, and the details panel's
// side and whether it shows.
struct RegionPlacement {
  StripPlacement strip;
  std::uint8_t details_side = 3;
  bool details_hidden = false;
};
RegionPlacement region_placement(const Tab& tab);

// The split by the tab's own gallery settings and the UI font size.
GallerySplit gallery_split(const Tab& tab, const Rect& area, float bottom);
// The same with the regions placed as given instead of as the tab has
// them (sizes, zoom and offsets stay the tab's).
GallerySplit gallery_split_placed(const Tab& tab, const RegionPlacement& placement, const Rect& area, float bottom);
// The split for a given strip, without an info panel.
GallerySplit gallery_split_with(const StripPlacement& strip, const Rect& area, float bottom, float top_offset,
                                float thumb, float font_size);
std::optional<Rect> gallery_info_rect(const Tab& tab, const Rect& area, float bottom);

// A floating strip of a gallery tab lies under the point.
bool floating_strip_contains(const Tab& tab, float x, float y, const Rect& area, float bottom);

// The point lies along the strip (or the info panel) within 4 px of its
// inner edge; `distance` is signed, positive towards the stage.
struct DividerHit {
  bool hit = false;
  float distance = 0.0F;
};
DividerHit strip_divider_hit(const Tab& tab, float x, float y, const Rect& area, float bottom);
bool info_divider_hit(const Tab& tab, float x, float y, const Rect& area, float bottom);

// A sliding strip counts as out once it has moved this share of the way.
inline constexpr float kStripFullyOut = 0.95F;
// The least stage height that still shows the stage's buttons.
inline constexpr float kMinStageForButtons = 58.0F;

}  // namespace quorin::ui
