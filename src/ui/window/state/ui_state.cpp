/*
 * Builds a window's starting state and gives access to its panes, filter focus and drag label.
 * Lookups by id ask the folder picker's embedded pane first and the pane tree second, because the
 * picker's pane lies outside the tree. Typed text follows the same path: the flagged pane is
 * found, its active tab's field is edited, and the tab is filtered again only if the edit changed
 * something.
 */
#include "ui/window/state/ui_state.h"

#include <algorithm>

#include "base/fatal.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/filter_text.h"
#include "fs/locations/location.h"
#include "ui/chrome/window_panes/remembered_folder_view.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/pane_finders.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

constexpr std::uint32_t kFirstPaneId = 1;

}  // namespace

UiState new_ui_state(const ui::TabContext& ctx, std::string_view start, std::function<void()> wake, float width) {
  // The first tab arrives in its folder like any other: it shows the view
  // remembered for that folder.
  Tab tab = tab_in_remembered_view(ctx, start);
  // The pane is 4 narrower than the window but never below zero: a width of 800 gives 796, a width
  // of 3 gives 0.
  UiState ui{
      .pane_root = PaneNode{new_pane(kFirstPaneId, std::move(tab), std::max(width - 4.0F, 0.0F))},
      .focused_pane_id = kFirstPaneId,
      .next_pane_id = kFirstPaneId + 1,
      .pane_area_width = width,
      .wake = std::make_shared<const std::function<void()>>(std::move(wake)),
      .drag_label = std::nullopt,
      .drag_label_x = 0.0F,
      .drag_label_y = 0.0F,
      .pointer_x = 0.0,
      .pointer_y = 0.0,
      .picker = std::nullopt,
      .keyboard = {},
      .frame = {},
  };
  // The hook keeps its own share of the wake function rather than a reference to ui, so it stays
  // valid when the state is moved. An empty function is skipped, as calling it would throw.
  ui.preview.wake_hook = [wake = ui.wake] {
    if (*wake) (*wake)();
  };
  return ui;
}

Pane* find_pane_cached(UiState& ui, std::uint32_t pane_id) {
  if (ui.picker && ui.picker->pane.id == pane_id) return &ui.picker->pane;
  return find_pane(ui.pane_root, pane_id);
}

const Pane* find_pane_cached(const UiState& ui, std::uint32_t pane_id) {
  if (ui.picker && ui.picker->pane.id == pane_id) return &ui.picker->pane;
  return find_pane(ui.pane_root, pane_id);
}

WindowPanes window_panes(UiState& ui) {
  // The picker pointer leads into the optional in ui, so it must not be used once the picker is
  // closed or replaced.
  return WindowPanes{.root = ui.pane_root,
                     .picker = ui.picker ? &ui.picker->pane : nullptr,
                     .focused_pane_id = ui.focused_pane_id,
                     .next_pane_id = ui.next_pane_id,
                     .loads = ui.frame.loads,
                     .inbox = ui.frame.inbox,
                     .wake = ui.wake};
}

Pane& focused_pane(UiState& ui) {
  Pane* pane = find_pane_cached(ui, ui.focused_pane_id);
  if (pane == nullptr) base::fatal("focused leaf gone");
  return *pane;
}

bool is_picker_pane(const UiState& ui, std::uint32_t pane_id) { return ui.picker && ui.picker->pane.id == pane_id; }

Tab& focused_active_tab(UiState& ui) { return active_tab(focused_pane(ui)); }

// Only the tab may be missing here; a missing focused pane still ends the process.
Tab* focused_tab_if_any(UiState& ui) {
  Pane& pane = focused_pane(ui);
  return pane.tabs.empty() ? nullptr : &active_tab(pane);
}

const Pane& focused_pane_ro(const UiState& ui) {
  const Pane* pane = find_pane_cached(ui, ui.focused_pane_id);
  if (pane == nullptr) base::fatal("focused leaf gone");
  return *pane;
}

PaneLayout layout_panes(const UiState& ui, const Rect& content) {
  // With the picker open, neither the content rectangle nor the follow marks play a part.
  if (ui.picker) {
    PaneLayout only;
    only.rects.push_back(PaneRect{ui.picker->pane.id, ui.picker->view_rect});
    return only;
  }
  PaneLayout layout = build_pane_layout(ui.pane_root, content);
  mark_window_follows(layout, ui.follow_state);
  return layout;
}

void mark_window_follows(PaneLayout& layout, const FollowState& follow) {
  // A zero window number leaves the layout's own value alone, while the flag below is overwritten
  // either way.
  if (follow.window_number != 0) layout.window_number = follow.window_number;
  layout.followed_elsewhere = !follow.followed_groups.empty();
}

void set_filter_focus_pane(UiState& ui, bool some, std::uint32_t pane_id) {
  set_filter_focus_walk(ui.pane_root, some ? std::optional<std::uint32_t>(pane_id) : std::nullopt);
  // The tree walk does not reach the picker's pane. Without this step its flag could stay set
  // after the focus moves to the tree, and filter_focus_pane, which asks the picker first, would
  // go on naming it.
  if (ui.picker) ui.picker->pane.filter_focus = some && ui.picker->pane.id == pane_id;
}

std::optional<std::uint32_t> filter_focus_pane(const UiState& ui) {
  if (ui.picker && ui.picker->pane.filter_focus) return ui.picker->pane.id;
  return filter_focus_pane_walk(ui.pane_root);
}

bool type_into_pane_filter(UiState& ui, std::string_view text, text::FontContext& fonts, const ui::TabContext& ctx) {
  const auto pane_id = filter_focus_pane(ui);
  if (!pane_id) return false;
  Pane* pane = find_pane_cached(ui, *pane_id);
  if (pane == nullptr) return false;
  Tab& tab = active_tab(*pane);
  if (!text::insert_text(tab.filter_field, text, fonts)) return false;
  apply_filter_text(tab, ctx);
  return true;
}

void focus_filter_box(UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (is_welcome_only(pane.tabs)) return;
  const Tab& tab = active_tab(pane);
  if (tab.preview || fs::is_sidebar_section_location(tab.location)) return;
  set_filter_focus_pane(ui, true, ui.focused_pane_id);
  text::move_caret(active_tab(focused_pane(ui)).filter_field, text::CaretMove::end, false);
}

bool set_drag_label(UiState& ui, std::string_view text, const ui::TabContext& ctx, float x, float y) {
  // A label already shown keeps its text, so new text is ignored until take_drag_label has removed
  // the old one.
  if (!ui.drag_label) {
    ui.drag_label = ui::make_label(ctx.shape_label, std::string(text));
    ui.drag_label_x = x;
    ui.drag_label_y = y;
    return true;
  }
  // Calling twice with x 10 and y 20 returns true for the new label, then false.
  if (ui.drag_label_x == x && ui.drag_label_y == y) return false;
  ui.drag_label_x = x;
  ui.drag_label_y = y;
  return true;
}

bool take_drag_label(UiState& ui) {
  if (!ui.drag_label) return false;
  // The old position may stay behind, since the next label writes its own.
  ui.drag_label.reset();
  return true;
}

}  // namespace quorin::ui
