#include "ui/window/input/tab_move_finish.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/listing/child_loads.h"
#include "ui/window/drag/sidebar_drop_slots.h"
#include "fs/tabs/tab_serial.h"
#include "ui/window/drag/tab_drop.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Takes the tab out of its pane and leaves the pane as it is, even empty:
// the caller settles it once the tab has landed, so that the layout the
// drop was aimed at still holds while it lands.
Tab lift_tab(Pane& pane, std::size_t index) {
  Tab tab = std::move(pane.tabs[index]);
  pane.tabs.erase(pane.tabs.begin() + static_cast<std::ptrdiff_t>(index));
  if (pane.active > index) --pane.active;
  if (!pane.tabs.empty() && pane.active >= pane.tabs.size()) pane.active = pane.tabs.size() - 1;
  pane.hovered_tab.reset();
  return tab;
}

void transfer_out(UiState& ui, const ui::TabContext& ctx, Pane& source, std::size_t index) {
  Tab tab = lift_tab(source, index);
  std::vector<std::string> folders;
  folders.reserve(tab.child_loads_in_flight.size());
  for (const auto& load : tab.child_loads_in_flight) folders.push_back(load.first);
  fs::cancel_child_loads(tab);
  // Results of the loads this window started must not reach the tab where
  // it lands.
  tab.load_generation = fs::next_tab_serial();
  tab.cancel_flag.cancel();
  tab.cancel_flag = base::CancelToken{};
  // A listing still on its way was stopped with them: the window it lands
  // in lists the folder again.
  if (tab.loading) {
    tab.listing_handoff.reset();
    tab.listing_wanted = true;
  }
  const bool reset = settle_pane_if_empty(window_panes(ui), source.id, ctx);
  ui.torn_tab = PendingTabTransfer{std::move(tab), std::move(folders), reset};
}

// Lifts the tab, lands it at the target, settles the source pane (gone
// when the tab was its last) and focuses the receiving pane.
void move_tab(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, std::uint32_t source_id,
              std::size_t index, const TabDropTarget& target) {
  Tab tab = lift_tab(*find_pane_cached(ui, source_id), index);
  const std::uint32_t receiver = place_dropped_tab(ui, target, std::move(tab), area);
  settle_pane_if_empty(window_panes(ui), source_id, ctx);
  ui.focused_pane_id = receiver;
}

// A tab showing a sidebar section let go over the sidebar docks that
// section at the slot under the pointer (among a panel's tabs, as a new
// panel above or below one, or merged into one) and closes.
bool dock_section_tab(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const Pane& source,
                      std::size_t index, float x, float y) {
  const std::optional<SectionDock> dock = section_dock_at(ui, area, source.tabs[index].location, x, y);
  if (!dock) return false;
  // Back in the sidebar, the section shows there again.
  std::erase(ui.sidebar->hidden_here, dock->kind);
  drop_section_tab(*ui.sidebar, dock->kind, dock->target);
  show_section_kind(*ui.sidebar, dock->kind);
  ui.sidebar->session_dirty = true;
  close_tab_at(window_panes(ui), source.id, index, ctx);
  return true;
}

}  // namespace

bool finish_tab_move(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, const capture::TabMove& move) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  ui.pointer.companions.section_drop_slot.reset();
  Pane* source = find_pane_cached(ui, move.pane_id);
  if (source == nullptr || move.tab_index >= source->tabs.size()) return true;
  const bool outside = x < 0.0F || y < 0.0F || x >= static_cast<float>(area.window_width) ||
                       y >= static_cast<float>(area.window_height);
  if (ui.pointer_over_other_window || outside) {
    ui.pointer_over_other_window = false;
    transfer_out(ui, ctx, *source, move.tab_index);
    return true;
  }
  if (dock_section_tab(ui, ctx, area, *source, move.tab_index, x, y)) return true;
  using K = TabDropTarget::Kind;
  TabDropTarget target = tab_drop_target(ui, area, x, y);
  const bool own = target.pane_id == move.pane_id;
  if (target.kind == K::Strip && own) {
    // The slot counts the dragged tab itself; once lifted, the slots after
    // it move one to the left.
    const std::size_t slot = target.index;
    const std::size_t to = std::min(move.tab_index < slot ? slot - 1 : slot, source->tabs.size() - 1);
    if (to == move.tab_index) {
      source->active = to;
      source->reveal_tab = to;
      return true;
    }
    target.index = to;
  } else if (target.kind == K::Pane && own) {
    source->active = move.tab_index;
    source->reveal_tab = move.tab_index;
    return true;
  } else if (target.kind == K::Split) {
    // The only tab of the only pane has nothing to split off from.
    const bool several = std::holds_alternative<PaneSplit>(ui.pane_root.value) || source->tabs.size() > 1;
    if (!several) return true;
  } else if (target.kind == K::None) {
    return true;
  }
  move_tab(ui, ctx, area, move.pane_id, move.tab_index, target);
  return true;
}

}  // namespace quorin::ui
