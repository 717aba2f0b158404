#include "ui/overlays/placement/preview_placement.h"

#include <string>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/chrome/window_panes/pane_area_hit.h"

namespace quorin::ui {

namespace {

constexpr std::uint32_t kHalfFlag = 1;
constexpr std::uint32_t kStackedHalves = 1U << 8;
constexpr std::uint32_t kSecondHalf = 1U << 16;

void shape_labels(PreviewPlacement& placement, text::FontContext& fonts, std::size_t count) {
  placement.hint = text::shape_ui_label(fonts, i18n::tr(i18n::TextId::pv_place_hint));
  placement.labels.clear();
  for (std::size_t n = 1; n <= count; ++n) {
    const std::string label = i18n::fill_placeholder(i18n::tr(i18n::TextId::pv_place_group), "n", std::to_string(n));
    placement.labels.push_back(text::shape_ui_label(fonts, label));
  }
}

}  // namespace

void open_preview_placement(PreviewPlacement& placement, text::FontContext& fonts, std::uint32_t source_pane,
                            std::size_t pane_count) {
  placement.active = true;
  placement.source_pane = source_pane;
  placement.target = {};
  shape_labels(placement, fonts, pane_count);
}

void close_preview_placement(PreviewPlacement& placement) {
  placement.active = false;
  placement.target = {};
}

void reshape_preview_placement(PreviewPlacement& placement, text::FontContext& fonts) {
  if (placement.labels.empty() && placement.hint.runs.empty()) return;
  shape_labels(placement, fonts, placement.labels.size());
}

PlacementTarget placement_target_at(const PaneLayout& layout, float x, float y) {
  const PaneAreaHit hit = pane_area_hit(layout, x, y);
  PlacementTarget target{.pointer_x = x, .pointer_y = y};
  switch (hit.kind) {
    case PaneAreaHit::Kind::Nothing: return {};
    case PaneAreaHit::Kind::Divider:
      target.kind = PlacementTarget::Kind::Divider;
      target.id = hit.split_id;
      return target;
    case PaneAreaHit::Kind::Pane:
      target.kind = hit.zone.split ? PlacementTarget::Kind::Half : PlacementTarget::Kind::Pane;
      target.id = hit.zone.pane_id;
      target.vertical = hit.zone.split && hit.zone.vertical;
      target.second_half = hit.zone.split && hit.zone.second_half;
      return target;
  }
  return {};
}

Rect pane_half_rect(const Rect& pane, std::uint32_t flags) {
  if ((flags & kHalfFlag) == 0) return pane;
  const bool second = (flags & kSecondHalf) != 0;
  if ((flags & kStackedHalves) != 0) {
    const float h = pane.height / 2;
    return Rect{pane.x, second ? pane.y + h : pane.y, pane.width, h};
  }
  const float w = pane.width / 2;
  return Rect{second ? pane.x + w : pane.x, pane.y, w, pane.height};
}

std::uint32_t pane_half_flags(const PlacementTarget& target) {
  if (target.kind != PlacementTarget::Kind::Half) return 0;
  return kHalfFlag + (target.vertical ? kStackedHalves : 0) + (target.second_half ? kSecondHalf : 0);
}

}  // namespace quorin::ui
