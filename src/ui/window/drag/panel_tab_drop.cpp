/*
 * Carries a dragged sidebar section tab from following the pointer to its drop on the panes or the
 * sidebar, and works out which pane groups draw a section themselves. The drag lives in the
 * sidebar's tab_drag and panel_tab_press, and the label beside the pointer is taken away when the
 * drag ends. A drop on the panes adds the section to hidden_here; collect_window_hosted_panels
 * derives the shown sections anew from the pane tree.
 */
#include "ui/window/drag/panel_tab_drop.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "i18n/text_lookup.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/walks/section_and_follow_walks.h"
#include "ui/window/drag/tab_drop.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// Over the pane area and not over the sidebar lying on top of it.
bool over_panes(const UiState& ui, const PaneArea& area, float x, float y) {
  return touches_point(area.content, x, y) && !point_in_sidebar(*ui.sidebar, static_cast<float>(area.window_width),
                                                           static_cast<float>(area.window_height), x, y);
}

bool open_section_in_pane(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, SidebarSectionKind kind,
                          float x, float y) {
  const TabDropTarget target = tab_drop_target(ui, area, x, y);
  // Checked before the tab is built, so a refused place leaves the panes, the focus and the
  // sidebar untouched.
  if (target.kind == TabDropTarget::Kind::None) return false;
  Tab tab = ui::new_sidebar_section_tab(ctx, sidebar_section_slot(kind));
  ui.focused_pane_id = place_dropped_tab(ui, target, std::move(tab), area);
  Sidebar& s = *ui.sidebar;
  // Keeps a kind from being listed twice when it is already hidden.
  if (std::ranges::find(s.hidden_here, kind) == s.hidden_here.end()) s.hidden_here.push_back(kind);
  s.session_dirty = true;
  return true;
}

}  // namespace

bool drop_dragged_panel_tab(UiState& ui, const ui::TabContext& ctx, const PaneArea& area) {
  Sidebar& s = *ui.sidebar;
  // Copied before the drag is ended, so that its kind and target can still be read below.
  const std::optional<SectionTabDrag> drag = s.tab_drag;
  finish_section_tab_drag(s);
  const bool had_label = take_drag_label(ui);
  if (!drag) return had_label;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  // The drop stands left of || because a label that was showing would otherwise skip it. had_label
  // is returned on the paths without a drop too, since taking the label away needs a repaint by
  // itself.
  if (over_panes(ui, area, x, y)) return open_section_in_pane(ui, ctx, area, drag->kind, x, y) || had_label;
  if (!drag->target || !drop_section_tab(s, drag->kind, *drag->target)) return had_label;
  show_section_kind(s, drag->kind);
  return true;
}

bool abandon_panel_tab_drag(UiState& ui) {
  Sidebar& s = *ui.sidebar;
  // Press and drag are both ended before either result is tested; joining the two calls with ||
  // would leave the drag running whenever a press was found.
  const bool pressed = std::exchange(s.panel_tab_press, std::nullopt).has_value();
  const bool dragged = finish_section_tab_drag(s);
  if (!pressed && !dragged) return false;
  take_drag_label(ui);
  return true;
}

bool follow_panel_tab_over_panes(UiState& ui, const ui::TabContext& ctx, const PaneArea& area) {
  const Sidebar& s = *ui.sidebar;
  if (!s.panel_tab_press || !s.tab_drag) return false;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  if (!over_panes(ui, area, x, y)) return take_drag_label(ui);
  const SidebarSectionInfo& info = sidebar_section_table()[sidebar_section_slot(s.tab_drag->kind)];
  return set_drag_label(ui, i18n::tr(info.title), ctx, x, y);
}

HostedChange collect_window_hosted_panels(UiState& ui, std::span<const PaneRect> groups) {
  std::vector<SidebarSectionKind> shown;
  // Taken from the whole pane tree, while the loop below sees only the given groups. A section in
  // a background tab is therefore listed as shown without getting a panel.
  for (const std::uint8_t kind : hosted_section_kinds(ui.pane_root)) shown.push_back(static_cast<SidebarSectionKind>(kind));
  std::vector<HostedSidebarPanel> panels;
  for (const PaneRect& group : groups) {
    const Pane* pane = find_pane(ui.pane_root, group.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const std::optional<std::uint8_t> slot = fs::parse_sidebar_section_location(active_tab(*pane).location);
    // The slot comes from the tab's location text, so it is checked against the slot count before
    // it is turned into a kind.
    if (!slot || *slot >= kSidebarSlotCount) continue;
    const SidebarSectionKind kind = sidebar_slot_kind(*slot);
    if (std::ranges::any_of(panels, [&](const HostedSidebarPanel& h) { return h.kind == kind; })) continue;
    const Rect& r = group.rect;
    const float header = pane->tab_strip_height;
    const float toolbar = pane_toolbar_height(pane->toolbar_reveal, pane->rename_bar_height).band;
    panels.push_back(HostedSidebarPanel{.kind = kind,
                                        .pane = Rect{r.x, r.y + header, r.width,
                                                     std::max(0.0F, r.height - header - toolbar)},
                                        .pane_id = group.pane_id});
  }
  return collect_hosted_panels(*ui.sidebar, std::move(shown), std::move(panels));
}

}  // namespace quorin::ui
