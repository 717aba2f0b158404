/*
 * Runs a side chooser from press to release. Moves past the start distance write the chooser and
 * its target side into tab.chooser_drag, which the ghost and the fan animation read; the release
 * clears it and either moves the region or, for a plain click, toggles it. The fan's openness
 * feeds back into the choice of target, since its options can be hit only once it is open enough.
 */
#include "ui/views/gallery/side_chooser_drag.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/assign_changed.h"
#include "ui/kit/paint/animation.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/stage_controls.h"

namespace quorin::ui {

namespace {

constexpr float kFanSnap = 0.001F;

float Tab::*fan_member(ChooserDragKind chooser) {
  return chooser == ChooserDragKind::Details ? &Tab::gallery_details_fan : &Tab::gallery_side_fan;
}

}  // namespace

std::uint8_t nearest_stage_side(const Rect& stage, float x, float y) {
  // How far the point lies beyond each edge, outwards: inside the stage
  // every one is negative and the largest is the nearest edge; outside it,
  // the largest is the side the pointer has gone furthest past.
  const std::array<float, 4> beyond{y - (stage.y + stage.height), stage.y - y, stage.x - x,
                                    x - (stage.x + stage.width)};
  // max_element returns the first of equal values, which settles ties in side order. In a 100 by
  // 100 stage at the origin, point (50, 90) gives -10, -90, -50, -50, so side 0.
  return static_cast<std::uint8_t>(std::ranges::max_element(beyond) - beyond.begin());
}

float chooser_fan(const Tab& tab, ChooserDragKind chooser) { return tab.*fan_member(chooser); }

std::uint8_t chooser_target_side(const Tab& tab, ChooserDragKind chooser, const Rect& stage, float x, float y) {
  // On a smaller stage the fan is left out and the nearest edge alone decides.
  if (stage.width >= kMinStageForButtons && stage.height >= kMinStageForButtons) {
    const StageButtons buttons = stage_side_buttons(stage);
    const Rect& button = chooser == ChooserDragKind::Details ? buttons.lower : buttons.upper;
    const std::uint8_t option = gallery_side_fan_hit(button, chooser_fan(tab, chooser), x, y);
    if (option != kNoSide) return option;
  }
  return nearest_stage_side(stage, x, y);
}

std::optional<Rect> side_drag_ghost(const Tab& tab, std::uint8_t side, const Rect& area, float bottom) {
  if (side > 3) return std::nullopt;
  // A copy is altered and laid out, so the tab keeps its real placement while the ghost shows.
  RegionPlacement placement = region_placement(tab);
  std::optional<Rect> ghost;
  switch (tab.chooser_drag.kind) {
    case ChooserDragKind::None: return std::nullopt;
    case ChooserDragKind::Strip:
      placement.strip.side = side;
      // Measures a sliding strip at its full extent, even if it is tucked away now.
      placement.strip.reveal = 1.0F;
      ghost = gallery_split_placed(tab, placement, area, bottom).strip;
      break;
    case ChooserDragKind::Details:
      placement.details_side = side;
      placement.details_hidden = false;
      ghost = gallery_split_placed(tab, placement, area, bottom).info;
      break;
  }
  // Written as negated comparisons so that a NaN size is rejected as well.
  if (!ghost || !(ghost->width > 1.0F) || !(ghost->height > 1.0F)) return std::nullopt;
  return ghost;
}

bool drag_side_chooser(Tab& tab, capture::GallerySideChooser& press, const Rect& stage, float x, float y) {
  // Once started, a press stays a drag, even if the pointer comes back to where it went down.
  if (!press.started) {
    const float dx = x - press.press_x;
    const float dy = y - press.press_y;
    if (dx * dx + dy * dy < kDragStartDistanceSquared) return false;
    press.started = true;
  }
  const ChooserDrag next{.kind = press.chooser, .target = chooser_target_side(tab, press.chooser, stage, x, y)};
  return base::assign_changed(tab.chooser_drag, next);
}

bool set_region_side(Tab& tab, ChooserDragKind chooser, std::uint8_t side) {
  if (side > 3) return false;
  if (chooser == ChooserDragKind::Details) return base::assign_changed(tab.gallery_details_side, side);
  // An unchanged side stops here, so the gallery is not moved to the cursor for nothing.
  if (chooser != ChooserDragKind::Strip || !base::assign_changed(tab.gallery_strip_side, side)) return false;
  sync_gallery_to_cursor(tab);
  return true;
}

bool finish_side_chooser(Tab& tab, const capture::GallerySideChooser& press) {
  // Takes the drag and clears it in one step, so it ends on every path, click or drag.
  const ChooserDrag drag = std::exchange(tab.chooser_drag, ChooserDrag{});
  // The side must be set first: with the operands swapped, a drag on show would short-circuit and
  // the region would never move.
  if (press.started) return set_region_side(tab, press.chooser, drag.target) || drag != ChooserDrag{};
  if (press.chooser == ChooserDragKind::Details) {
    tab.gallery_details_hidden = !tab.gallery_details_hidden;
  } else {
    tab.gallery_strip_sliding = !tab.gallery_strip_sliding;
    // The reveal is set outright to match the new mode: 1 when the strip starts to float, 0 when
    // it docks.
    tab.gallery_strip_reveal = tab.gallery_strip_sliding ? 1.0F : 0.0F;
  }
  return true;
}

bool end_chooser_drag(Tab& tab) { return base::assign_changed(tab.chooser_drag, ChooserDrag{}); }

bool step_chooser_fans(Tab& tab, float k) {
  bool moving = false;
  for (const ChooserDragKind chooser : {ChooserDragKind::Strip, ChooserDragKind::Details}) {
    const float target = tab.chooser_drag.kind == chooser ? 1.0F : 0.0F;
    // The non-short-circuiting |= lets both fans step in each frame, so one can close while the
    // other opens.
    moving |= slide_towards(tab.*fan_member(chooser), target, k, kFanSnap);
  }
  return moving;
}

}  // namespace quorin::ui
