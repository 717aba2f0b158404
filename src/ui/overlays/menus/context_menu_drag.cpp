/*
 * Turns a held press on a root row into a reorder drag and animates the rows around it. Pointer
 * moves either leave the press as a click or start the drag, which fills `row_motion` with the
 * current row tops. From then on the dragged row's entry follows the pointer, while the frame step
 * eases the other entries towards the order a drop would give. `menu.order` itself changes on
 * release, and `row_motion` outlives the drag so the rows can settle.
 */
#include "ui/overlays/menus/context_menu_drag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_scroll.h"
#include "ui/overlays/menus/menu_customize.h"

namespace quorin::ui {
namespace {

// Compared with the squared distance: a move of (4, 0) gives 16 and is still a click, (3, 3) gives
// 18 and starts a drag.
constexpr float kClickSlopSquared = 16.0F;
constexpr float kRowSlideTime = 0.06F;
constexpr float kLongestSlideStep = 0.033F;
constexpr float kSnapDistance = 0.5F;

bool selectable(const ContextMenu& menu, std::size_t index) {
  return index < menu.items.size() && !menu.items[index].is_separator();
}

// `order` with the selectable item at position `from` moved to `to`
// (positions among the selectable entries); separators keep their slots.
std::vector<std::size_t> moved_order(const ContextMenu& menu, std::size_t from, std::size_t to) {
  // `slots` holds where the selectable entries sit in the order, `held` which items they are. With
  // order 0, 1, 2, 3 and 2 a separator, moving position 0 to 2 turns held 0, 1, 3 into 1, 3, 0 and
  // gives 1, 3, 2, 0.
  std::vector<std::size_t> slots, held;
  for (std::size_t k = 0; k < menu.order.size(); ++k) {
    if (!selectable(menu, menu.order[k])) continue;
    slots.push_back(k);
    held.push_back(menu.order[k]);
  }
  std::vector<std::size_t> out = menu.order;
  if (from >= held.size()) return out;
  to = std::min(to, held.size() - 1);
  const std::size_t item = held[from];
  held.erase(held.begin() + static_cast<std::ptrdiff_t>(from));
  held.insert(held.begin() + static_cast<std::ptrdiff_t>(to), item);
  for (std::size_t i = 0; i < slots.size(); ++i) out[slots[i]] = held[i];
  return out;
}

std::size_t selectable_position_in_order(const ContextMenu& menu, std::size_t item) {
  std::size_t position = 0;
  for (std::size_t index : menu.order) {
    if (index == item) return position;
    if (selectable(menu, index)) ++position;
  }
  // An item missing from the order gets the count of selectable entries, which moved_order treats
  // as out of range and leaves the order unchanged.
  return position;
}

// Where the dragged row would land: the first selectable row whose top + 26
// lies below the pointer, else the last. A drag only starts in an unscrolled
// root panel without search text, so the drawn rows are `order` from its
// first row, and the pointer sits half a row below the dragged row's top.
std::size_t drop_position(const ContextMenu& menu) {
  const std::size_t from = selectable_position_in_order(menu, menu.drag.item);
  if (!menu.row_motion) return from;
  const auto dragged = std::ranges::find(*menu.row_motion, menu.drag.item, &std::pair<std::size_t, float>::first);
  if (dragged == menu.row_motion->end()) return from;
  // With rows at 0, 26 and 52, a row dragged to top 14 puts the pointer at 27: the first row ends
  // at 26 and is passed, the second ends at 52, so the result is position 1. The tops come from
  // the unchanged order, so sliding rows don't disturb the answer.
  const float pointer = dragged->second + kMenuItemRowHeight / 2;
  std::size_t position = 0;
  std::optional<std::size_t> last;
  for (const auto& [index, top] : row_tops(menu, menu.order)) {
    if (!selectable(menu, index)) continue;
    if (top + kMenuItemRowHeight > pointer) return position;
    last = position++;
  }
  return last.value_or(from);
}

void set_motion_top(ContextMenu& menu, std::size_t item, float top) {
  if (!menu.row_motion) return;
  for (auto& [index, offset] : *menu.row_motion) {
    if (index == item) offset = top;
  }
}

}  // namespace

bool menu_row_press_allowed(const ContextMenu& menu) {
  return menu.kind != MenuKind::none && menu.search.text.empty() && !menu.loading &&
         (menu.scroll.empty() || menu.scroll.front() == 0);
}

void begin_menu_row_press(ContextMenu& menu, std::size_t item, float x, float y) {
  menu.pressed_item = item;
  menu.drag = MenuRowDrag{.dragging = false, .item = item, .pointer_y = y};
  // The press point: moves within the click slop leave it in place.
  menu.last_pointer_x = x;
  menu.last_pointer_y = y;
}

bool menu_row_press_moved(ContextMenu& menu, const MenuViewport& view, float x, float y, bool& changed) {
  changed = false;
  if (!menu.pressed_item) return false;
  if (!menu.drag.dragging) {
    const float dx = x - menu.last_pointer_x, dy = y - menu.last_pointer_y;
    if (dx * dx + dy * dy <= kClickSlopSquared) return true;
    // The lock is read once the slop is exceeded, so a locked menu still takes clicks.
    if (store::menu_drag_lock()) {
      menu.pressed_item.reset();
      menu.drag = {};
      return false;
    }
    menu.drag.dragging = true;
    // Submenus hang off rows that are about to move, so they close and the scroll list keeps at
    // most the root's entry.
    menu.open_path.clear();
    if (menu.scroll.size() > 1) menu.scroll.resize(1);
    menu.highlight.reset();
    menu.row_motion = row_tops(menu, menu.order);
  }
  menu.drag.pointer_y = y;
  if (const auto top = drag_row_offset(menu, view.width, view.height, y)) set_motion_top(menu, menu.drag.item, *top);
  menu.last_pointer_x = x;
  menu.last_pointer_y = y;
  changed = true;
  return true;
}

void finish_menu_row_drag(ContextMenu& menu) {
  // Both positions are worked out before the reset, since drop_position reads the dragged item
  // from `menu.drag`.
  const MenuRowDrag drag = menu.drag;
  const std::size_t from = selectable_position_in_order(menu, drag.item);
  const std::size_t to = drop_position(menu);
  menu.pressed_item.reset();
  menu.drag = {};
  if (to != from) {
    menu.order = moved_order(menu, from, to);
    apply_menu_search(menu);
    if (menu.kind != MenuKind::none) {
      std::vector<std::string> identities;
      for (std::size_t index : menu.order) {
        if (selectable(menu, index)) identities.emplace_back(menu_customization_key(menu.items[index]));
      }
      const bool saved = store::update_customized_menu(
          menu.kind, [&](store::CustomizedMenu& custom) { return store::save_menu_order(custom, identities); });
      if (saved) store::mark_settings_changed();
    }
  }
  menu.highlight = std::vector<std::size_t>{drag.item};
}

void cancel_menu_row_press(ContextMenu& menu) {
  menu.pressed_item.reset();
  menu.drag = {};
}

bool step_menu_row_motion(ContextMenu& menu, float step) {
  if (!menu.row_motion) return false;
  std::vector<std::size_t> target_order = menu.order;
  if (menu.drag.dragging) {
    target_order = moved_order(menu, selectable_position_in_order(menu, menu.drag.item), drop_position(menu));
  }
  const auto targets = row_tops(menu, target_order);
  // The share of the gap closed depends on elapsed time, not on the number of frames: a step of
  // 0.016 closes about 23 percent, and the cap holds a long frame to about 42.
  const float fraction = 1.0F - std::exp(-std::min(step, kLongestSlideStep) / kRowSlideTime);
  bool moving = false;
  for (auto& [index, top] : *menu.row_motion) {
    if (menu.drag.dragging && index == menu.drag.item) continue;
    const auto target = std::ranges::find(targets, index, &std::pair<std::size_t, float>::first);
    if (target == targets.end()) continue;
    const float gap = target->second - top;
    // Easing alone would only approach the target, so the last half pixel is closed at once.
    if (std::abs(gap) <= kSnapDistance) {
      top = target->second;
      continue;
    }
    top += gap * fraction;
    moving = true;
  }
  // During a drag the motion is kept even when the rows have landed, because the next pointer move
  // may change their targets.
  if (!moving && !menu.drag.dragging) {
    menu.row_motion.reset();
    return false;
  }
  return true;
}

}  // namespace quorin::ui
