/*
 * Opens a footer pop-over once the pointer has rested on its button for the delay, and closes
 * pop-overs the pointer has left. One timer serves the whole window and grows by `dt` per call, so
 * the function has to be called each frame while it returns true. The hover target and the zone
 * records must be up to date before the call. Opening comes first and closing second; a pop-over
 * opened in the same call survives because the target is still its button.
 */
#include "ui/window/hover/popover_hover_open.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// The pop-overs in the order of the zone records: view, sort, group,
// arrangement.
constexpr std::size_t kView = 0;
constexpr std::size_t kSort = 1;

// Runs opposite to `button_of`, so both must keep the same order. Elements without a pop-over give
// none.
std::optional<std::size_t> popover_of(std::uint8_t element) {
  switch (static_cast<ToolbarElement>(element)) {
    case ToolbarElement::View: return 0;
    case ToolbarElement::Sort: return 1;
    case ToolbarElement::Group: return 2;
    case ToolbarElement::Layout: return 3;
    default: return std::nullopt;
  }
}

ToolbarElement button_of(std::size_t popover) {
  constexpr ToolbarElement kButtons[] = {ToolbarElement::View, ToolbarElement::Sort, ToolbarElement::Group,
                                         ToolbarElement::Layout};
  // There is no range check: `popover` has to be 0 to 3.
  return kButtons[popover];
}

// The view pop-over has no `ToolbarMenu` and gives null, which is why callers that use the result
// directly deal with `kView` first.
ToolbarMenu* list_menu(Pane& pane, std::size_t popover) {
  switch (popover) {
    case 1: return &pane.sort_menu;
    case 2: return &pane.group_menu;
    case 3: return &pane.variant_menu;
    default: return nullptr;
  }
}

bool is_open(Pane& pane, std::size_t popover) {
  if (popover == kView) return pane.view_options.open;
  return list_menu(pane, popover)->open;
}

bool something_hovered(Pane& pane, std::size_t popover) {
  if (popover == kView) return pane.view_options.hot != kNoPopoverElement;
  // A highlighted row keeps its menu open even when the pointer is outside the button and the
  // zone.
  return list_menu(pane, popover)->highlighted != kNoMenuRow;
}

void open_by_hover(UiState& ui, Pane& pane, std::size_t popover) {
  PopoverHoverTimer& timer = ui.hover.popover_timer;
  // View and sort exclude each other: opening one closes the other, and both start with nothing
  // highlighted. Group and arrangement only set their own open flag.
  if (popover == kView || popover == kSort) {
    if (popover == kView) {
      pane.view_options.open = true;
      timer.view_opened_by_hover = pane.id;
      pane.sort_menu.open = false;
    } else {
      pane.sort_menu.open = true;
      pane.view_options.open = false;
      timer.view_opened_by_hover.reset();
    }
    pane.view_options.hot = kNoPopoverElement;
    pane.sort_menu.highlighted = kNoMenuRow;
    return;
  }
  list_menu(pane, popover)->open = true;
}

// The pointer is over the pop-over's button in this pane, or inside the
// pop-over's zone there.
bool pointer_near(const UiState& ui, const Pane& pane, std::size_t popover) {
  const HoverTarget& target = ui.hover.target;
  if (target.pane_id == pane.id && target.element == static_cast<std::uint8_t>(button_of(popover))) return true;
  const PopupZone& zone = ui.hover.popup_zones[popover];
  return zone.inside && zone.pane_id == pane.id;
}

bool close_left_popovers(UiState& ui, Pane& pane) {
  bool changed = false;
  PopoverHoverTimer& timer = ui.hover.popover_timer;
  // A view pop-over closed by other means drops its mark here, so that a later opening without
  // hover is not taken for a hover opening.
  if (!pane.view_options.open && timer.view_opened_by_hover == pane.id) timer.view_opened_by_hover.reset();
  for (std::size_t popover = 0; popover < 4; ++popover) {
    if (!is_open(pane, popover)) continue;
    // Only a view pop-over that hover opened closes when the pointer leaves; the three menus close
    // however they were opened.
    if (popover == kView && timer.view_opened_by_hover != pane.id) continue;
    if (pointer_near(ui, pane, popover) || something_hovered(pane, popover)) continue;
    if (popover == kView) {
      pane.view_options.open = false;
      timer.view_opened_by_hover.reset();
    } else {
      list_menu(pane, popover)->open = false;
    }
    changed = true;
  }
  return changed;
}

// The pane and pop-over whose button the pointer rests on, when it may
// open by hover.
struct Resting {
  Pane* pane = nullptr;
  std::size_t popover = 0;
};
Resting resting_button(UiState& ui) {
  // A captured pointer or an open context menu counts as no button, which also sets the timer back
  // to zero.
  if (capture_active(ui.pointer.capture) || ui.context_menu.open) return {};
  const HoverTarget& target = ui.hover.target;
  const std::optional<std::size_t> popover = popover_of(target.element);
  if (!popover) return {};
  Pane* pane = find_pane_cached(ui, target.pane_id);
  if (pane == nullptr || is_open(*pane, *popover)) return {};
  return {pane, *popover};
}

}  // namespace

bool hover_open_popovers(UiState& ui, float dt) {
  bool changed = false;
  PopoverHoverTimer& timer = ui.hover.popover_timer;
  const Resting resting = resting_button(ui);
  if (resting.pane == nullptr) {
    timer.element = kNoHoverElement;
    timer.held = 0.0F;
  } else {
    const auto element = static_cast<std::uint8_t>(button_of(resting.popover));
    // The same button in another pane counts as a new one, so the rest starts over there.
    if (timer.pane_id != resting.pane->id || timer.element != element) {
      timer.pane_id = resting.pane->id;
      timer.element = element;
      timer.held = 0.0F;
    }
    timer.held += dt;
    if (timer.held >= kPopoverHoverOpenDelay) {
      open_by_hover(ui, *resting.pane, resting.popover);
      timer.element = kNoHoverElement;
      timer.held = 0.0F;
    }
    changed = true;  // opened, or the timer still needs frames
  }
  // The walk covers all panes, not just the one under the pointer, so a pop-over left open in
  // another pane closes too.
  walk_panes(ui.pane_root, [&](Pane& pane) { changed |= close_left_popovers(ui, pane); });
  return changed;
}

}  // namespace quorin::ui
