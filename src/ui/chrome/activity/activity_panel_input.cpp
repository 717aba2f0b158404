/*
 * Turns presses, moves, wheel turns and focus loss into changes of ActivityPanel and the window's
 * `open` flag. The handlers that get a position ask activity_panel_hit what lies under it, and
 * their bool tells the caller whether something changed or, for the wheel, whether the pointer was
 * over the panel. Seen marks go to the activity log and a dragged width to the settings table.
 * Closing runs through close_activity_panel, so hover, press, resize and search focus are dropped
 * together.
 */
#include "ui/chrome/activity/activity_panel_input.h"

#include <algorithm>

#include "store/activity/activity_log.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

ActivityMetrics metrics() { return activity_metrics(); }

}  // namespace

const ActivityListRow* activity_row_of(const ActivityPanel& panel, const ActivityHit& hit) {
  if (hit.index >= panel.rows.size()) return nullptr;
  const ActivityListRow& row = panel.rows[hit.index];
  return row.header || row.entry_id != hit.entry_id ? nullptr : &row;
}

bool mark_activity_row_seen(ActivityPanel& panel, std::size_t index) {
  if (index >= panel.rows.size()) return false;
  ActivityListRow& row = panel.rows[index];
  if (row.header || !row.unread) return false;
  row.unread = false;
  // The row has already changed here, so a false from the store still returns true, but
  // panel.unread and both revisions keep their values.
  if (!store::mark_activity_entry_seen(row.entry_id)) return true;
  if (panel.unread > 0) --panel.unread;
  // A seen mark changes no text: the list and the search's texts stay.
  const std::uint64_t revision = store::activity_revision();
  // Built for revision 7 with the log now at 8, the key moves to 8 and prepare_activity_panel sees
  // no difference. With the log at 9 something else changed too, so the key stays at 7 and the
  // list is built again.
  if (panel.built_for && revision == panel.built_for->revision + 1) ++panel.built_for->revision;
  if (revision == panel.search_index.revision + 1) ++panel.search_index.revision;
  return true;
}

text::TextField& activity_panel_search_field(ActivityPanel& panel, text::FontContext& fonts) {
  if (!panel.search) panel.search = text::new_text_field(fonts);
  return *panel.search;
}

bool clear_activity_search(ActivityPanel& panel, bool open) {
  if (!open || !panel.search || panel.search->text.empty()) return false;
  text::clear_text_field(*panel.search);
  return true;
}

bool activity_panel_clear_pointer(ActivityPanel& panel) {
  const bool any = panel.hover != ActivityHit{} || panel.press != ActivityHit{} || panel.resizing;
  panel.hover = {};
  panel.press = {};
  panel.resizing = false;
  return any;
}

bool activity_search_has_keyboard(const ActivityPanel& panel, bool open) {
  return open && panel.search_focused && panel.search.has_value();
}

void close_activity_panel(ActivityPanel& panel, bool& open) {
  open = false;
  activity_panel_clear_pointer(panel);
  panel.search_focused = false;
}

void toggle_activity_panel(ActivityPanel& panel, bool& open) {
  if (open) {
    close_activity_panel(panel, open);
  } else {
    open = true;
  }
}

bool activity_auto_close_press(ActivityPanel& panel, bool& open, const ActivityWindow& w, float x, float y) {
  if (!open) return false;
  const ActivityHit hit = activity_panel_hit(panel, true, w.width, w.height, x, y, metrics());
  if (hit.part != ActivityPart::Outside) return false;
  bool changed = std::exchange(panel.search_focused, false);
  // The button is left out because a toggle run for the same press would find `open` already false
  // and open the panel again.
  if (store::activity_auto_close() && !activity_button_hit(w.width, w.quick_bar_row, x, y)) {
    close_activity_panel(panel, open);
    changed = true;
  }
  return changed;
}

bool activity_panel_pointer_moved(ActivityPanel& panel, bool open, const ActivityWindow& w, float x, float y) {
  if (!open) return activity_panel_clear_pointer(panel);
  if (panel.resizing) {
    // The panel sits at the right edge, so its width is what lies right of the pointer: in a 1200
    // px window x = 800 gives 400, while x = 1100 gives 100 and is held at 300.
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
  if (hit.part == ActivityPart::EntryRow || hit.part == ActivityPart::GoTo || hit.part == ActivityPart::Undo ||
      hit.part == ActivityPart::OpenSettings) {
    // `|=` still runs the call when the hover already changed; `||` would skip the seen mark.
    changed |= mark_activity_row_seen(panel, hit.index);
  }
  return changed;
}

bool activity_panel_release(ActivityPanel& panel) {
  panel.press = {};
  return std::exchange(panel.resizing, false);
}

bool activity_panel_wheel(ActivityPanel& panel, bool open, const ActivityWindow& w, float x, float y, float dy) {
  if (!open) return false;
  const ActivityMetrics m = metrics();
  if (activity_panel_hit(panel, true, w.width, w.height, x, y, m).part == ActivityPart::Outside) return false;
  const ActivityLayout l = activity_panel_layout(panel, true, w.width, w.height, m);
  const float room = std::max(l.list_bottom - l.list_top, 0.0F);
  const float most = std::max(activity_list_height(panel) - room, 0.0F);
  // A 900 px list in 600 px of room scrolls from 0 to 300, so 280 with dy = -40 stops at 300.
  panel.scroll = std::clamp(panel.scroll - dy, 0.0F, most);
  return true;
}

bool activity_panel_focus_lost(ActivityPanel& panel, bool& open) {
  if (!open || !store::activity_auto_close()) return false;
  close_activity_panel(panel, open);
  return true;
}

}  // namespace quorin::ui
