#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/chrome/activity/activity_geometry.h"

namespace quorin::ui {

// The panel's search field, made (empty, its placeholder shown) on first use.
text::TextField& activity_panel_search_field(ActivityPanel& panel, text::FontContext& fonts);
// Empties the search while the panel is `open` and the field holds text;
// true when it did.
bool clear_activity_search(ActivityPanel& panel, bool open);
// Forgets the hover and the press; true when either was set.
bool activity_panel_clear_pointer(ActivityPanel& panel);
// The search field takes the keyboard: the panel is `open` and the field
// focused.
bool activity_search_has_keyboard(const ActivityPanel& panel, bool open);

// Opens or closes the panel (`open` is the window's flag for it); closing
// clears its hover, press and the search field's focus.
void toggle_activity_panel(ActivityPanel& panel, bool& open);
void close_activity_panel(ActivityPanel& panel, bool& open);

// The entry row a hit names; none for a header or when the list moved on.
const ActivityListRow* activity_row_of(const ActivityPanel& panel, const ActivityHit& hit);
// Marks the row's entry seen; true when the row changed. The row changes in
// place; when nothing but this mark moved the log's revision, the list
// counts as built for the new revision, so a hover over a long log does not
// build it again.
bool mark_activity_row_seen(ActivityPanel& panel, std::size_t index);

// A window where presses land, in logical pixels.
struct ActivityWindow {
  float width = 0;
  float height = 0;
  float quick_bar_row = 0;  // the quick bar's first row, where the activity button sits
};

// Before every other layer looks at a press: with activity_auto_close on,
// a press outside both the panel and the activity button closes the open
// panel; any press outside the panel takes the focus from its search
// field. Never takes the press; true when something changed.
bool activity_auto_close_press(ActivityPanel& panel, bool& open, const ActivityWindow& w, float x, float y);

// A pointer move: the hover follows the pointer and marks an unread entry
// seen; while the left edge is dragged the panel takes the width. True
// when something changed.
bool activity_panel_pointer_moved(ActivityPanel& panel, bool open, const ActivityWindow& w, float x, float y);
// The release ends a resize; true when one was running.
bool activity_panel_release(ActivityPanel& panel);
// The wheel over the open panel scrolls its list by `dy` pixels (positive
// scrolls up); false when the pointer is not over it.
bool activity_panel_wheel(ActivityPanel& panel, bool open, const ActivityWindow& w, float x, float y, float dy);

// The window lost the keyboard focus: with activity_auto_close on, the open
// panel closes. True when it did.
bool activity_panel_focus_lost(ActivityPanel& panel, bool& open);

}  // namespace quorin::ui
