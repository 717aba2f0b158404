/*
 * Turns the activity log into the rows of the panel's list, and joins an entry's detail line to
 * fit a given width. The build walks the log once, filters by category and then by search, and
 * puts a day header before an entry whose day differs from that of the last one kept. A row
 * carries the pieces of its detail line unjoined, so they can be joined again when the width is
 * known. The caller's search index is the state shared between builds: it is asked first and
 * filled for entries it lacks.
 */
#include "ui/chrome/activity/activity_rows.h"

#include <algorithm>
#include <cstdio>

#include "fs/rows/time_texts.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/failure_reason.h"
#include "store/activity/activity_entry_places.h"
#include "ui/chrome/activity/activity_entry_text.h"
#include "ui/chrome/activity/activity_search_index.h"

namespace quorin::ui {

namespace {

using store::ActivityKind;

constexpr std::size_t kNamesShown = 3;

// The last component of a path ("/" separated; a trailing "/" ignored).
std::string_view path_last_component(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  // "/a/b/" has lost its trailing slash by now and gives "b"; a bare "/" gives an empty string,
  // which detail_of leaves out.
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

ActivityDetail detail_of(const store::ActivityEntry& e, std::string reason) {
  ActivityDetail d;
  d.reason = std::move(reason);
  d.item_count = e.succeeded + e.failed;
  for (const std::string& path : e.names) {
    // The item count caps the names as well: an entry counting one item lists one name even if it
    // stores more.
    if (d.names.size() >= kNamesShown || d.names.size() >= d.item_count) break;
    const std::string_view name = path_last_component(path);
    if (!name.empty() && name != "/") d.names.emplace_back(name);
  }
  if (e.folder) d.destination = *e.folder;
  return d;
}

ActivityListRow entry_row(const store::ActivityEntry& e, std::string text, std::string reason,
                          const std::vector<std::uint64_t>& undo_links) {
  ActivityListRow row;
  row.entry_id = e.id;
  row.time = e.time;
  row.text = std::move(text);
  row.detail = detail_of(e, std::move(reason));
  row.unread = !e.seen;
  row.undone = e.undone;
  row.failed = e.failed > 0;
  row.not_undoable = e.kind == ActivityKind::del_perm;
  if (!e.undone) {
    // The links are newest first, so a match at index 0 gives depth 1 and at index 2 depth 3. An
    // entry without a link keeps 0, which undoable() reads as no.
    const auto link = std::find(undo_links.begin(), undo_links.end(), e.id);
    if (link != undo_links.end()) row.undo_depth = static_cast<std::size_t>(link - undo_links.begin()) + 1;
  }
  // Go to opens the folder of an operation whose items are still there to
  // look at; an undone one has nothing left to show.
  const std::optional<std::string_view> subject = store::activity_entry_subject(e);
  if (subject && !e.undone) row.location = std::string(*subject);
  // An item to select makes sense only inside a folder to open, so it is set only along with the
  // location.
  if (row.location && !e.names.empty()) row.reveal = e.names.front();
  row.settings_page = activity_settings_target(e.kind).has_value();
  return row;
}

std::string compose_detail(const ActivityDetail& d, std::size_t names_shown, std::string_view destination) {
  std::string line = d.reason;
  const auto add = [&line](std::string_view part) {
    if (part.empty()) return;
    if (!line.empty()) line += " · ";
    line += part;
  };
  std::string names;
  for (std::size_t i = 0; i < names_shown; ++i) {
    if (i > 0) names += ", ";
    names += d.names[i];
  }
  // Five items with two names shown give "a, b +3". The test before it also keeps the unsigned
  // subtraction from wrapping.
  if (names_shown > 0 && d.item_count > names_shown) names += " +" + std::to_string(d.item_count - names_shown);
  add(names);
  add(destination);
  return line;
}

}  // namespace

std::optional<std::uint8_t> activity_settings_target(ActivityKind kind) {
  if (kind == ActivityKind::mem_gpu || kind == ActivityKind::mem_text) return kPreviewCacheSettingId;
  return std::nullopt;
}

ActivityCategory activity_category(ActivityKind kind) {
  switch (kind) {
    case ActivityKind::copy:
    case ActivityKind::cut:
    case ActivityKind::paste:
    case ActivityKind::move:
    case ActivityKind::trash_back:
    case ActivityKind::extract:
    case ActivityKind::undo:
    case ActivityKind::newdir:
    case ActivityKind::rename: return ActivityCategory::Files;
    case ActivityKind::del:
    case ActivityKind::del_sys:
    case ActivityKind::del_perm: return ActivityCategory::Deleted;
    default: return ActivityCategory::Notices;
  }
}

std::string activity_day_label(std::int64_t day, std::int64_t today) {
  if (day == today) return std::string(i18n::tr(i18n::TextId::activity_today));
  if (day == today - 1) return std::string(i18n::tr(i18n::TextId::activity_yesterday));
  // The day number becomes the second its day starts on, since the conversion takes seconds.
  const fs::CivilTime t = fs::civil_from_secs(day * 86400);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(t.year), static_cast<unsigned>(t.month),
                static_cast<unsigned>(t.day));
  return buf;
}

ActivityList build_activity_list(const std::deque<store::ActivityEntry>& entries, const ActivityListQuery& q,
                                 ActivitySearchIndex& index) {
  ActivityList list;
  list.rows.reserve(entries.size());
  std::optional<std::int64_t> group;
  for (const store::ActivityEntry& e : entries) {
    // Counted ahead of both filters, so total and unread cover the whole log whatever tab or
    // search is active.
    ++list.total;
    if (!e.seen) ++list.unread;
    if (q.category != ActivityCategory::All && activity_category(e.kind) != q.category) continue;
    // Three answers: false drops the entry before its texts are composed, true keeps it without a
    // second search, and none means it is not indexed yet and is searched further down. An empty
    // search is found in every text, so it drops nothing.
    const std::optional<bool> indexed = activity_index_holds(index, e.id, q.search);
    if (indexed == false) continue;
    std::string text = activity_entry_text(e);
    std::string reason = e.reason ? ops::failure_reason_text(*e.reason) : std::string();
    // Every entry listed is indexed, so that the next keystroke finds its
    // texts ready.
    if (!indexed && !activity_index_finds(index, e, text, reason, q.search)) continue;
    const std::int64_t day = local_day(e.time);
    // No group is set at first, so the first kept entry gets a header. Coming after the filters, a
    // header always has an entry below it; entries of one day must be adjacent or the day is
    // headed twice.
    if (group != day) {
      group = day;
      ActivityListRow header;
      header.header = true;
      header.day_label = activity_day_label(day, q.today);
      list.rows.push_back(std::move(header));
    }
    list.rows.push_back(entry_row(e, std::move(text), std::move(reason), q.undo_links));
  }
  return list;
}

std::string fit_activity_detail(const ActivityDetail& d, float width, const TextMeasure& measure) {
  std::size_t names = d.names.size();
  std::string line = compose_detail(d, names, d.destination);
  if (measure(line) <= width) return line;
  const std::vector<std::string_view> parts = path_components(d.destination);
  if (parts.size() > 2) {
    // The largest k in 1..parts-2 whose line fits.
    std::size_t lo = 1, hi = parts.size() - 2, best = 0;
    // Relies on the line growing wider with k. With 6 parts k runs over 1 to 4: 2 fits, 3 does
    // not, and the search ends with best = 2. As lo starts at 1, k - 1 cannot wrap below zero.
    while (lo <= hi) {
      const std::size_t k = lo + (hi - lo) / 2;
      if (measure(compose_detail(d, names, shorten_path(d.destination, k))) <= width) {
        best = k;
        lo = k + 1;
      } else {
        hi = k - 1;
      }
    }
    if (best > 0) return compose_detail(d, names, shorten_path(d.destination, best));
  }
  const std::string last = parts.size() > 1 ? "…/" + std::string(parts.back()) : d.destination;
  line = compose_detail(d, names, last);
  // The "+n" grows as names go: "a, b, c +1", then "a, b +2", then "a +3". The last of these is
  // returned even when it is still too wide.
  while (names > 1 && measure(line) > width) {
    --names;
    line = compose_detail(d, names, last);
  }
  return line;
}

}  // namespace quorin::ui
