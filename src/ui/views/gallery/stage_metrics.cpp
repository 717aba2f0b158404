/*
 * Turns the stage rectangle, the line height and the tab's zoom into places for the current item's
 * picture and caption. The picture limit is checked first: when it is not positive, both the
 * baseline and the square come back as nullopt. Caption, square and hit test go through the same
 * side and top calculation, which keeps the caption under the icon and the pointer area on it.
 */
#include "ui/views/gallery/stage_metrics.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/paint/tag_dots.h"
#include "ui/views/file_view/gallery_position.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

constexpr float kMargin = 16.0F;
constexpr float kCaptionGap = 18.0F;
constexpr float kBaselineShare = 0.72F;

bool has_room(float limit) { return limit > 0.0F; }

}  // namespace

float ui_line_height() { return store::font_size() + 8.0F * store::spacing(); }

Rect stage_content_rect(const Rect& stage, float line) {
  return Rect{stage.x + kMargin, stage.y + kMargin, std::max(stage.width - 2.0F * kMargin, 1.0F),
              std::max(stage.height - 2.0F * kMargin - kCaptionGap - line, 1.0F)};
}

float stage_icon_limit(const Rect& stage, float line) {
  const float across = stage.width - 2.0F * kMargin;
  const float down = stage.height - 2.0F * kMargin - kCaptionGap - line;
  // Must precede the min: std::min(across, NaN) returns `across`, which would pass for real room.
  // A 400 x 300 stage with a 22-px line gives min(368, 228) = 228.
  if (std::isnan(across) || std::isnan(down)) return 0.0F;
  return std::min(across, down);
}

float stage_icon_top(const Rect& stage, float side, float line) {
  return stage.y + std::max((stage.height - (line + side + kCaptionGap)) / 2.0F, kMargin);
}

float stage_icon_side(const Tab& tab, const Rect& stage, const StageItem& item, float line) {
  const float shorter = std::min(stage.width, stage.height);
  const float side = item.folder ? std::max(shorter * (item.hovered ? 0.72F : 0.5F), 56.0F)
                                 : std::clamp(shorter * 0.4F, 56.0F, 128.0F);
  // Zoom applies after the 56..128 clamp and the limit comes last: a file on a 400 x 300 stage
  // starts at 120, zoom 2 makes 240, and a limit of 228 cuts it. A negative limit would come back
  // as a negative side, so callers test the limit first.
  return std::min(side * tab.zoom, stage_icon_limit(stage, line));
}

std::optional<float> stage_caption_baseline(const Tab& tab, const Rect& stage, const StageItem& item) {
  const float line = ui_line_height();
  if (!has_room(stage_icon_limit(stage, line))) return std::nullopt;
  if (item.card_preview) {
    const Rect content = stage_content_rect(stage, line);
    return content.y + content.height + kCaptionGap + kBaselineShare * line;
  }
  const float side = stage_icon_side(tab, stage, item, line);
  return stage_icon_top(stage, side, line) + side + kCaptionGap + kBaselineShare * line;
}

std::optional<Rect> stage_icon_rect(const Tab& tab, const Rect& stage, bool folder, bool renamed) {
  const float line = ui_line_height();
  if (!has_room(stage_icon_limit(stage, line))) return std::nullopt;
  const bool hovered = folder && !renamed && !tab.rows.empty() && tab.hovered_row == ui::gallery_row(tab);
  const float side = stage_icon_side(tab, stage, StageItem{.folder = folder, .hovered = hovered}, line);
  return Rect{stage.x + stage.width / 2.0F - side / 2.0F, stage_icon_top(stage, side, line), side, side};
}

Rect stage_name_rect(const Rect& stage, float baseline, float name_width, float line) {
  constexpr float kPad = 48.0F, kMaxWidth = 220.0F;
  const float width = std::max(std::min({name_width + kPad, kMaxWidth, stage.width - 2.0F * kMargin}), 0.0F);
  return Rect{stage.x + (stage.width - width) / 2.0F, baseline - kBaselineShare * line, width, line};
}

StageCaptionLine stage_caption_line(const Rect& stage, float name_width, std::size_t dots, bool archive) {
  const float room = std::max(stage.width - 2.0F * kMargin, 0.0F);
  // Probed at x 0 just for the room, since the real x depends on whether the name fits.
  const bool fits = name_width <= name_marks(0.0F, room, name_width, dots, archive).name_room;
  const float marks_width = tag_dots_width(dots) + archive_mark_room(archive);
  const float name_x =
      fits ? stage.x + stage.width / 2.0F - (name_width + marks_width) / 2.0F : stage.x + kMargin;
  return StageCaptionLine{.name_x = name_x, .fits = fits, .marks = name_marks(name_x, room, name_width, dots, archive)};
}

std::optional<std::size_t> stage_item_at(const Tab& tab, const Rect& stage, float x, float y) {
  if (tab.rows.empty()) return std::nullopt;
  const std::size_t row = ui::gallery_row(tab);
  if (row >= tab.rows.size() || tab.rows[row].entry >= tab.entries.size()) return std::nullopt;
  // The square has its present, possibly grown, size, so a hovered folder is easier to stay on
  // than to enter: with a shorter stage side of 300 at zoom 1, half the tile goes from 75 to 108
  // px.
  const std::optional<Rect> square = stage_icon_rect(tab, stage, tab.entries[tab.rows[row].entry].is_folder);
  if (!square || x < square->x || x > square->x + square->width || y < square->y || y > square->y + square->height) {
    return std::nullopt;
  }
  return row;
}

}  // namespace quorin::ui
