#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "ui/chrome/activity/activity_panel.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The UI metrics the panel is laid out with: the header row (the tab
// strip's height, or the quick bar's first row when taller) and one text
// line (font size + 8 x spacing).
struct ActivityMetrics {
  float header_row = 0;
  float line = 0;
};
ActivityMetrics activity_metrics();

// The width the user gave the panel: the stored width clamped to 300..760,
// or 374 while none is stored (0 or less).
float activity_panel_width_of(float stored);
// That width within a window: at most the window width less 80 (at least 1).
float activity_panel_fit_of(float stored, float window_width);
float activity_panel_fit(float window_width);

// A card's title block: two lines of text (font size + 8 x spacing each)
// with 3 px above, 4 between and 12 below for its progress track.
float activity_title_height(float line);

// The In progress block: one title row when any card shows, plus two lines
// and their gaps per card, each scaled by its appear animation.
float activity_progress_height(const ActivityPanel& panel, float line);

// Where everything of the panel sits in a window, the slide included.
struct ActivityLayout {
  Rect panel;             // shifted right by width x (1 - slide)
  float progress_top = 0;
  float progress_height = 0;
  float header_height = 0;  // title row, In progress block, search and tabs
  std::optional<Rect> search;  // only while the log has entries
  std::optional<Rect> search_clear;  // while the search field holds text
  std::array<Rect, kActivityCategoryCount> tabs{};
  bool has_tabs = false;
  std::optional<Rect> mark_all_read;  // while the panel is open and some entry is unread
  Rect clear_history;
  float list_top = 0, list_bottom = 0;
};
ActivityLayout activity_panel_layout(const ActivityPanel& panel, bool open, float window_width, float window_height,
                                     const ActivityMetrics& m);

// A day header is one line + 8 high; an entry row two lines + 12.
float activity_row_height(const ActivityListRow& row, float line);
// Lays the row tops out again when the line height changed or the rows were
// rebuilt (row_tops cleared).
void layout_activity_rows(ActivityPanel& panel, float line);
// The rows that meet [top, bottom) of the list (list coordinates, before
// the scroll): [first, last).
std::pair<std::size_t, std::size_t> activity_rows_between(const ActivityPanel& panel, float top, float bottom);
// The list's content height.
float activity_list_height(const ActivityPanel& panel);
// The row's rectangle in the window for the layout.
Rect activity_row_rect(const ActivityPanel& panel, const ActivityLayout& layout, std::size_t index);

// The label width of each panel button: its text width + 16.
float activity_label_width(const text::TextLayout& label);

// The width an entry row keeps free at its right for its buttons or its
// time, and the width of its status label.
struct ActivityReservedWidths {
  float buttons = 0;
  float status = 0;
};
ActivityReservedWidths activity_row_reserved_widths(const ActivityPanelLabels& labels);

// An entry row's buttons, right-aligned from 12 px inside the row: Undo (or
// Undo to here below the newest record) when undoable, then Go to when the
// entry has a location, then Open settings for a settings page.
struct ActivityEntryButtons {
  std::optional<Rect> undo, go_to, open_settings;
};
ActivityEntryButtons activity_entry_buttons(const ActivityPanelLabels& labels, const ActivityListRow& row,
                                            const Rect& row_rect, float line);

// What lies at (x, y).
ActivityHit activity_panel_hit(const ActivityPanel& panel, bool open, float window_width, float window_height,
                               float x, float y, const ActivityMetrics& m);

// The activity button: 40 px wide at the right end of the quick bar's
// first row.
bool activity_button_hit(float window_width, float row_height, float x, float y);

// Where the search field's text starts, from the field's left edge (after
// its magnifier).
inline constexpr float kActivitySearchTextInset = 23.4F;

}  // namespace quorin::ui
