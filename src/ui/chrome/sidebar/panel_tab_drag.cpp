/*
 * Drags a section's tab within or between the sidebar's panels and eases the other tabs towards
 * the places they would take on a drop. A press only arms panel_tab_press; the first move of 5 px
 * or more creates tab_drag, and each later move updates its pointer and drop target. The slide
 * then works from that target each frame and keeps its positions in tab_drag_x, indexed by section
 * kind so that they hold across panels. The drop itself is not carried out here.
 */
#include "ui/chrome/sidebar/panel_tab_drag.h"

#include <algorithm>
#include <utility>

#include "ui/kit/paint/animation.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"

namespace quorin::ui {

namespace {

constexpr float kTabDragStartSquared = 25.0F;  // 5 px
constexpr float kTabSlideTime = 0.06F;
constexpr float kTabSlideSnap = 0.5F;

std::size_t kind_slot(SidebarSectionKind kind) { return static_cast<std::size_t>(kind); }

// Where each panel tab would sit were the dragged one let go now, by
// section kind; the tabs where they lie when `preview` is off.
std::vector<float> panel_tab_places(const SidebarFrame& f, bool preview) {
  // Needs a running drag, as tab_drag is dereferenced without a test; slide_panel_tabs checks it
  // first.
  const Sidebar& s = *f.sidebar;
  std::vector<float> places(kSidebarSlotCount, 0.0F);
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
    // The spacing is measured from the first two tabs; a lone tab has no neighbour to measure, so
    // 2 px is used.
    const float gap = tabs.size() >= 2 ? tabs[1].x - tabs[0].x - tabs[0].width : 2.0F;
    const bool lands_here =
        drag.target && drag.target->kind == SectionDropTarget::Kind::TabStrip && drag.target->panel == p;
    float x = tabs.front().x;
    std::size_t k = 0;
    for (const PanelTab& t : tabs) {
      const SidebarSectionKind kind = s.sections[t.section].kind;
      if (kind == drag.kind || kind_slot(kind) >= places.size()) continue;
      // k counts the tabs without the dragged one. With A, B, C each 50 wide, a gap of 2 and A
      // dragged to position 1, B goes to 0 and C to 104, leaving 52 free. A position past the last
      // tab shifts nothing.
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
  // The first frame of a drag starts from where the tabs lie, so they ease from there.
  if (!s.tab_drag_x) s.tab_drag_x = panel_tab_places(f, false);
  const std::vector<float> targets = panel_tab_places(f, true);
  const float k = animate ? slide_factor(dt, kTabSlideTime) : 1.0F;
  bool moving = false;
  for (std::size_t i = 0; i < targets.size() && i < s.tab_drag_x->size(); ++i) {
    moving = slide_towards((*s.tab_drag_x)[i], targets[i], k, kTabSlideSnap) || moving;
  }
  return moving;
}

bool arm_panel_tab_drag(Sidebar& s, const SidebarFrame& f, std::size_t section, float x, float y) {
  if (filter_active(s) || section >= s.sections.size()) return false;
  const std::size_t p = panel_of_section(s, section);
  const std::vector<PanelTab> tabs = scrolled_panel_tabs(f, p);
  const auto tab = std::ranges::find(tabs, section, &PanelTab::section);
  if (tab == tabs.end()) return false;
  // `grab` is how far right of the tab's left edge the press fell. No tab_drag exists yet, so a
  // plain click moves no tabs.
  s.panel_tab_press = SidebarPanelTabPress{.section = section, .press_x = x, .press_y = y, .grab = x - tab->x};
  return true;
}

std::optional<bool> panel_tab_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (!s.panel_tab_press) return std::nullopt;
  SidebarPanelTabPress& press = *s.panel_tab_press;
  if (!press.started) {
    const float dx = x - press.press_x;
    const float dy = y - press.press_y;
    // Exactly 5 px already starts the drag: (3, 4) gives 25, which is not below the limit.
    if (dx * dx + dy * dy < kTabDragStartSquared) return false;
    if (press.section >= s.sections.size()) return false;
    press.started = true;
    // The drag names its section by kind, not by index, so it does not depend on the order of the
    // sections.
    s.tab_drag = SectionTabDrag{.kind = s.sections[press.section].kind, .grab = press.grab};
  }
  // If the drag was cleared after it started, the press stays marked as started and further moves
  // do not begin a new one.
  if (!s.tab_drag) return false;
  s.tab_drag->pointer_x = x;
  s.tab_drag->pointer_y = y;
  s.tab_drag->target = section_drop_target(f, s.tab_drag->kind, x, y);
  return true;
}

}  // namespace quorin::ui
