/*
 * Holds the visited folders in one process-wide list, kept in rank order, and changes it under the
 * lock of its shared value. A visit takes its folder out, works out the new score and puts it back
 * at its rank; readers get copies. Decay lowers ln(score) by the same amount per second for both
 * entries of a pair, so their order does not change with time and stored scores can stay as of
 * their last visit.
 */
#include "store/recents/recent_folders.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>
#include <utility>

#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_signals.h"
#include "store/settings/shared_value.h"

namespace quorin::store {
namespace {

constexpr double kDecayPerSecond = 2.674178937345468e-7;  // ln 2 / (30 × 86400)

RevisedValue<std::vector<RecentFolder>>& shared_recents() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RevisedValue<std::vector<RecentFolder>>();
  return *value;
}

// The path's components, repeated and trailing separators left out.
auto path_components(std::string_view path) {
  // "/a//b/" splits into empty, a, empty, b, empty, and the filter leaves a and b.
  return path | std::views::split('/') |
         std::views::transform([](auto part) { return std::string_view(part.begin(), part.end()); }) |
         std::views::filter([](std::string_view part) { return !part.empty(); });
}

}  // namespace

// Scores must be above zero for the logarithm. Example: score 2 visited 40 days before a score 1
// ranks lower, since ln 2 = 0.693 is less than the 0.924 that 40 days add.
bool recent_folder_ranks_before(const RecentFolder& a, const RecentFolder& b) {
  const double key_a = std::log(a.score) + kDecayPerSecond * static_cast<double>(a.last_visit);
  const double key_b = std::log(b.score) + kDecayPerSecond * static_cast<double>(b.last_visit);
  if (key_a > key_b) return true;
  if (key_b > key_a) return false;
  if (a.last_visit != b.last_visit) return a.last_visit > b.last_visit;
  return std::ranges::lexicographical_compare(path_components(a.path), path_components(b.path));
}

bool same_recent_path(std::string_view a, std::string_view b) {
  return std::ranges::equal(path_components(a), path_components(b));
}

void add_recent_visit(std::string_view path, std::uint64_t now) {
  shared_recents().update([&](std::vector<RecentFolder>& list) {
    RecentFolder visit{std::string(path), 1.0, now};
    const auto known = std::ranges::find_if(list, [&](const RecentFolder& f) { return same_recent_path(f.path, path); });
    if (known != list.end()) {
      // A clock set back gives no decay; the unsigned difference would otherwise wrap to a huge
      // time.
      const std::uint64_t elapsed = now > known->last_visit ? now - known->last_visit : 0;
      // Score 3 last visited 30 days ago becomes 3 × 0.5 + 1 = 2.5. The path keeps the spelling
      // already in the list.
      visit = RecentFolder{std::move(known->path),
                           known->score * std::exp(-kDecayPerSecond * static_cast<double>(elapsed)) + 1.0,
                           std::max(known->last_visit, now)};
      list.erase(known);
    }
    // The binary search needs the rest of the list in rank order, which set_recent_folders leaves
    // to its caller.
    const auto at = std::ranges::partition_point(
        list, [&](const RecentFolder& f) { return recent_folder_ranks_before(f, visit); });
    list.insert(at, std::move(visit));
    // Only a new folder can overflow the list; it may be the one dropped.
    if (list.size() > kMaxRecentFolders) list.pop_back();
    return true;
  });
  mark_settings_changed();
}

std::vector<RecentFolder> recent_folders() { return shared_recents().copy(); }

std::vector<std::string> top_recent_folders() {
  const std::vector<RecentFolder> list = shared_recents().copy();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < std::min(kShownRecentFolders, list.size()); ++i) out.push_back(list[i].path);
  return out;
}

bool remove_recent_folder(std::string_view path) {
  const bool removed = shared_recents().update([&](std::vector<RecentFolder>& list) {
    const auto it = std::ranges::find_if(list, [&](const RecentFolder& f) { return same_recent_path(f.path, path); });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  });
  if (removed) mark_settings_changed();
  return removed;
}

std::uint64_t recents_generation() { return shared_recents().revision(); }

bool set_recent_folders(std::vector<RecentFolder> folders) { return shared_recents().set(std::move(folders)); }

namespace detail {
void reset_recent_folders() { shared_recents().reset(); }
}  // namespace detail

}  // namespace quorin::store
