/*
 * Works out where each part of the activity panel lies and which part is under a point.
 * activity_panel_layout places the fixed parts from the window size, the slide and the panel's
 * contents, while the rows have their own list coordinates, cached in row_tops by
 * layout_activity_rows. That function must run after the rows change and before a row is looked up
 * or placed. activity_panel_hit combines both: it builds the layout anew, tests the fixed parts,
 * then turns the point into list coordinates to find a row and its buttons.
 */
#include "ui/chrome/activity/activity_geometry.h"

#include <algorithm>
#include <cmath>

#include "store/settings/settings_table.h"
#include "text/text_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kDefaultWidth = 374.0F;
constexpr float kMinWidth = 300.0F;
constexpr float kMaxWidth = 760.0F;
constexpr float kPanelInset = 12.0F;
// Tied to the offsets in activity_panel_layout: the tabs start 38 below the progress block and are
// 20 high, which leaves 8 before the list. Change them together.
constexpr float kSearchAndTabs = 66.0F;
constexpr float kResizeEdge = 4.0F;

// Labels may not be shaped yet; a missing one counts as zero wide, so the layout can still be
// computed.
float width_of(const text::TextLayout* label) { return label ? text::text_width(*label) : 0.0F; }

}  // namespace

// Below the quick bar's first row when that row is the taller, so the panel
// never covers the activity button that opens it.
ActivityMetrics activity_metrics() {
  return {std::max(tab_strip_metrics().height, quick_bar_row_height()), text_line_height()};
}

float activity_panel_width_of(float stored) {
  // Written as a negation so that NaN, which fails every comparison, also falls back to the
  // default width.
  if (!(stored > 0.0F)) return kDefaultWidth;
  return std::clamp(stored, kMinWidth, kMaxWidth);
}

float activity_panel_fit_of(float stored, float window_width) {
  // The window limit wins over the 300 minimum: a stored 374 in a window 340 wide gives 260. The
  // floor of 1 keeps the width positive when the window is narrower than 80.
  return std::min(activity_panel_width_of(stored), std::max(window_width - 80.0F, 1.0F));
}

float activity_panel_fit(float window_width) { return activity_panel_fit_of(store::activity_panel_w(), window_width); }

float activity_title_height(float line) { return 2 * line + 3 + 4 + 12; }

float activity_progress_height(const ActivityPanel& panel, float line) {
  float largest = 0, rows = 0;
  for (const ActivityTransferCard& card : panel.cards) {
    const float a = std::clamp(card.appear, 0.0F, 1.0F);
    largest = std::max(largest, a);
    rows += activity_title_height(line) * a;
  }
  if (!(largest > 0)) return 0;
  return (line + 4) * largest + rows;
}

ActivityLayout activity_panel_layout(const ActivityPanel& panel, bool open, float window_width, float window_height,
                                     const ActivityMetrics& m) {
  ActivityLayout l;
  const float width = activity_panel_fit(window_width);
  const float top = m.header_row + 2;
  const float slide = std::clamp(panel.slide, 0.0F, 1.0F);
  // At slide 1 the panel ends at the window's right edge; at 0 its left edge sits on that edge,
  // just out of view. The parts below take their x from this rectangle, so they move along with
  // it.
  l.panel = Rect{window_width - width + width * (1 - slide), top, width, std::max(window_height - 2 - top, 0.0F)};
  const float x = l.panel.x;
  l.progress_top = top + m.header_row;
  l.progress_height = activity_progress_height(panel, m.line);
  const bool has_entries = panel.total > 0;
  l.header_height = m.header_row + l.progress_height + (has_entries ? kSearchAndTabs : 0.0F);
  const ActivityPanelLabels* labels = panel.labels ? &*panel.labels : nullptr;
  if (has_entries) {
    const float below = l.progress_top + l.progress_height;
    l.search = Rect{x + kPanelInset, below + 7, width - 2 * kPanelInset, 24};
    if (panel.search && !panel.search->text.empty()) {
      l.search_clear = Rect{l.search->x + l.search->width - l.search->height, l.search->y, l.search->height,
                            l.search->height};
    }
    float total = 0;
    std::array<float, kActivityCategoryCount> widths{};
    for (std::size_t i = 0; i < kActivityCategoryCount; ++i) {
      widths[i] = width_of(labels ? &labels->tabs[i] : nullptr) + 18;
      total += widths[i] + (i > 0 ? 5.0F : 0.0F);
    }
    const float room = std::max(width - 39, 4.0F);
    // Tabs that do not fit shrink by a common factor, gaps included, and are not stretched when
    // there is room to spare. At width 300 the room is 261, so a total of 290 gives 0.9.
    const float factor = total > room ? room / total : 1.0F;
    float tx = x + kPanelInset;
    for (std::size_t i = 0; i < kActivityCategoryCount; ++i) {
      l.tabs[i] = Rect{tx, below + 38, widths[i] * factor, 20};
      tx += (widths[i] + 5) * factor;
    }
    l.has_tabs = true;
  }
  if (open && panel.unread > 0) {
    const float w = labels ? activity_label_width(labels->mark_all_read) : 0.0F;
    const float h = std::min(m.header_row - 4, m.line + 4);
    l.mark_all_read = Rect{x + width - kPanelInset - w, top + (m.header_row - h) / 2, w, h};
  }
  const float strip = m.line + 12;
  l.clear_history = Rect{x, top + l.panel.height - strip, width, strip};
  l.list_top = top + l.header_height;
  // In a very short window the strip at the bottom can rise above the header; the list then
  // becomes empty instead of having its bottom above its top.
  l.list_bottom = std::max(l.clear_history.y, l.list_top);
  return l;
}

float activity_row_height(const ActivityListRow& row, float line) { return row.header ? line + 8 : 2 * line + 12; }

void layout_activity_rows(ActivityPanel& panel, float line) {
  // Matching size and line height count as up to date, so code that rebuilds the rows must clear
  // row_tops: a new list with the same number of rows would otherwise keep the old positions.
  if (panel.row_tops.size() == panel.rows.size() + 1 && panel.tops_line == line) return;
  panel.row_tops.clear();
  panel.row_tops.reserve(panel.rows.size() + 1);
  float y = 0;
  for (const ActivityListRow& row : panel.rows) {
    panel.row_tops.push_back(y);
    y += activity_row_height(row, line);
  }
  panel.row_tops.push_back(y);
  panel.tops_line = line;
}

std::pair<std::size_t, std::size_t> activity_rows_between(const ActivityPanel& panel, float top, float bottom) {
  const std::size_t n = panel.rows.size();
  // Tops that do not match the rows mean the layout has not run since they changed, so no rows are
  // reported rather than wrong ones.
  if (panel.row_tops.size() != n + 1 || n == 0) return {0, 0};
  // The first row whose bottom lies below `top`, up to the first whose top
  // lies at or below `bottom`.
  const auto begin = panel.row_tops.begin();
  const auto first = std::upper_bound(begin + 1, panel.row_tops.end(), top) - begin - 1;
  // With tops 0, 24, 68, 112 and the range [30, 70), first is 1 and last is 3, so rows 1 and 2 are
  // returned.
  const auto last = std::lower_bound(begin, panel.row_tops.end() - 1, bottom) - begin;
  return {static_cast<std::size_t>(first), std::max(static_cast<std::size_t>(last), static_cast<std::size_t>(first))};
}

float activity_list_height(const ActivityPanel& panel) {
  return panel.row_tops.empty() ? 0.0F : panel.row_tops.back();
}

Rect activity_row_rect(const ActivityPanel& panel, const ActivityLayout& layout, std::size_t index) {
  // Nothing is checked here: the index must be below the row count and row_tops must be laid out,
  // because the entry after it is read as well.
  const float top = panel.row_tops[index];
  return Rect{layout.panel.x, layout.list_top - panel.scroll + top, layout.panel.width,
              panel.row_tops[index + 1] - top};
}

float activity_label_width(const text::TextLayout& label) { return text::text_width(label) + 16; }

ActivityReservedWidths activity_row_reserved_widths(const ActivityPanelLabels& l) {
  // A row shows one of the two undo labels, so the wider one is reserved and the width is the same
  // for every row. Widths of 50, 40 and 80 give 50 + 6 + 80 = 136 for the buttons.
  const float buttons = activity_label_width(l.go_to) + 6 +
                        std::max(activity_label_width(l.undo), activity_label_width(l.undo_to_here));
  const float widest =
      std::max({buttons, activity_label_width(l.open_settings), text::text_width(l.widest_time)});
  return {widest + 8, std::max(text::text_width(l.undone), text::text_width(l.not_undoable))};
}

ActivityEntryButtons activity_entry_buttons(const ActivityPanelLabels& labels, const ActivityListRow& row,
                                            const Rect& r, float line) {
  ActivityEntryButtons b;
  float right = r.x + r.width - kPanelInset;
  // Each call takes its space from the right and moves the edge on, so the order of calls sets the
  // order of buttons. From an edge at 988, a 40 px button covers 948 to 988 and the next one ends
  // at 942.
  const auto place = [&](const text::TextLayout& label) {
    const float w = activity_label_width(label);
    const Rect rect{right - w, r.y + 6, w, line};
    right -= w + 6;
    return rect;
  };
  if (row.undoable()) b.undo = place(row.undo_depth == 1 ? labels.undo : labels.undo_to_here);
  if (row.location) b.go_to = place(labels.go_to);
  if (row.settings_page) b.open_settings = place(labels.open_settings);
  return b;
}

ActivityHit activity_panel_hit(const ActivityPanel& panel, bool open, float window_width, float window_height,
                               float x, float y, const ActivityMetrics& m) {
  if (!open) return {};
  const ActivityLayout l = activity_panel_layout(panel, open, window_width, window_height, m);
  if (!holds_point(l.panel, x, y)) return {};
  // Tested before the other parts, so the first 4 px inside the panel resize it even beside a row
  // or the bottom strip.
  if (x < l.panel.x + kResizeEdge) return {ActivityPart::ResizeEdge};
  if (l.mark_all_read && holds_point(*l.mark_all_read, x, y)) return {ActivityPart::MarkAllRead};
  if (holds_point(l.clear_history, x, y)) return {ActivityPart::ClearHistory};
  if (l.has_tabs) {
    for (std::size_t i = 0; i < kActivityCategoryCount; ++i) {
      if (holds_point(l.tabs[i], x, y)) return {ActivityPart::Tab, i};
    }
  }
  // The clear mark lies inside the search field, so it has to be tested before the field.
  if (l.search_clear && holds_point(*l.search_clear, x, y)) return {ActivityPart::SearchClear};
  if (l.search && holds_point(*l.search, x, y)) return {ActivityPart::SearchField};
  // Rows scrolled beyond the list's limits still have rectangles there, so points outside those
  // limits must not reach the row lookup.
  if (y < l.list_top || y >= l.list_bottom || !panel.labels) return {ActivityPart::Inside};
  const float at = y - l.list_top + panel.scroll;
  // The sliver of height makes the range non-empty for a point exactly on a row's top: at 24 in
  // the tops 0, 24, 68 it finds row 1, where a zero height would find none.
  const auto [first, last] = activity_rows_between(panel, at, at + 0.001F);
  if (first >= last) return {ActivityPart::Inside};
  const ActivityListRow& row = panel.rows[first];
  // A day header reports its row index but no entry id, since it stands for no entry.
  if (row.header) return {ActivityPart::Inside, first};
  const ActivityEntryButtons b = activity_entry_buttons(*panel.labels, row, activity_row_rect(panel, l, first), m.line);
  if (b.undo && holds_point(*b.undo, x, y)) return {ActivityPart::Undo, first, row.entry_id};
  if (b.go_to && holds_point(*b.go_to, x, y)) return {ActivityPart::GoTo, first, row.entry_id};
  if (b.open_settings && holds_point(*b.open_settings, x, y)) return {ActivityPart::OpenSettings, first, row.entry_id};
  return {ActivityPart::EntryRow, first, row.entry_id};
}

bool activity_button_hit(float window_width, float row_height, float x, float y) {
  return holds_point(activity_button_rect(window_width, row_height), x, y);
}

}  // namespace quorin::ui
