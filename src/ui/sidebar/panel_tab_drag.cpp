/*
 * Drives the drag of a section's panel tab from press to release. A press is armed first and
 * becomes a drag once the pointer has moved far enough; further moves refresh the drop target,
 * which both the sliding preview and a drop over the sidebar read. The panels change only at the
 * drop, where the section either docks in the sidebar or opens as a tab in a pane. Press and drag
 * are separate optional fields of the sidebar, so a press can end without a drag having begun.
 */
#include "ui/sidebar/panel_tab_drag.h"

#include <algorithm>
#include <utility>

#include "fs/tabs/file_tab_build.h"
#include "i18n/text_lookup.h"
#include "ui/frame/animation.h"
#include "ui/input/tab_drop.h"
#include "ui/sidebar/sidebar_filter.h"
#include "ui/sidebar/sidebar_panels.h"
#include "ui/sidebar/sidebar_table.h"
#include "ui/ui_state.h"
#include "ui/walks/section_and_follow_walks.h"

namespace quorin::ui {

namespace {

constexpr float kTabDragStartSquared = 25.0F;  // 5 px

bool contains(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// Over the pane area and not over the sidebar lying on top of it.
bool over_panes(const UiState& ui, const PaneArea& area, float x, float y) {
  return contains(area.content, x, y) && !point_in_sidebar(*ui.sidebar, static_cast<float>(area.window_width),
                                                           static_cast<float>(area.window_height), x, y);
}

bool open_section_in_pane(UiState& ui, const fs::TabContext& ctx, const PaneArea& area, SidebarSectionKind kind,
                          float x, float y) {
  const TabDropTarget target = tab_drop_target(ui, area, x, y);
  // No pane takes the tab here, so return before one is built and leave the sidebar as it is.
  if (target.kind == TabDropTarget::Kind::None) return false;
  fs::FileTab tab = fs::new_sidebar_section_tab(ctx, sidebar_section_slot(kind));
  ui.focused_pane_id = place_dropped_tab(ui, target, std::move(tab), area);
  Sidebar& s = *ui.sidebar;
  // Listed at most once; sync_sections_shown_in_tabs later rebuilds this list from the tabs in the
  // panes.
  if (std::ranges::find(s.hidden_here, kind) == s.hidden_here.end()) s.hidden_here.push_back(kind);
  s.session_dirty = true;
  return true;
}

constexpr float kSlideTime = 0.06F;
constexpr float kSlideSnap = 0.5F;

std::size_t kind_slot(SidebarSectionKind kind) { return static_cast<std::size_t>(kind); }

// Where each panel tab would sit were the dragged one let go now, by
// section kind; the tabs where they lie when `preview` is off.
std::vector<float> panel_tab_places(const SidebarFrame& f, bool preview) {
  const Sidebar& s = *f.sidebar;
  std::vector<float> places(kSidebarSlotCount, 0.0F);
  // Read without a test, so callers must make sure a drag is running, as slide_panel_tabs does.
  const SectionTabDrag& drag = *s.tab_drag;
  const float dragged_width = dragged_tab_rect(f).width;
  for (std::size_t p = 0; p < s.panels.size(); ++p) {
    const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, p);
    if (tabs.empty()) continue;
    if (!preview) {
      for (const PanelTab& t : tabs) {
        if (kind_slot(s.sections[t.section].kind) < places.size()) places[kind_slot(s.sections[t.section].kind)] = t.x;
      }
      continue;
    }
    // The gap is measured between the first two tabs; a lone tab offers nothing to measure, so 2
    // px stands in.
    const float gap = tabs.size() >= 2 ? tabs[1].x - tabs[0].x - tabs[0].width : 2.0F;
    const bool lands_here =
        drag.target && drag.target->kind == SectionDropTarget::Kind::TabStrip && drag.target->panel == p;
    float x = tabs.front().x;
    std::size_t k = 0;
    for (const PanelTab& t : tabs) {
      const SidebarSectionKind kind = s.sections[t.section].kind;
      // The dragged tab advances neither `x` nor `k`: the tabs after it close up, and positions
      // count only the others.
      if (kind == drag.kind || kind_slot(kind) >= places.size()) continue;
      // Take tabs at 0, 52 and 104, each 50 wide with a gap of 2. Dragging the first to position 1
      // puts the second at 0 and the third at 104, leaving 52 to 102 open. A position after the
      // last tab shifts nothing.
      if (lands_here && k == drag.target->position) x += dragged_width + gap;
      places[kind_slot(kind)] = x;
      x += t.width + gap;
      ++k;
    }
  }
  return places;
}

}  // namespace

bool slide_panel_tabs(Sidebar& s, const SidebarFrame& f, float dt, bool animate) {
  if (!s.tab_drag) {
    s.tab_drag_x.reset();
    return false;
  }
  // Seeded once per drag with the places where the tabs lie, so they ease away from there; later
  // frames go on from the stored values.
  if (!s.tab_drag_x) s.tab_drag_x = panel_tab_places(f, false);
  const std::vector<float> targets = panel_tab_places(f, true);
  const float k = animate ? slide_factor(dt, kSlideTime) : 1.0F;
  bool moving = false;
  for (std::size_t i = 0; i < targets.size() && i < s.tab_drag_x->size(); ++i) {
    // The call stands left of `||` so that each tab advances even after another was found moving.
    moving = slide_towards((*s.tab_drag_x)[i], targets[i], k, kSlideSnap) || moving;
  }
  return moving;
}

bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y) {
  if (filter_active(s) || section >= s.sections.size()) return false;
  const std::size_t p = panel_of_section(s, section);
  const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, p);
  const auto tab = std::ranges::find(tabs, section, &PanelTab::section);
  if (tab == tabs.end()) return false;
  // The grab is the pointer's distance from the tab's left edge: a press at 130 on a tab at 100
  // stores 30.
  s.panel_tab_press = SidebarPanelTabPress{.section = section, .press_x = x, .press_y = y, .grab = x - tab->x};
  return true;
}

std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (!s.panel_tab_press) return std::nullopt;
  SidebarPanelTabPress& press = *s.panel_tab_press;
  if (!press.started) {
    const float dx = x - press.press_x;
    const float dy = y - press.press_y;
    // Both sides are squares, so no root is needed: 3 px across and 4 px down give 25 and start
    // the drag.
    if (dx * dx + dy * dy < kTabDragStartSquared) return false;
    if (press.section >= s.sections.size()) return false;
    press.started = true;
    s.tab_drag = SectionTabDrag{.kind = s.sections[press.section].kind, .grab = press.grab};
  }
  // A started press whose drag has been ended elsewhere does nothing more; only a new press can
  // start another.
  if (!s.tab_drag) return false;
  s.tab_drag->pointer_x = x;
  s.tab_drag->pointer_y = y;
  s.tab_drag->target = section_drop_target(f, s.tab_drag->kind, x, y);
  return true;
}

bool drop_dragged_panel_tab(UiState& ui, const fs::TabContext& ctx, const PaneArea& area) {
  Sidebar& s = *ui.sidebar;
  // Copied because finish_section_tab_drag resets the field on the next line.
  const std::optional<SectionTabDrag> drag = s.tab_drag;
  finish_section_tab_drag(s);
  const bool had_label = take_drag_label(ui);
  if (!drag) return had_label;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  // Over the panes the dock target is not consulted, so a failed opening there does not fall back
  // to docking.
  if (over_panes(ui, area, x, y)) return open_section_in_pane(ui, ctx, area, drag->kind, x, y) || had_label;
  if (!drag->target || !drop_section_tab(s, drag->kind, *drag->target)) return had_label;
  show_section_kind(s, drag->kind);
  return true;
}

bool abandon_panel_tab_drag(UiState& ui) {
  Sidebar& s = *ui.sidebar;
  // Both resets run before the test, so a press that never became a drag is cleared too.
  const bool pressed = std::exchange(s.panel_tab_press, std::nullopt).has_value();
  const bool dragged = finish_section_tab_drag(s);
  if (!pressed && !dragged) return false;
  take_drag_label(ui);
  return true;
}

bool follow_panel_tab_over_panes(UiState& ui, const fs::TabContext& ctx, const PaneArea& area) {
  const Sidebar& s = *ui.sidebar;
  if (!s.panel_tab_press || !s.tab_drag) return false;
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  if (!over_panes(ui, area, x, y)) return take_drag_label(ui);
  const SidebarSectionInfo& info = sidebar_section_table()[sidebar_section_slot(s.tab_drag->kind)];
  return set_drag_label(ui, i18n::tr(info.title), ctx, x, y);
}

bool sync_sections_shown_in_tabs(UiState& ui) {
  std::vector<SidebarSectionKind> shown;
  for (const std::uint8_t kind : hosted_section_kinds(ui.pane_root)) shown.push_back(static_cast<SidebarSectionKind>(kind));
  // The order counts as well: the same sections in another order are taken over as a change.
  if (shown == ui.sidebar->hidden_here) return false;
  ui.sidebar->hidden_here = std::move(shown);
  return true;
}

}  // namespace quorin::ui
