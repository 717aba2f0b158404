#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ops/jobs/file_job.h"
#include "text/editing/text_field.h"
#include "text/text_layout.h"
#include "ui/chrome/activity/activity_rows.h"
#include "ui/chrome/activity/activity_search_index.h"

namespace quorin::ui {

// The panel's fixed texts, shaped together when the panel is first shown
// and again after a change of language or font.
struct ActivityPanelLabels {
  std::array<text::TextLayout, kActivityCategoryCount> tabs;  // "All", "Files", "Deleted", "Notices"
  text::TextLayout title;             // "Activity"
  text::TextLayout empty, empty_hint;
  text::TextLayout no_match, no_match_hint;
  text::TextLayout no_category, no_category_hint;
  text::TextLayout clear_history, mark_all_read;
  text::TextLayout clear_mark;        // "×", the search field's clear mark
  text::TextLayout search_placeholder;
  text::TextLayout go_to, undo, undo_to_here, open_settings;
  text::TextLayout undone, not_undoable;
  text::TextLayout in_progress;
  text::TextLayout ellipsis;
  text::TextLayout widest_time;       // "00:00", for measuring only
};

// The shaped texts of one entry row, fitted to `width`.
struct ActivityRowTexts {
  text::TextLayout title, detail, time;
  float width = 0;
};

// A running file job in the In progress block; it stays 4 s after its job
// finished.
struct ActivityTransferCard {
  std::shared_ptr<ops::FileJob> job;
  text::TextLayout title, status;
  std::string status_text;
  float life = 4.0F;       // seconds left once the job finished
  float appear = 0, appear_velocity = 0;
  bool dismissed = false;
};

// What lies under a point of the panel.
enum class ActivityPart : std::uint8_t {
  Outside,
  Inside,  // a day header, a row's empty part or empty space
  ResizeEdge,
  MarkAllRead,
  ClearHistory,
  Tab,  // index = the category
  SearchField,
  SearchClear,
  EntryRow,
  GoTo,
  Undo,
  OpenSettings,
};

struct ActivityHit {
  ActivityPart part = ActivityPart::Outside;
  std::size_t index = 0;        // the tab, or the row in the list
  std::uint64_t entry_id = 0;   // entry rows and their buttons
  bool operator==(const ActivityHit&) const = default;
};

// The values the list was last built for; the rows are built again when
// one of them changes.
struct ActivityListKey {
  std::uint64_t revision = 0;
  std::string search;
  ActivityCategory category = ActivityCategory::All;
  std::vector<std::uint64_t> undo_links;
  std::int64_t today = 0;
  bool operator==(const ActivityListKey&) const = default;
};

// One window's activity panel. Whether it is open is the window's own
// flag, which the functions that need it are given; this holds everything
// else.
struct ActivityPanel {
  float slide = 0, slide_velocity = 0;  // 0 hidden … 1 shown
  std::optional<text::TextField> search;  // "Search activity", made on first use
  bool search_focused = false;
  ActivityCategory category = ActivityCategory::All;
  float scroll = 0;
  // The list for the current category and search, and the key it was
  // built for (none: build it).
  std::vector<ActivityListRow> rows;
  std::size_t total = 0, unread = 0;
  std::optional<ActivityListKey> built_for;
  ActivitySearchIndex search_index;  // the entries' lower-cased texts the search looks through
  // The top of each row from the list's top, and the list's height last;
  // laid out for the line height `tops_line`.
  std::vector<float> row_tops;
  float tops_line = 0;
  // Shaped row texts by entry id, made when a row is first shown.
  std::unordered_map<std::uint64_t, ActivityRowTexts> row_texts;
  float texts_width = 0;  // the panel width the row texts were fitted at
  std::unordered_map<std::string, text::TextLayout> day_texts;  // shaped day headers by their text
  std::vector<ActivityTransferCard> cards;
  std::uint64_t seen_job_generation = 0;
  ActivityHit hover{}, press{};
  bool resizing = false;
  std::optional<ActivityPanelLabels> labels;
};

}  // namespace quorin::ui
