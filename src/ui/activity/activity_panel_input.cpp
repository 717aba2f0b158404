/*
 * Handles pointer, wheel and focus input for the activity panel. Presses, moves and wheel turns
 * are first hit-tested against the panel's layout, and the part found decides what happens; row
 * hits carry an index and an entry id, which tie them to the rows as drawn. The hover, press,
 * resize and scroll state lives in ui.activity and passes from one event to the next: a press on
 * the edge starts a resize, moves carry it on, and the release ends it. Closing the panel clears
 * the pointer state and search focus but keeps the search text.
 */
#include "ui/activity/activity_panel_input.h"

#include <algorithm>

#include "ops/undo_stack.h"
#include "store/activity/activity_log.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/palette/palette_lifecycle.h"
#include "ui/palette/palette_openers.h"
#include "ui/tabs/open_tabs.h"
#include "ui/tabs/reveal_item_in_focused_tab.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kSearchTextInset = 23.4F;

// The id must match as well as the index, so a hit on a list that has since been rebuilt does not
// act on a different entry.
const ActivityListRow* row_of(const ActivityPanel& panel, const ActivityHit& hit) {
  if (hit.index >= panel.rows.size()) return nullptr;
  const ActivityListRow& row = panel.rows[hit.index];
  return row.header || row.entry_id != hit.entry_id ? nullptr : &row;
}

// Marks the row's entry seen. The row changes in place; when nothing but
// this mark moved the log's revision, the list counts as built for the new
// revision, so a hover over a long log does not build it again.
bool mark_row_seen(ActivityPanel& panel, std::size_t index) {
  if (index >= panel.rows.size()) return false;
  ActivityListRow& row = panel.rows[index];
  if (row.header || !row.unread) return false;
  row.unread = false;
  // The row has changed on screen even if the log had nothing to mark, so this still asks for a
  // repaint.
  if (!store::mark_activity_entry_seen(row.entry_id)) return true;
  if (panel.unread > 0) --panel.unread;
  // Built for revision 41 with the log now at 42, the list moves to 42; at 43 something else
  // changed too, and the old number stays.
  if (panel.built_for && store::activity_revision() == panel.built_for->revision + 1) ++panel.built_for->revision;
  return true;
}

void focus_search_at(UiState& ui, const ActivityLayout& l, float x, float y, text::FontContext* fonts) {
  ActivityPanel& panel = ui.activity;
  set_filter_focus_pane(ui, false, 0);
  panel.search_focused = true;
  if (!panel.search) {
    if (fonts == nullptr) return;
    activity_panel_search_field(panel, *fonts);
  }
  text::TextField& field = *panel.search;
  // During an input method composition the press takes focus but leaves the caret where the
  // composition sits.
  if (!field.preedit.empty() || !l.search) return;
  // Counts x from where the text begins: with the field at 1000, a press at 1043.4 becomes 20.
  const std::size_t at = text::text_index_at(field, x - (l.search->x + kSearchTextInset), y);
  // Caret and anchor together leave an empty selection.
  field.caret = field.anchor = at;
  field.view_at_start = false;
}

void go_to(UiState& ui, const fs::TabContext& ctx, const ActivityListRow& row, bool command) {
  // The row may outlive its entry; once the entry has left the log, nothing opens.
  if (!row.location || !store::activity_entry(row.entry_id)) return;
  const bool opened = open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, *row.location,
                                        command ? TabOpenMode::Activated : TabOpenMode::InPlace);
  (void)opened;  // already showing the folder: the item is selected there
  if (row.reveal) reveal_item_in_focused_tab(window_panes(ui), ctx, *row.reveal);
}

// The palette's settings view at the row the entry concerns, in place of
// the panel; nothing when the entry left the log since the frame.
void open_entry_settings(UiState& ui, std::uint64_t entry_id, text::FontContext* fonts) {
  const std::optional<store::ActivityEntry> entry = store::activity_entry(entry_id);
  if (!entry || fonts == nullptr) return;
  const std::uint8_t id = activity_settings_target(entry->kind);
  // Checked before closing, so a kind without a setting leaves the panel open.
  if (id == kNoSettingId) return;
  close_activity_panel(ui);
  open_palette_at(ui, *fonts, id);
}

ActivityMetrics metrics() { return activity_metrics(); }

}  // namespace

text::TextField& activity_panel_search_field(ActivityPanel& panel, text::FontContext& fonts) {
  if (!panel.search) panel.search = text::new_text_field(fonts);
  return *panel.search;
}

// None means the field was never made; an empty string means it exists but holds nothing.
std::optional<std::string> activity_panel_search_text(const ActivityPanel& panel) {
  if (!panel.search) return std::nullopt;
  return panel.search->text;
}

bool clear_activity_search(UiState& ui) {
  ActivityPanel& panel = ui.activity;
  if (!ui.activity_panel_open || !panel.search || panel.search->text.empty()) return false;
  text::clear_text_field(*panel.search);
  return true;
}

bool activity_panel_clear_pointer(ActivityPanel& panel) {
  // Compared before the reset, so a second call in a row returns false and causes no repaint.
  const bool any = panel.hover != ActivityHit{} || panel.press != ActivityHit{} || panel.resizing;
  panel.hover = {};
  panel.press = {};
  panel.resizing = false;
  return any;
}

bool activity_search_has_keyboard(const UiState& ui) {
  // Focus alone is not enough: a press without a font context sets search_focused while there is
  // still no field to type into.
  return ui.activity_panel_open && ui.activity.search_focused && ui.activity.search.has_value();
}

void close_activity_panel(UiState& ui) {
  ui.activity_panel_open = false;
  activity_panel_clear_pointer(ui.activity);
  ui.activity.search_focused = false;
}

void toggle_activity_panel(UiState& ui) {
  if (ui.activity_panel_open) {
    close_activity_panel(ui);
  } else {
    ui.activity_panel_open = true;
  }
}

bool activity_auto_close_press(UiState& ui, const ActivityWindow& w, float x, float y) {
  if (!ui.activity_panel_open) return false;
  const ActivityHit hit = activity_panel_hit(ui.activity, true, w.width, w.height, x, y, metrics());
  if (hit.part != ActivityPart::Outside) return false;
  // A press outside takes the keyboard from the search even when automatic closing is off.
  bool changed = std::exchange(ui.activity.search_focused, false);
  // The activity button is left out, since closing here and toggling afterwards would open the
  // panel again.
  if (store::activity_auto_close() && !activity_button_hit(w.width, w.quick_bar_row, x, y)) {
    close_activity_panel(ui);
    changed = true;
  }
  return changed;
}

std::optional<bool> activity_panel_press(UiState& ui, const fs::TabContext& ctx, const ActivityWindow& w, float x,
                                         float y, bool command, text::FontContext* fonts) {
  if (!ui.activity_panel_open) return std::nullopt;
  ActivityPanel& panel = ui.activity;
  const ActivityMetrics m = metrics();
  const ActivityHit hit = activity_panel_hit(panel, true, w.width, w.height, x, y, m);
  // None tells the caller that the press is not the panel's; from here on it counts as handled,
  // even on a part without an action.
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
      // Pressing the current tab again keeps the scroll position; another category starts at the
      // top.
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
    case ActivityPart::EntryRow: mark_row_seen(panel, hit.index); break;
    case ActivityPart::GoTo:
      if (const ActivityListRow* row = row_of(panel, hit)) {
        const ActivityListRow shown = *row;  // opening a folder may rebuild nothing, but keep a copy
        mark_row_seen(panel, hit.index);
        go_to(ui, ctx, shown, command);
      }
      break;
    case ActivityPart::Undo:
      if (const ActivityListRow* row = row_of(panel, hit)) {
        const std::size_t depth = row->undo_depth;
        mark_row_seen(panel, hit.index);
        // A depth of 0 means there is nothing to undo for this row.
        if (depth > 0) {
          // The wake handle is captured by value, so the callback does not depend on ui; both the
          // handle and the function it holds may be empty.
          ops::undo_last_file_ops(depth, [wake = ui.wake] {
            if (wake && *wake) (*wake)();
          });
        }
      }
      break;
    case ActivityPart::OpenSettings:
      // This check also proves the index is in range, and marking changes the row in place, so the
      // lookup below stays valid.
      if (row_of(panel, hit) != nullptr) {
        mark_row_seen(panel, hit.index);
        open_entry_settings(ui, panel.rows[hit.index].entry_id, fonts);
      }
      break;
  }
  return true;
}

bool activity_panel_pointer_moved(UiState& ui, const ActivityWindow& w, float x, float y) {
  ActivityPanel& panel = ui.activity;
  // Drops a hover or drag left from when the panel was open.
  if (!ui.activity_panel_open) return activity_panel_clear_pointer(panel);
  // A drag skips the hit test, so rows passed over are neither hovered nor marked seen.
  if (panel.resizing) {
    // The panel ends at the window's right edge, so its width is the distance from there to the
    // pointer: in a 1280 wide window, x = 900 gives 380, while x = 1100 gives 180, raised to 300.
    const float width = std::clamp(w.width - x, 300.0F, 760.0F);
    if (store::activity_panel_w.set(width)) {
      store::mark_settings_changed();
      return true;
    }
    return false;
  }
  const ActivityHit hit = activity_panel_hit(panel, true, w.width, w.height, x, y, metrics());
  bool changed = hit != panel.hover;
  panel.hover = hit;
  // Hovering a row or one of its buttons is enough to mark the entry seen.
  if (hit.part == ActivityPart::EntryRow || hit.part == ActivityPart::GoTo || hit.part == ActivityPart::Undo ||
      hit.part == ActivityPart::OpenSettings) {
    changed |= mark_row_seen(panel, hit.index);
  }
  return changed;
}

bool activity_panel_release(UiState& ui) {
  ActivityPanel& panel = ui.activity;
  panel.press = {};
  // True only when a resize was under way; an ordinary release reports no change.
  return std::exchange(panel.resizing, false);
}

bool activity_panel_wheel(UiState& ui, const ActivityWindow& w, float x, float y, float dy) {
  if (!ui.activity_panel_open) return false;
  ActivityPanel& panel = ui.activity;
  const ActivityMetrics m = metrics();
  if (activity_panel_hit(panel, true, w.width, w.height, x, y, m).part == ActivityPart::Outside) return false;
  const ActivityLayout l = activity_panel_layout(panel, true, w.width, w.height, m);
  const float room = std::max(l.list_bottom - l.list_top, 0.0F);
  // A list 900 tall in 600 of room scrolls up to 300; one that fits gives 0, which keeps the
  // clamp's upper bound from falling below its lower one.
  const float most = std::max(activity_list_height(panel) - room, 0.0F);
  // A positive dy moves towards the top. The turn counts as handled even at the limit, where the
  // scroll no longer changes.
  panel.scroll = std::clamp(panel.scroll - dy, 0.0F, most);
  return true;
}

bool activity_panel_focus_lost(UiState& ui) {
  if (!ui.activity_panel_open || !store::activity_auto_close()) return false;
  close_activity_panel(ui);
  return true;
}

}  // namespace quorin::ui
