#include "ui/window/input/activity_panel_press.h"

#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "ui/chrome/activity/activity_geometry.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/actions/external_open.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {


void focus_search_at(UiState& ui, const ActivityLayout& l, float x, float y, text::FontContext* fonts) {
  ActivityPanel& panel = ui.activity;
  set_filter_focus_pane(ui, false, 0);
  panel.search_focused = true;
  if (!panel.search) {
    if (fonts == nullptr) return;
    activity_panel_search_field(panel, *fonts);
  }
  text::TextField& field = *panel.search;
  if (!field.preedit.empty() || !l.search) return;
  const std::size_t at = text::text_index_at(field, x - (l.search->x + kActivitySearchTextInset), y);
  field.caret = field.anchor = at;
  field.view_at_start = false;
}

// The folder the entry acted in: in the tab already showing it (its pane
// takes the focus), else in a new active tab, with the cursor on the
// entry's first item. `new_tab` only adds a tab behind the others and
// leaves the focused tab and its cursor as they are.
void go_to(UiState& ui, const ui::TabContext& ctx, const ActivityListRow& row, bool new_tab, const ActivityWindow& w) {
  if (!row.location || !store::activity_entry(row.entry_id)) return;
  if (new_tab) {
    open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, *row.location, TabOpenMode::Background);
    return;
  }
  if (!activate_tab_showing(ui, *row.location, w.width, w.height)) open_in_new_active_tab(ui, ctx, *row.location);
  if (row.reveal) reveal_in_focused_tab(ui, ctx, *row.reveal);
}

// The palette's settings view at the row the entry concerns, in place of
// the panel; nothing when the entry left the log since the frame.
void open_entry_settings(UiState& ui, std::uint64_t entry_id, text::FontContext* fonts) {
  const std::optional<store::ActivityEntry> entry = store::activity_entry(entry_id);
  if (!entry || fonts == nullptr) return;
  const std::optional<std::uint8_t> id = activity_settings_target(entry->kind);
  if (!id) return;
  close_activity_panel(ui.activity, ui.activity_panel_open);
  open_palette_at(ui, *fonts, *id);
}

}  // namespace

std::optional<bool> activity_panel_press(UiState& ui, const ui::TabContext& ctx, const ActivityWindow& w, float x,
                                         float y, bool command, text::FontContext* fonts) {
  if (!ui.activity_panel_open) return std::nullopt;
  ActivityPanel& panel = ui.activity;
  const ActivityMetrics m = activity_metrics();
  const ActivityHit hit = activity_panel_hit(panel, true, w.width, w.height, x, y, m);
  if (hit.part == ActivityPart::Outside) return std::nullopt;
  panel.press = hit;
  if (hit.part != ActivityPart::SearchField && hit.part != ActivityPart::SearchClear) panel.search_focused = false;
  switch (hit.part) {
    case ActivityPart::Outside: break;
    case ActivityPart::Inside: break;
    case ActivityPart::ResizeEdge: panel.resizing = true; break;
    case ActivityPart::MarkAllRead: store::mark_all_activity_entries_seen(); break;
    case ActivityPart::ClearHistory: store::clear_activity_history(); break;
    case ActivityPart::Tab: {
      const auto category = static_cast<ActivityCategory>(hit.index);
      if (panel.category != category) {
        panel.category = category;
        panel.scroll = 0;
      }
      break;
    }
    case ActivityPart::SearchField:
      focus_search_at(ui, activity_panel_layout(panel, true, w.width, w.height, m), x, y, fonts);
      break;
    case ActivityPart::SearchClear:
      if (panel.search) text::clear_text_field(*panel.search);
      set_filter_focus_pane(ui, false, 0);
      panel.search_focused = true;
      break;
    case ActivityPart::EntryRow: mark_activity_row_seen(panel, hit.index); break;
    case ActivityPart::GoTo:
      if (const ActivityListRow* row = activity_row_of(panel, hit)) {
        const ActivityListRow shown = *row;  // opening a folder may rebuild nothing, but keep a copy
        mark_activity_row_seen(panel, hit.index);
        go_to(ui, ctx, shown, command, w);
      }
      break;
    case ActivityPart::Undo:
      if (const ActivityListRow* row = activity_row_of(panel, hit)) {
        const std::size_t depth = row->undo_depth;
        mark_activity_row_seen(panel, hit.index);
        if (depth > 0) {
          ops::undo_last_file_ops(depth, [wake = ui.wake] {
            if (wake && *wake) (*wake)();
          });
        }
      }
      break;
    case ActivityPart::OpenSettings:
      if (activity_row_of(panel, hit) != nullptr) {
        mark_activity_row_seen(panel, hit.index);
        open_entry_settings(ui, panel.rows[hit.index].entry_id, fonts);
      }
      break;
  }
  return true;
}

}  // namespace quorin::ui
