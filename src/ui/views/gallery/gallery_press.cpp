/*
 * Routes a pointer press in the gallery view to the control under it. The pane is laid out once,
 * then a fixed sequence of steps is asked in turn; a step returns true when it takes the press and
 * none to pass it on. Controls that can be dragged leave a capture holding the pane's id and where
 * they were grabbed, while selections and jumps change the tab at once. Positions are in pane
 * coordinates, so the press and the pane size passed with it must belong to the same layout.
 */
#include "ui/views/gallery/gallery_press.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "fs/tabs/selection.h"
#include "store/settings/look_settings.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/gallery/gallery_details.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/views/gallery/gallery_name_rect.h"

namespace quorin::ui {

namespace {

constexpr float kBarSlop = 4.0F;
constexpr float kScrubSlop = 6.0F;
constexpr float kCheckBox = 14.0F;

// The coordinate across a region's inner edge (the one facing the stage)
// and the edge's position on it.
struct InnerEdge {
  bool along_y = false;  // the edge runs left to right: it moves in y
  float position = 0.0F;
};
// The inner edge lies opposite the docking side: a region below the stage (side 0) is resized by
// its top, one on the left (side 2) by its right edge.
InnerEdge inner_edge(const Rect& r, std::uint8_t side) {
  switch (side) {
    case 0: return {true, r.y};
    case 1: return {true, r.y + r.height};
    case 2: return {false, r.x + r.width};
    default: return {false, r.x};
  }
}
// How far from the edge the press landed, such as 3 for a pointer at 503 and an edge at 500.
// Keeping it in the capture means the edge need not jump to the pointer when the drag begins.
float grab_of(const InnerEdge& edge, float x, float y) { return (edge.along_y ? y : x) - edge.position; }

// What the steps share. It is passed as const, but the window, pane and tab are references, so
// steps still change them. `split` is computed once beforehand; a step that moves a region or the
// scroll takes the press, so no later step works with an outdated layout.
struct GalleryPress {
  const GalleryPressWindow& window;
  const std::function<void()>& forget_row_click;
  Pane& pane;
  Tab& tab;
  GalleryPaneArea at;
  GallerySplit split;
  float x;
  float y;
  float width;   // of the pane
  float height;
};

std::optional<bool> press_on_choosers(const GalleryPress& g) {
  const Rect& stage = g.split.image;
  // On a stage too small for the buttons neither they nor an open fan can be pressed, and the
  // press goes on to the next step.
  if (stage.width < kMinStageForButtons || stage.height < kMinStageForButtons) return std::nullopt;
  Tab& tab = g.tab;
  const StageButtons buttons = stage_side_buttons(stage);
  const std::array<std::pair<ChooserDragKind, Rect>, 2> choosers{
      std::pair{ChooserDragKind::Strip, buttons.upper}, std::pair{ChooserDragKind::Details, buttons.lower}};
  // The options of both fans are tried before either button, so an option lying over the other
  // chooser's button wins.
  for (const auto& [chooser, button] : choosers) {
    const std::uint8_t side = gallery_side_fan_hit(button, chooser_fan(tab, chooser), g.x, g.y);
    if (side != kNoSide) {
      set_region_side(tab, chooser, side);
      return true;
    }
  }
  // A chooser's own button is held: released in place it is a click (the
  // strip's floats or docks the strip, the details one shows or hides the
  // panel); dragged, it moves its region to another side.
  for (const auto& [chooser, button] : choosers) {
    if (!point_in_rect_slop(button, g.x, g.y)) continue;
    g.window.capture =
        capture::GallerySideChooser{.pane_id = g.pane.id, .chooser = chooser, .press_x = g.x, .press_y = g.y};
    return true;
  }
  return std::nullopt;
}

// Handles both scrollbars of the details panel, the vertical one first. The content is measured
// again here because it decides which bars exist and how long their thumbs are.
std::optional<bool> press_on_details_bars(const GalleryPress& g) {
  if (!g.split.info) return std::nullopt;
  const auto details = gallery_details(g.tab, g.window.labels);
  if (!details) return std::nullopt;
  const Rect& panel = *g.split.info;
  const InfoContentSize content = gallery_details_content(*details, g.tab.gallery_details_side, ui_line_height());
  const DetailsScrollbars bars = details_scrollbars(g.tab, panel, content);
  for (const bool horizontal : {false, true}) {
    const auto& bar = horizontal ? bars.horizontal : bars.vertical;
    if (!bar) continue;
    const Rect& t = bar->track;
    // Along the track the press must lie within its ends; across, up to 4 px either side of its
    // centre line counts, which makes the thin bar easier to hit.
    const bool hit = horizontal ? g.x >= t.x && g.x <= t.x + t.width && std::fabs(g.y - (t.y + t.height / 2.0F)) <= kBarSlop
                                : g.y >= t.y && g.y <= t.y + t.height && std::fabs(g.x - (t.x + t.width / 2.0F)) <= kBarSlop;
    if (!hit) continue;
    const float pointer = horizontal ? g.x : g.y;
    const float thumb_start = horizontal ? bar->thumb.x : bar->thumb.y;
    const float thumb_length = horizontal ? bar->thumb.width : bar->thumb.height;
    const bool on_thumb = pointer >= thumb_start && pointer <= thumb_start + thumb_length;
    // On the thumb, the grab keeps the pressed spot under the pointer: a thumb from 100 to 150
    // pressed at 110 gives 10. Off it, half the length is used, so a press at 170 puts the start
    // at 145 and centres the thumb, unless the track ends first.
    const float grab = on_thumb ? pointer - thumb_start : thumb_length / 2.0F;
    g.window.capture =
        capture::GalleryScrollbar{.pane_id = g.pane.id, .grab = grab, .axis = static_cast<std::uint8_t>(horizontal ? 0 : 1)};
    // Applied at once so that a press beside the thumb jumps without waiting for a pointer move.
    // The result is not needed: the bar was hit, so the press is taken even if nothing scrolled.
    drag_gallery_scrollbar(g.tab, InfoScrollDrag{.horizontal = horizontal, .pointer = pointer, .grab = grab}, panel,
                           content);
    return true;
  }
  return std::nullopt;
}

std::optional<bool> press_on_details_edge(const GalleryPress& g) {
  if (!info_divider_hit(g.tab, g.x, g.y, g.at.area, g.at.bottom)) return std::nullopt;
  // A hit means the panel exists: the test derives its rectangle from the same tab, area and
  // bottom band as `split`, so `info` holds a value here.
  const InnerEdge edge = inner_edge(*g.split.info, g.tab.gallery_details_side);
  g.window.capture = capture::GalleryPanelSize{.pane_id = g.pane.id, .grab = grab_of(edge, g.x, g.y)};
  return true;
}

// The strip's scrub line is its scrollbar: a press within 6 px of it
// across and along takes the thumb (or centres it under the pointer) and
// moves the gallery there at once.
std::optional<bool> press_on_scrub_line(const GalleryPress& g) {
  Tab& tab = g.tab;
  // A strip that slides in and out offers its scrub line only once it is at least 98 % out.
  if (tab.gallery_strip_sliding && tab.gallery_strip_reveal < 0.98F) return std::nullopt;
  const float font = store::font_size();
  const auto bar = strip_scrollbar(g.split.strip, tab.gallery_strip_side, tab.rows.size(), tab.gallery_index, font);
  if (!bar) return std::nullopt;
  const Rect& t = bar->track;
  const Rect grown{t.x - kScrubSlop, t.y - kScrubSlop, t.width + 2 * kScrubSlop, t.height + 2 * kScrubSlop};
  if (!touches_point(grown, g.x, g.y)) return std::nullopt;
  const bool vertical = g.split.vertical;
  const float pointer = vertical ? g.y : g.x;
  const float thumb_start = vertical ? bar->thumb.y : bar->thumb.x;
  const float thumb_length = vertical ? bar->thumb.height : bar->thumb.width;
  const bool on_thumb = pointer >= thumb_start && pointer <= thumb_start + thumb_length;
  // Same rule as for the details bars: keep the pressed spot, or take the thumb by its middle.
  const float grab = on_thumb ? pointer - thumb_start : thumb_length / 2.0F;
  g.window.capture = capture::GalleryStrip{.pane_id = g.pane.id, .grab = grab};
  // When no position can be worked out the gallery stays where it is, but the capture stands and
  // the press is still taken.
  if (const auto position =
          strip_position_from_drag(strip_frame_of(tab, g.at.area, g.at.bottom), tab.rows.size(), pointer, grab)) {
    // Index and target are set to the same value, so the gallery jumps with the thumb and has no
    // distance left to glide.
    tab.gallery_index = *position;
    tab.gallery_target = *position;
    tab.gallery_target_pinned = true;
  }
  return true;
}

// Starts resizing the strip. It comes after the scrub line, so where the two reach over each other
// the press scrolls.
std::optional<bool> press_on_strip_edge(const GalleryPress& g) {
  if (!strip_divider_hit(g.tab, g.x, g.y, g.at.area, g.at.bottom).hit) return std::nullopt;
  const InnerEdge edge = inner_edge(g.split.strip, g.tab.gallery_strip_side);
  g.window.capture = capture::GalleryStripSize{.pane_id = g.pane.id, .grab = grab_of(edge, g.x, g.y)};
  return true;
}

// Maps the press to a row at the strip's present position, which may lie between two rows while
// the gallery glides, then decides between the check box and the thumbnail itself.
std::optional<bool> press_on_thumbnail(const GalleryPress& g) {
  Tab& tab = g.tab;
  const StripFrame frame = strip_frame_of(tab, g.at.area, g.at.bottom);
  const auto row = gallery_item_at(frame, tab.rows.size(), g.x, g.y, tab.gallery_index);
  if (!row) return std::nullopt;
  const auto path = fs::entry_path_at_row(tab, *row);
  if (!path) return std::nullopt;
  const float font = frame.font_size;
  const bool vertical = g.split.vertical;
  const StripPoint center = strip_item_center(g.split.strip, vertical, *row, tab.gallery_index, font);
  // Thumbnails are scaled by their distance from the current position, so the check box has to be
  // placed from the scaled side, not from the cell's.
  const float side = strip_cell(g.split.strip, vertical, font).thumb * strip_item_scale(*row, tab.gallery_index).size;
  // The box sits 3 px inside the thumbnail's top-left corner: with its centre at 200 and a side of
  // 80 it runs from 163 to 177.
  const Rect box{center.x - side / 2.0F + 3.0F, center.y - side / 2.0F + 3.0F, kCheckBox, kCheckBox};
  if (touches_point(box, g.x, g.y)) {
    // Returns before the cursor and gallery target are set below, so ticking items does not itself
    // choose a new current one.
    fs::set_item_selected(tab, *path, !tab.selection.contains(*path));
    g.forget_row_click();
    return true;
  }
  // Elsewhere on the thumbnail the item becomes the current one: the
  // cursor moves to it and the stage glides over.
  tab.cursor = *path;
  // Both ends of a range selection are dropped, so none stays behind from the earlier cursor.
  tab.range_anchor.reset();
  tab.range_end.reset();
  ui::set_gallery_target(tab, static_cast<float>(*row));
  return true;
}

// With the batch-rename bar open on the pane, a press on the stage item's
// name hands that item to the bar: its own new name is typed in place.
std::optional<bool> press_on_stage_name(const GalleryPress& g) {
  if (g.window.batch == nullptr || g.tab.rows.empty()) return std::nullopt;
  const auto path = fs::entry_path_at_row(g.tab, ui::gallery_row(g.tab));
  if (!path) return std::nullopt;
  const auto name = item_name_rect_gallery(g.window.previews, g.pane, g.width, g.height, *path);
  if (!name || !touches_point(*name, g.x, g.y)) return std::nullopt;
  // The bar may refuse the item; the press then counts as not taken.
  if (!request_batch_row_edit(*g.window.batch, *path)) return std::nullopt;
  return true;
}

}  // namespace

std::optional<bool> press_gallery_controls(const GalleryPressWindow& window, Pane& pane, const PaneLocalPress& press,
                                           const std::function<void()>& forget_row_click) {
  Tab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Gallery) return std::nullopt;
  const GalleryPaneArea at = gallery_pane_area(pane, press.pane_width, press.pane_height);
  const GalleryPress g{.window = window,
                       .forget_row_click = forget_row_click,
                       .pane = pane,
                       .tab = tab,
                       .at = at,
                       .split = gallery_split(tab, at.area, at.bottom),
                       .x = press.x,
                       .y = press.y,
                       .width = press.pane_width,
                       .height = press.pane_height};
  // The order settles overlaps. A floating strip lies over the stage, so its scrub line, edge and
  // thumbnails are asked before the name on the stage.
  for (const auto step : {press_on_choosers, press_on_details_bars, press_on_details_edge, press_on_scrub_line,
                          press_on_strip_edge, press_on_thumbnail, press_on_stage_name}) {
    // The test is whether a step returned a value at all, not what that value is.
    if (const auto taken = step(g)) return taken;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
