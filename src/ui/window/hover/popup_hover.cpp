/*
 * Tests the pointer against the open footer pop-ups of the pane under it. The results go to two
 * places: zone records in the window's hover marks, and the hovered element kept in each pane's
 * own pop-up state. Hit tests work in coordinates relative to the pane, on a toolbar layout
 * computed from the pane's current size. The view options pop-over has its own path, while the
 * three list pop-ups run through one table.
 */
#include "ui/window/hover/popup_hover.h"

#include <array>

#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/walks/pane_marks.h"

namespace quorin::ui {

namespace {

struct HoverListPopup {
  ToolbarPopup geometry;
  PanePopup marks;
  ToolbarMenu Pane::*menu;
};
// A row's index is also its index in `items`, and one more is its slot in `popup_zones`, where
// slot 0 belongs to the view options. The group row, index 1, thus fills `items[1]` and zone 2, so
// rows can't be reordered without moving the zones too.
constexpr std::array<HoverListPopup, 3> kHoverListPopups{{
    {ToolbarPopup::Sort, PanePopup::SortMenu, &Pane::sort_menu},
    {ToolbarPopup::Group, PanePopup::GroupMenu, &Pane::group_menu},
    {ToolbarPopup::Layout, PanePopup::VariantMenu, &Pane::variant_menu},
}};

ToolbarLayout layout_of(const Pane& pane, const PanePoint& p) {
  return pane_toolbar_layout(pane, p.rect.rect.width, p.rect.rect.height);
}

// The view options pop-over's element under the pointer: its element code
// and value, or none.
struct ViewPopoverHover {
  std::uint8_t hot = kNoPopoverElement;
  std::uint8_t flag = 0;
};
ViewPopoverHover view_popover_hover(const Pane& pane, const ToolbarLayout& toolbar, float x, float y) {
  if (pane.tabs.empty()) return {};
  const ViewPopupHit hit = view_popup_hit(toolbar, active_tab(pane).view_mode, x, y);
  if (hit.element == ViewPopupElement::Outside || hit.element == ViewPopupElement::Inside) return {};
  return {static_cast<std::uint8_t>(hit.element), static_cast<std::uint8_t>(hit.value)};
}

// An empty `pane_id` equals no pane's id, so with no pane under the pointer each open pop-over
// loses its mark.
bool store_view_popover_hover(PaneNode& root, std::optional<std::uint32_t> pane_id, ViewPopoverHover hover) {
  bool changed = false;
  walk_panes(root, [&](Pane& pane) {
    if (!pane.view_options.open) return;
    const ViewPopoverHover next = pane_id == pane.id ? hover : ViewPopoverHover{};
    // With no element hot on either side the value is ignored, so a leftover `flag` alone causes
    // no repaint.
    if (pane.view_options.hot == next.hot && (next.hot == kNoPopoverElement || pane.view_options.flag == next.flag)) {
      return;
    }
    pane.view_options.hot = next.hot;
    pane.view_options.flag = next.flag;
    changed = true;
  });
  return changed;
}

}  // namespace

bool popup_zone_contains(const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return false;
  const ToolbarLayout toolbar = layout_of(pane, p);
  if (pane.view_options.open && view_popup_contains(toolbar, p.x, p.y)) return true;
  for (const HoverListPopup& popup : kHoverListPopups) {
    if ((pane.*popup.menu).open && toolbar_popup_contains(toolbar, popup.geometry, p.x, p.y)) return true;
  }
  return false;
}

bool hover_popups(UiState& ui, Pane* hit_pane, const PaneRect* hit_rect, const PaneLayout& layout,
                  std::uint32_t window_width, float x, float y, bool capture) {
  HoverMarks& h = ui.hover;
  // Reset before the pane test, so a pop-up that has closed or a pane the pointer has left keeps
  // no zone.
  h.popup_zones = {};
  std::optional<std::uint32_t> pane_id;
  ViewPopoverHover view_hover;
  std::array<std::optional<std::uint8_t>, 3> items{};
  if (hit_pane != nullptr && hit_rect != nullptr && !hit_pane->tabs.empty()) {
    pane_id = hit_pane->id;
    const PanePoint p{layout, *hit_rect, window_width, x - hit_rect->rect.x, y - hit_rect->rect.y};
    const ToolbarLayout toolbar = layout_of(*hit_pane, p);
    if (hit_pane->view_options.open) {
      view_hover = view_popover_hover(*hit_pane, toolbar, p.x, p.y);
      // A capture records the zone as not holding the pointer, though the element hover is still
      // worked out.
      h.popup_zones[0] = PopupZone{!capture && view_popup_contains(toolbar, p.x, p.y), hit_pane->id};
    }
    for (std::size_t i = 0; i < kHoverListPopups.size(); ++i) {
      const HoverListPopup& popup = kHoverListPopups[i];
      if (!(hit_pane->*popup.menu).open) continue;
      const int item = toolbar_popup_item_at(toolbar, popup.geometry, p.x, p.y);
      if (item >= 0) items[i] = static_cast<std::uint8_t>(item);
      h.popup_zones[i + 1] =
          PopupZone{!capture && toolbar_popup_contains(toolbar, popup.geometry, p.x, p.y), hit_pane->id};
    }
  }
  // Runs without a hit pane too, since that is how old marks go out.
  bool changed = store_view_popover_hover(ui.pane_root, pane_id, view_hover);
  for (std::size_t i = 0; i < kHoverListPopups.size(); ++i) {
    changed |= mark_menu_hover(ui.pane_root, kHoverListPopups[i].marks, pane_id, items[i]);
  }
  return changed;
}

}  // namespace quorin::ui
