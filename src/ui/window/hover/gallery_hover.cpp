/*
 * Works out which gallery controls lie under a pane-local point and keeps the matching marks on
 * the tabs current. gallery_shown first decides whether the pane shows a gallery and splits its
 * area; the floating strip and the stage's side buttons are then tested against that split to fill
 * a GalleryHover. hover_gallery_controls later copies that result to the active tab of the hit
 * pane and resets the active tabs of the others.
 */
#include "ui/window/hover/gallery_hover.h"

#include <algorithm>
#include <optional>

#include "base/assign_changed.h"
#include "store/settings/look_settings.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/hover/tab_hover_flag.h"

namespace quorin::ui {

namespace {

constexpr float kRevealedSlop = 6.0F;
constexpr float kEdgeBand = 16.0F;
constexpr float kStartedToShow = 0.05F;

// A floating strip counts as hovered over itself (and a little around it)
// once it shows, and before that over the band along the edge it slides in
// from, measured on the place it takes when fully out.
bool over_floating_strip(const Tab& tab, const GalleryPaneArea& at, const Rect& shown, float x, float y) {
  if (!tab.gallery_strip_sliding) return false;
  // A reveal of exactly 0.05 still uses the edge band. Past it, a strip of 200 by 80 at (10, 20)
  // answers over 212 by 92 from (4, 14).
  if (tab.gallery_strip_reveal > kStartedToShow) {
    if (shown.width < 1.0F || shown.height < 1.0F) return false;
    return touches_point(Rect{shown.x - kRevealedSlop, shown.y - kRevealedSlop, shown.width + 2.0F * kRevealedSlop,
                       shown.height + 2.0F * kRevealedSlop},
                  x, y);
  }
  const Rect strip = gallery_areas(tab.gallery_strip_side, at.area, at.bottom, gallery_thumbnail_size(tab),
                                   tab.gallery_top_offset, store::font_size())
                         .strip;
  if (strip.width < 1.0F || strip.height < 1.0F) return false;
  // The band is never thicker than the strip: a strip 10 wide gives a band of 10, not 16.
  const float w = std::min(kEdgeBand, strip.width);
  const float h = std::min(kEdgeBand, strip.height);
  switch (tab.gallery_strip_side) {
    // The band lies on the strip's outer edge. For a strip at y 500 that is 100 high, side 0 tests
    // y from 584 to 600.
    case 0: return touches_point(Rect{strip.x, strip.y + strip.height - h, strip.width, h}, x, y);
    case 1: return touches_point(Rect{strip.x, strip.y, strip.width, h}, x, y);
    case 2: return touches_point(Rect{strip.x, strip.y, w, strip.height}, x, y);
    default: return touches_point(Rect{strip.x + strip.width - w, strip.y, w, strip.height}, x, y);
  }
}

// A gallery pane's area and how its tab splits it; none for a pane that
// shows no gallery.
struct GalleryShown {
  // Refers to the pane's own tab, so a GalleryShown must not outlive the pane or a change to its
  // tabs.
  const Tab& tab;
  GalleryPaneArea at;
  GallerySplit split;
};
std::optional<GalleryShown> gallery_shown(const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // A preview or terminal tab shows no gallery, even with its view mode set to Gallery.
  if (tab.view_mode != fs::ViewMode::Gallery || tab.preview || tab.terminal) return std::nullopt;
  const GalleryPaneArea at = gallery_pane_area(pane, p.rect.rect.width, p.rect.rect.height);
  return GalleryShown{.tab = tab, .at = at, .split = gallery_split(tab, at.area, at.bottom)};
}

std::optional<StageButtons> buttons_of(const Rect& stage) {
  if (stage.width < kMinStageForButtons || stage.height < kMinStageForButtons) return std::nullopt;
  return stage_side_buttons(stage);
}

}  // namespace

std::optional<StageButtons> gallery_stage_buttons_at(const Pane& pane, const PanePoint& p) {
  const std::optional<GalleryShown> shown = gallery_shown(pane, p);
  // Uses the same split and size test as gallery_hover_at, so callers get the rectangles the hover
  // is tested against.
  return shown ? buttons_of(shown->split.image) : std::nullopt;
}

GalleryHover gallery_hover_at(const Pane& pane, const PanePoint& p) {
  GalleryHover out;
  const std::optional<GalleryShown> shown = gallery_shown(pane, p);
  if (!shown) return out;
  const Tab& tab = shown->tab;
  // Filled before the stage size test, so the strip still reacts when the stage is too small for
  // buttons.
  out.filmstrip = over_floating_strip(tab, shown->at, shown->split.strip, p.x, p.y);
  const std::optional<StageButtons> stage_buttons = buttons_of(shown->split.image);
  if (!stage_buttons) return out;
  const StageButtons& buttons = *stage_buttons;
  out.strip_button = gallery_side_button_hover(buttons.upper, tab.gallery_side_fan, p.x, p.y);
  out.info_button = gallery_side_button_hover(buttons.lower, tab.gallery_details_fan, p.x, p.y);
  using ui::SideChooserHover;
  // The first hit wins: the upper button's fanned-out sides, the upper button, then the same two
  // for the lower one. Over a button itself, side keeps its default of 255.
  if (const std::uint8_t side = gallery_side_fan_hit(buttons.upper, tab.gallery_side_fan, p.x, p.y); side != kNoSide) {
    out.chooser = SideChooserHover::StripSide;
    out.side = side;
  } else if (point_in_rect_slop(buttons.upper, p.x, p.y)) {
    out.chooser = SideChooserHover::StripButton;
  } else if (const std::uint8_t info_side = gallery_side_fan_hit(buttons.lower, tab.gallery_details_fan, p.x, p.y);
             info_side != kNoSide) {
    out.chooser = SideChooserHover::InfoSide;
    out.side = info_side;
  } else if (point_in_rect_slop(buttons.lower, p.x, p.y)) {
    out.chooser = SideChooserHover::InfoButton;
  }
  return out;
}

bool hover_gallery_controls(UiState& ui, std::uint32_t hit_pane_id, const GalleryHover& hover) {
  // Joined with |= rather than ||, so each later store still runs after an earlier one has
  // reported a change.
  bool changed = set_tab_hover_flag(ui, hover.strip_button, hit_pane_id, ui::TabHoverFlag::StripButton);
  changed |= set_tab_hover_flag(ui, hover.filmstrip, hit_pane_id, ui::TabHoverFlag::Filmstrip);
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    ui::TabHoverMarks& marks = active_tab(pane).hover_marks;
    const bool hit = pane.id == hit_pane_id;
    changed |= base::assign_changed(marks.info_button, hit && hover.info_button);
    changed |= base::assign_changed(marks.side_chooser, hit ? hover.chooser : ui::SideChooserHover::None);
    // 255 equals GalleryHover's default side, so leaving a pane and hovering no side store the
    // same mark.
    changed |= base::assign_changed(marks.side_chooser_side, hit ? hover.side : std::uint8_t{255});
  });
  return changed;
}

}  // namespace quorin::ui
