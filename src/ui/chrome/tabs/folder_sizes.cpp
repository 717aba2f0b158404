/*
 * Fills the folder counts and sizes of tab entries, from the statistics cache where it can and
 * from background walks otherwise. The request functions narrow down to apply_folder_sizes, which
 * splits the entries into cache hits, folders not to be counted and folders to walk. Walk results
 * come back through the window's inbox, tagged with a load generation, and land_folder_stats
 * matches them to the tabs that carry it. Complete results then go into the cache, where a later
 * request can find them.
 */
#include "ui/chrome/tabs/folder_sizes.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/rows/view_rows.h"
#include "fs/stats/auto_folder_size.h"
#include "fs/stats/schedule_dir_stats.h"
#include "fs/tabs/folder_stats.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/settings_table.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/arrived_results.h"
#include "ui/chrome/window_panes/window_panes.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// The result points into the pane's tab vector, so it must not be kept across a change to that
// vector.
Tab* tab_at(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || tab_index >= pane->tabs.size()) return nullptr;
  return &pane->tabs[tab_index];
}

bool sorts_by_stats(const Tab& tab) {
  return tab.sort_key == store::SortKey::Folders || tab.sort_key == store::SortKey::Files ||
         tab.sort_key == store::SortKey::Size;
}

// A cached result stands for a folder whose own time has not changed (or
// whose time is unknown on either side).
bool still_valid(const store::DirStats& cached, const std::optional<base::FileTime>& listed) {
  return !listed || !cached.modified || *listed == *cached.modified;
}

// The outcome of sort_candidates. All indices refer to tab.entries, and each candidate ends up in
// exactly one of the three lists.
struct Sorted {
  std::vector<std::pair<std::size_t, store::DirStats>> hits;
  std::vector<std::size_t> compute;
  std::vector<std::size_t> not_calculated;
};

Sorted sort_candidates(const Tab& tab, std::span<const std::size_t> candidates) {
  Sorted out;
  std::vector<std::string> stale;
  const auto classify_uncached = [&](std::size_t i) {
    (fs::auto_folder_size_allowed(tab.entries[i].path) ? out.compute : out.not_calculated).push_back(i);
  };
  {
    // Built in candidate order, so cached[k] answers for candidates[k]. The views point into the
    // entries' own paths, which stay unchanged during the lookup.
    std::vector<std::string_view> paths;
    paths.reserve(candidates.size());
    for (const std::size_t i : candidates) paths.push_back(tab.entries[i].path);
    const std::vector<std::optional<store::DirStats>> cached = store::find_dir_stats(paths);
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      const std::size_t i = candidates[k];
      if (!cached[k]) {
        classify_uncached(i);
      } else if (still_valid(*cached[k], tab.entries[i].modified)) {
        out.hits.emplace_back(i, *cached[k]);
      } else {
        // An outdated result is dropped from the cache and its folder is also classified as if it
        // had never been cached, so it is either walked again or shown as not calculated.
        stale.push_back(tab.entries[i].path);
        classify_uncached(i);
      }
    }
  }
  if (!stale.empty()) store::remove_dir_stats(stale);
  return out;
}

// What a walk calls when it has results for the window.
std::function<void()> waker_of(const WindowPanes& panes) {
  // Captures a copy of the wake handle rather than the panes reference, because a background walk
  // can call this after the current call has returned. Both the handle and the function behind it
  // may be empty, in which case nothing happens.
  return [wake = panes.wake] {
    if (wake && *wake) (*wake)();
  };
}

}  // namespace

void apply_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index,
                        std::span<const std::size_t> indices, const ui::TabContext& ctx) {
  Tab* tab = tab_at(panes, pane_id, tab_index);
  if (tab == nullptr) return;
  if (tab->location.empty() || fs::is_welcome_location(tab->location) || fs::is_preview_location(tab->location)) return;
  std::vector<std::size_t> candidates;
  for (const std::size_t i : indices) {
    if (i < tab->entries.size() && fs::is_real_folder_entry(tab->entries[i])) candidates.push_back(i);
  }
  if (candidates.empty()) return;
  // Must come before sort_candidates, which reads the cache that this call may reset.
  store::reset_dir_stats_on_policy_change();
  Sorted sorted = sort_candidates(*tab, candidates);

  for (const std::size_t i : sorted.not_calculated) {
    fs::DirEntry& entry = tab->entries[i];
    // An entry already in this state keeps its shaped cells, which spares the work on repeated
    // requests.
    if (entry.count_state == fs::kNothingToCount) continue;
    entry.count_state = fs::kNothingToCount;
    ui::reshape_stat_cells(*tab, ctx, i);
  }
  bool applied = false;
  for (const auto& [i, stats] : sorted.hits) {
    // The |= operator runs the call for every hit; a short-circuiting || would stop applying after
    // the first success.
    applied |= ui::apply_folder_stats(*tab, stats.path, i, stats, ctx);
  }
  // Re-sorts once after all hits rather than per folder. The indices in sorted.compute are used
  // afterwards, so this relies on the entries keeping their places.
  if (applied && sorts_by_stats(*tab)) fs::rebuild_view(*tab);
  if (!sorted.compute.empty()) fs::schedule_dir_stats(*tab, sorted.compute, panes.loads.stats, waker_of(panes), false);
}

void request_tab_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index,
                              const ui::TabContext& ctx) {
  const Tab* tab = tab_at(panes, pane_id, tab_index);
  if (tab == nullptr) return;
  // Lists every index from 0 to size - 1; apply_folder_sizes itself leaves out the entries that
  // are not real folders.
  std::vector<std::size_t> all(tab->entries.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  apply_folder_sizes(panes, pane_id, tab_index, all, ctx);
}

void request_pane_folder_sizes(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx) {
  const Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  request_tab_folder_sizes(panes, pane_id, pane->active, ctx);
}

void request_focused_folder_sizes(const WindowPanes& panes, const ui::TabContext& ctx) {
  request_pane_folder_sizes(panes, panes.focused_pane_id, ctx);
}

// Schedules the walk directly instead of going through apply_folder_sizes. That skips the cache
// lookup and the auto_folder_size_allowed check, so a folder that is not counted automatically is
// still counted when asked for here.
void recount_folder(const WindowPanes& panes, std::uint32_t pane_id, std::size_t entry, const ui::TabContext& ctx) {
  const Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  Tab* tab = tab_at(panes, pane_id, pane->active);
  if (tab == nullptr || entry >= tab->entries.size() || !fs::is_real_folder_entry(tab->entries[entry])) return;
  fs::DirEntry& folder = tab->entries[entry];
  const std::string stale[] = {folder.path};
  store::remove_dir_stats(stale);
  folder.folders_below = 0;
  folder.files_below = 0;
  folder.bytes_below = 0;
  folder.count_state = fs::kCountPending;
  // Comes after the resets above, so that the cells are shaped from the pending state and not from
  // the old counts.
  ui::reshape_stat_cells(*tab, ctx, entry);
  const std::size_t indices[] = {entry};
  fs::schedule_dir_stats(*tab, indices, panes.loads.stats, waker_of(panes), false);
}

namespace {

// The waiting statistics of one load generation, in arrival order.
struct StatsGroup {
  std::uint64_t generation = 0;
  std::vector<fs::DirStatsMessage> messages;
  // Set once a tab has claimed the group, so that no second tab gets it and the leftover pass does
  // not add it again.
  bool taken = false;
};

// Messages of generations 7, 9, 7 give two groups: 7 with two messages, then 9 with one. The map
// holds indices instead of pointers because the vector may move its groups as it grows.
std::vector<StatsGroup> group_by_generation(std::vector<fs::DirStatsMessage> messages) {
  std::vector<StatsGroup> groups;
  std::unordered_map<std::uint64_t, std::size_t> index_of;
  for (fs::DirStatsMessage& m : messages) {
    const auto [at, fresh] = index_of.try_emplace(m.generation, groups.size());
    if (fresh) groups.push_back(StatsGroup{.generation = m.generation, .messages = {}, .taken = false});
    groups[at->second].messages.push_back(std::move(m));
  }
  return groups;
}

}  // namespace

std::size_t land_folder_stats(const WindowPanes& panes, const ui::TabContext& ctx, const base::Clock& clock) {
  take_arrived_results(panes.inbox, panes.loads);
  std::vector<fs::DirStatsMessage>& waiting = panes.inbox.stats;
  if (waiting.empty()) return 0;
  // Empties the inbox list before the work starts; whatever is not reached is put back at the end.
  std::vector<StatsGroup> groups = group_by_generation(std::exchange(waiting, {}));
  const base::SteadyTime started = clock.now();
  std::size_t visited = 0;
  std::size_t applied = 0;
  bool over_budget = false;
  std::vector<fs::DirStatsMessage> left_over;
  std::vector<store::DirStats> complete;
  for (Pane* pane : visited_panes(panes)) {
    for (Tab& tab : pane->tabs) {
      // Running walks may wake the window once more for their progress.
      tab.live_flag->store(true);
      // Goes on to the next tab instead of leaving the loop, so that the remaining tabs still get
      // their live flag set.
      if (over_budget) continue;
      const auto group = std::find_if(groups.begin(), groups.end(), [&](const StatsGroup& g) {
        return !g.taken && g.generation == tab.load_generation;
      });
      if (group == groups.end()) continue;
      group->taken = true;
      bool resorts = false;
      for (std::size_t k = 0; k < group->messages.size(); ++k) {
        // The first message is handled however late it is, so each run makes progress. Messages
        // that could not be applied count as visited too.
        if (visited != 0 && clock.now() - started >= kStatsBudget) {
          over_budget = true;
          // Message k has not been handled yet, so the kept part starts with it: stopping at k = 2
          // of 5 keeps messages 2, 3 and 4.
          std::move(group->messages.begin() + static_cast<std::ptrdiff_t>(k), group->messages.end(),
                    std::back_inserter(left_over));
          break;
        }
        fs::DirStatsMessage& m = group->messages[k];
        if (ui::apply_folder_stats(tab, m.stats.path, m.index, m.stats, ctx)) {
          ++applied;
          // Partial results update the cells but are neither cached nor a reason to re-sort, so
          // rows do not jump while a walk is still counting.
          if (m.stats.complete) {
            complete.push_back(std::move(m.stats));
            resorts = true;
          }
        }
        ++visited;
      }
      // Still runs when the budget ended within this tab's group, because the break above leaves
      // only the message loop.
      if (resorts && sorts_by_stats(tab)) fs::rebuild_view(tab, clock);
    }
  }
  // Within budget, what no tab took belongs to tabs that closed or moved
  // on; out of budget, it was simply not reached.
  if (over_budget) {
    for (StatsGroup& g : groups) {
      if (!g.taken) std::move(g.messages.begin(), g.messages.end(), std::back_inserter(left_over));
    }
    waiting = std::move(left_over);
  }
  store::store_dir_stats(complete);
  return applied;
}

}  // namespace quorin::ui
