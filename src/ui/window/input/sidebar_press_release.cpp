/*
 * Finishes on release what a sidebar press armed. sidebar_press_drag_released tries the scrollbar,
 * the splitter, a menu row, a panel tab and a row in that order, and the first one armed decides
 * the result. Each state is cleared with std::exchange before its action runs, so the action finds
 * the sidebar no longer dragging. Anything that never moved becomes a click through
 * handle_sidebar_hit.
 */
#include "ui/window/input/sidebar_press_release.h"

#include <utility>

#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/menu_row_drag.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/chrome/sidebar/sidebar_press_drag.h"
#include "ui/chrome/sidebar/sidebar_scrollbar_drag.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

using H = SidebarHit;

// A row pressed and let go without moving: the second click on the same
// row soon after opens its editor, any other is a click on the row.
bool click_row(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts, const SidebarRowPressDrag& d,
               std::chrono::steady_clock::time_point now) {
  Sidebar& s = *ui.sidebar;
  const SidebarHit hit{.kind = d.hit_kind, .payload = d.hit_payload, .first = d.section, .second = d.row};
  // Layout rows have no second-click editor, so they neither use nor clear the click record.
  if (d.section_kind == SidebarSectionKind::Layouts) return handle_sidebar_hit(ui, ctx, hit, fonts);
  // Taken out whatever follows, so a third click counts as a first one again: of clicks at 0, 200
  // and 400 ms, the second opens the editor and the third is an ordinary click.
  const std::optional<SidebarClickRecord> last = std::exchange(s.click_record, std::nullopt);
  const bool second = last && last->section_kind == d.section_kind && last->row == d.row && now >= last->at &&
                      now - last->at <= kSidebarSecondClick;
  if (second) {
    return d.section_kind == SidebarSectionKind::Tags ? open_tag_editor(s, d.row, fonts)
                                                     : begin_bookmark_rename(s, d.row, fonts);
  }
  s.click_record = SidebarClickRecord{d.section_kind, d.row, now};
  return handle_sidebar_hit(ui, ctx, hit, fonts);
}

}  // namespace

std::optional<bool> sidebar_press_drag_released(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                                                const PaneArea& area, std::chrono::steady_clock::time_point now) {
  Sidebar& s = *ui.sidebar;
  if (std::exchange(s.scrollbar_axis, ScrollbarAxis::None) != ScrollbarAxis::None) return true;
  if (std::exchange(s.splitter_active, false)) {
    s.session_dirty = true;
    return true;
  }
  if (const std::optional<SidebarMenuRowDrag> m = std::exchange(s.menu_row_drag, std::nullopt)) {
    if (m->started) return move_menu_row(s, m->row, m->target);
    const Rect& r = m->row_rect;
    const auto px = static_cast<float>(ui.pointer_x);
    const auto py = static_cast<float>(ui.pointer_y);
    // A press let go off its menu row runs nothing and leaves the menu open.
    if (px < r.x || px > r.x + r.width || py < r.y || py >= r.y + r.height) return false;
    return handle_sidebar_hit(ui, ctx, SidebarHit{.kind = H::PopupItem, .first = m->row}, fonts);
  }
  if (const std::optional<SidebarPanelTabPress> tab = std::exchange(s.panel_tab_press, std::nullopt)) {
    if (tab->started) return drop_dragged_panel_tab(ui, ctx, area);
    return handle_sidebar_hit(ui, ctx, SidebarHit{.kind = H::SectionTab, .first = tab->section}, fonts);
  }
  const std::optional<SidebarRowPressDrag> d = std::exchange(s.row_drag, std::nullopt);
  // Nothing was armed, so the release is left to the caller.
  if (!d) return std::nullopt;
  if (!d->started) return click_row(ui, ctx, fonts, *d, now);
  drop_dragged_row(s, *d, ui.active_layout, fonts);
  return true;
}

}  // namespace quorin::ui
