#include "ui/window/actions/preview_placement_actions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ops/jobs/record_activity.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/drag/tab_drop.h"

namespace quorin::ui {

namespace {

SplitDirection placement_direction_of(bool vertical) { return vertical ? SplitDirection::Stacked : SplitDirection::SideBySide; }

// Where the tab drop puts a tab for the target; none for a divider the
// layout no longer has.
std::optional<TabDropTarget> placement_drop_target(const PlacementTarget& t, const PaneLayout& layout) {
  using K = PlacementTarget::Kind;
  switch (t.kind) {
    case K::Pane: return TabDropTarget{.kind = TabDropTarget::Kind::Pane, .pane_id = t.id};
    case K::Half:
      return TabDropTarget{
          .kind = TabDropTarget::Kind::Split, .pane_id = t.id, .direction = placement_direction_of(t.vertical), .after = t.second_half};
    case K::Divider:
      for (const SplitDivider& d : layout.dividers) {
        if (d.split_id == t.id) {
          return TabDropTarget{.kind = TabDropTarget::Kind::Chain, .direction = placement_direction_of(d.stacked), .divider = d};
        }
      }
      return std::nullopt;
    case K::None: return std::nullopt;
  }
  return std::nullopt;
}

std::size_t placement_group_number(const UiState& ui, std::uint32_t pane_id) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  const auto at = std::find(ids.begin(), ids.end(), pane_id);
  return at == ids.end() ? 0 : static_cast<std::size_t>(at - ids.begin()) + 1;
}

}  // namespace

bool start_preview_placement(UiState& ui, text::FontContext& fonts, std::optional<std::uint32_t> source_pane) {
  if (!source_pane || find_pane(ui.pane_root, *source_pane) == nullptr) return false;
  clear_hover(ui);
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  open_preview_placement(ui.preview_placement, fonts, *source_pane, ids.size());
  return true;
}

bool preview_placement_hover(UiState& ui, const PaneArea& area, float x, float y) {
  PreviewPlacement& placement = ui.preview_placement;
  if (!placement.active) return false;
  PlacementTarget target = placement_target_at(layout_panes(ui, area.content), x, y);
  // Only a divider's band follows the pointer along it.
  if (target.kind != PlacementTarget::Kind::Divider) target.pointer_x = target.pointer_y = 0;
  if (target == placement.target) return false;
  placement.target = target;
  return true;
}

bool preview_placement_press(UiState& ui, const ui::TabContext& ctx, TabMarkSlot& marks, const PaneArea& area, float x,
                             float y) {
  PreviewPlacement& placement = ui.preview_placement;
  const std::uint32_t source = placement.source_pane;
  close_preview_placement(placement);
  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<TabDropTarget> target = placement_drop_target(placement_target_at(layout, x, y), layout);
  if (!target || find_pane(ui.pane_root, source) == nullptr) return true;
  fs::PreviewFollow follow;
  follow.kind = fs::PreviewFollow::Kind::Group;
  follow.pane_id = source;
  const std::uint32_t receiving = place_dropped_tab(ui, *target, new_preview_tab(ctx, std::move(follow)), area);
  ui.focused_pane_id = receiving;
  // The new tab shows what the source tab selects: that tab's own details
  // panel steps aside until the toast's Undo or the panel's toggle.
  Pane* source_pane = find_pane(ui.pane_root, source);
  const FeedMarkResult mark =
      source_pane != nullptr && !source_pane->tabs.empty() ? mark_preview_feed(active_tab(*source_pane), marks) : FeedMarkResult{};
  ops::ActivityPayload payload;
  // The group number is both the entry's name and the label its toast
  // and its row in the activity panel show.
  const std::string group = std::to_string(placement_group_number(ui, receiving));
  payload.names.push_back(group);
  payload.detail = group;
  payload.extra = mark.collapsed ? 1 : 0;
  ops::record_activity(store::ActivityKind::pv_new, 1, 0, std::move(payload));
  return true;
}

}  // namespace quorin::ui
