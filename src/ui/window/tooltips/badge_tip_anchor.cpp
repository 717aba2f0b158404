/*
 * Finds the open drop-down of the hovered badge so that its tooltip can avoid it. The tip's kind
 * selects the popup and the matching menu in the pane, and the pane's place in the layout turns
 * the popup's local rectangle into window pixels.
 */
#include "ui/window/tooltips/badge_tip_anchor.h"

#include "ui/chrome/nav/toolbar_layout.h"

namespace quorin::ui {

namespace {

struct BadgeDropDown {
  ToolbarPopup popup;
  // A pointer to member, so one open check serves all three menus.
  ToolbarMenu Pane::*menu;
};

std::optional<BadgeDropDown> drop_down_of(std::uint8_t kind) {
  switch (kind) {
    case tip_kind::kSort: return BadgeDropDown{ToolbarPopup::Sort, &Pane::sort_menu};
    case tip_kind::kGroup: return BadgeDropDown{ToolbarPopup::Group, &Pane::group_menu};
    case tip_kind::kLayout: return BadgeDropDown{ToolbarPopup::Layout, &Pane::variant_menu};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Rect> badge_drop_down_rect(const UiState& ui, const PaneLayout& layout) {
  const std::optional<BadgeDropDown> badge = drop_down_of(ui.hover.tip.kind);
  if (!badge) return std::nullopt;
  const Pane* pane = find_pane_cached(ui, ui.hover.target.pane_id);
  if (pane == nullptr || pane->tabs.empty() || !(pane->*badge->menu).open) return std::nullopt;
  for (const PaneRect& r : layout.rects) {
    if (r.pane_id != pane->id) continue;
    const Rect local = toolbar_popup_rect(pane_toolbar_layout(*pane, r.rect.width, r.rect.height), badge->popup);
    // A popup at local x 20 in a pane at x 300 ends up at 320.
    return Rect{r.rect.x + local.x, r.rect.y + local.y, local.width, local.height};
  }
  return std::nullopt;
}

}  // namespace quorin::ui
