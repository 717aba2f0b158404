#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/activity/activity_entry.h"
#include "ui/chrome/activity/activity_search_index.h"

namespace quorin::ui {

// The panel's category tabs, in their order.
enum class ActivityCategory : std::uint8_t { All = 0, Files = 1, Deleted = 2, Notices = 3 };
inline constexpr std::size_t kActivityCategoryCount = 4;

// Files: copy, cut, paste, move, trash_back, extract, undo, newdir, rename;
// Deleted: del, del_sys, del_perm; Notices: every other kind.
ActivityCategory activity_category(store::ActivityKind kind);

// The settings row an entry's "Open settings" shows: the preview cache for
// the memory notices; none for every other kind.
inline constexpr std::uint8_t kPreviewCacheSettingId = 32;
std::optional<std::uint8_t> activity_settings_target(store::ActivityKind kind);

// What the detail line of an entry row is made of, kept so that the line
// can be fitted to whatever width the panel has when the row is shown.
struct ActivityDetail {
  std::string reason{};              // the failure reason in words, or empty
  std::vector<std::string> names{};  // file names, at most 3
  std::uint64_t item_count = 0;      // items the entry counts (names shown included)
  std::string destination{};         // the entry's folder, or empty
};

// One row of the panel's list: a day header or an entry.
struct ActivityListRow {
  bool header = false;
  std::string day_label;  // header: "Today", "Yesterday" or "2024-03-07"
  // Entry rows.
  std::uint64_t entry_id = 0;
  std::int64_t time = 0;  // Unix seconds
  std::string text;       // activity_entry_text
  ActivityDetail detail;
  // The position of the entry in the undo stack, newest first, plus 1; 0
  // when it cannot be undone.
  std::size_t undo_depth = 0;
  std::optional<std::string> location;  // where Go to opens
  std::optional<std::string> reveal;    // the item Go to selects there
  bool settings_page = false;
  bool unread = false;
  bool undone = false;
  bool not_undoable = false;  // a permanent deletion
  bool failed = false;

  bool undoable() const { return undo_depth > 0; }
};

// What the list is built for.
struct ActivityListQuery {
  ActivityCategory category = ActivityCategory::All;
  std::string search{};  // already lower-cased; empty: no search
  std::int64_t today = 0;  // the local day number of now (local_day)
  // The activity entries the undo stack links to, newest record first.
  std::vector<std::uint64_t> undo_links{};
};

struct ActivityList {
  std::vector<ActivityListRow> rows;
  std::size_t total = 0;   // every entry of the log
  std::size_t unread = 0;  // every entry not yet seen
};

// The rows for the log's entries (newest first): entries of another
// category and entries the search does not find (in their text, folder,
// failure reason or names) are left out; a day header starts each local
// day. The search reads the entries' texts from `index` (made for these
// entries) and adds those it lacks.
ActivityList build_activity_list(const std::deque<store::ActivityEntry>& entries, const ActivityListQuery& query,
                                 ActivitySearchIndex& index);

// "Today", "Yesterday", else the date as yyyy-mm-dd.
std::string activity_day_label(std::int64_t day, std::int64_t today);

// The detail line at most `width` wide as `measure` measures texts: the
// failure reason, the names (", " between them, " +n" for the items not
// named) and the destination, joined with " · ". A line too wide shortens
// the destination to its first component, "…" and as many trailing
// components as fit; failing that, to its last component, and drops names
// from the end until the line fits (one name stays).
using TextMeasure = std::function<float(std::string_view)>;
std::string fit_activity_detail(const ActivityDetail& detail, float width, const TextMeasure& measure);

}  // namespace quorin::ui
