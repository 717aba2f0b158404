#include "ui/window/frame/window_animations.h"

#include <optional>
#include <variant>

#include "fs/rows/view_rows.h"
#include "store/settings/animation.h"
#include "ui/kit/paint/animation.h"
#include "ui/views/file_view/split_animations.h"
#include "ui/window/hover/popover_hover_open.h"
#include "ui/overlays/menus/context_menu_drag.h"
#include "ui/window/frame/overlay_animations.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/group_fold.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/window/frame/cursor_pulse_walk.h"
#include "ui/window/frame/item_move_walks.h"
#include "ui/window/frame/pane_animations.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// A group fold moves linearly over 0.18 s. When it ends, the record goes;
// a closed group is remembered as folded for its folder and the rows are
// rebuilt without it.
bool animate_group_fold(Tab& tab, float frame_time, const ui::TabContext& ctx) {
  if (!tab.group_animation) return false;
  GroupFoldAnimation& fold = *tab.group_animation;
  if (store::animate_towards(fold.progress, fold.target, frame_time, 0.18F, 0.0001F)) return true;
  const bool closed = fold.target <= 0.5F;
  if (closed) tab.folded_groups[fold.folder].insert(fold.key);
  stop_group_fold(tab);
  if (closed) rebuild_and_relabel(tab, ctx);
  return false;
}

bool animate_tabs(Pane& pane, float frame_time, const ui::TabContext& ctx) {
  bool moving = false;
  for (Tab& tab : pane.tabs) moving |= animate_group_fold(tab, frame_time, ctx);
  return moving;
}

bool animate_panes(PaneNode& root, const FrameStep& step, const ui::TabContext& ctx) {
  bool moving = animate_pane_state(root, step.animation_step);
  walk_panes(root, [&](Pane& pane) { moving |= animate_tabs(pane, step.dt, ctx); });
  return moving;
}

// The pane whose detail column is being moved or resized keeps its column
// animation for the drag.
std::optional<std::uint32_t> column_drag_pane(const UiState& ui) {
  if (const auto* move = std::get_if<capture::ColumnMove>(&ui.pointer.capture)) return move->pane_id;
  if (const auto* resize = std::get_if<capture::ColumnResize>(&ui.pointer.capture)) return resize->pane_id;
  return std::nullopt;
}

// The pop-up menu springs open and closed; whoever opens or closes it sets
// where the spring starts.
// Once a closed menu has faded out, its items go.
bool animate_context_menu(ContextMenu& menu, float step) {
  const float target = menu.open ? 1.0F : 0.0F;
  const bool rows_moving = step_menu_row_motion(menu, step);
  bool moving = false;
  if (menu.open_anim != target || menu.open_anim_velocity != 0.0F) {
    moving = spring_step(menu.open_anim, menu.open_anim_velocity, target, step, menu.open ? 0.22F : 0.16F);
  }
  if (!menu.open && !moving && !menu.items.empty()) clear_menu_items(menu);
  return moving || rows_moving;
}

}  // namespace

bool animate_window(UiState& ui, const FrameStep& step, const ui::TabContext& ctx) {
  bool moving = step_split_animations(ui.pane_root, step.animation_step);
  moving |= animate_context_menu(ui.context_menu, step.animation_step);
  moving |= animate_overlays(ui, step);
  // The pane the batch-rename bar is open on keeps its room and its toolbar.
  const std::optional<std::uint32_t> bar_pane =
      ui.batch_rename ? std::optional(ui.batch_rename->pane_id) : std::nullopt;
  moving |= animate_toolbars(ui.pane_root, ui.focused_pane_id, bar_pane, step.animation_step);
  moving |= animate_panes(ui.pane_root, step, ctx);
  moving |= animate_item_moves(ui.pane_root, step.dt);
  moving |= animate_cursor_pulses(ui.pane_root, step.dt);
  moving |= hover_open_popovers(ui, step.dt);
  moving |= animate_detail_columns(ui.pane_root, column_drag_pane(ui), step.animation_step);
  if (ui.picker) {
    moving |= animate_one_pane_state(ui.picker->pane, step.animation_step);
    moving |= animate_tabs(ui.picker->pane, step.dt, ctx);
  }
  return moving;
}

}  // namespace quorin::ui
