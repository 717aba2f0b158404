#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// A folder the user visited: its path, its visit score (decayed, never
// brought up to date in place) and the last visit in whole Unix seconds.
struct RecentFolder {
  std::string path;
  double score = 0.0;
  std::uint64_t last_visit = 0;
  bool operator==(const RecentFolder&) const = default;
};

// The list holds at most this many folders, best-ranked first.
inline constexpr std::size_t kMaxRecentFolders = 100;

// Whether `a` ranks before `b`: by ln(score) + last visit × ln 2 / 30 days
// (the scores decayed to any common moment, a 30-day half-life), the larger
// first; then the later last visit; then the paths, component by component.
bool recent_folder_ranks_before(const RecentFolder& a, const RecentFolder& b);

// The Recents section and the folder picker offer this many.
inline constexpr std::size_t kShownRecentFolders = 10;

// The process-wide list, behind a read-write lock, with a counter of its
// changes.
std::vector<RecentFolder> recent_folders();
std::uint64_t recents_generation();
// The paths of the best-ranked kShownRecentFolders entries, best first.
std::vector<std::string> top_recent_folders();
// Removes the entry naming the folder (compared as same_recent_path);
// true, with the change counted and the settings marked, when one was.
bool remove_recent_folder(std::string_view path);
// Replaces the list as given when it differs (counting the change).
bool set_recent_folders(std::vector<RecentFolder> folders);

// Whether two paths name the same folder: equal component by component, so
// repeated and trailing separators do not count.
bool same_recent_path(std::string_view a, std::string_view b);

// A visit of the folder at `now` (Unix seconds): a known folder's score
// decays to `now` and gains 1 (its last visit the later of the two), a new
// one starts at 1; it then takes its place by rank, and a new folder beyond
// the hundredth is dropped with the lowest-ranked entry. Counts the change
// and marks the settings changed so config.ini is saved.
void add_recent_visit(std::string_view path, std::uint64_t now);

}  // namespace quorin::store
