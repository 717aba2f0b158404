/*
 * Finds out which watched folders need a fresh fingerprint and which records are out of date. The
 * thread loop folds queued requests into the newest one; a pass then groups the records by folder,
 * so a folder shown by several tabs is scanned at most once, and compares each record with the
 * outcome. The time and cost of earlier scans stay in states_ between passes and steer both the
 * order of the folders and the rescan decision.
 */
#include "fs/watch/dir_poller.h"

#include <sys/stat.h>

#include <algorithm>
#include <unordered_set>

#include "fs/watch/listing_fingerprint.h"

namespace quorin::fs {

namespace {

// Serves as both signature and error word of a folder that could not be scanned; after a good scan
// the error word is 0.
constexpr std::uint64_t kUnreadable = ~std::uint64_t{0};

struct RootGroup {
  std::string path;
  std::vector<const WatchRecord*> records;
  bool prompted = false;
  bool covered = false;
};

std::vector<RootGroup> group_by_root(const WatchRecords& records) {
  std::vector<RootGroup> groups;
  // The keys view the paths inside the records, not those in the groups, whose strings can move
  // when the vector grows.
  std::unordered_map<std::string_view, std::size_t> index;
  for (const WatchRecord& record : records) {
    auto [at, fresh] = index.try_emplace(record.path, groups.size());
    if (fresh) groups.push_back(RootGroup{.path = record.path, .records = {}});
    RootGroup& group = groups[at->second];
    group.records.push_back(&record);
    group.prompted |= record.prompt;
    group.covered |= record.covered;
  }
  return groups;
}

// The previewed file differs from what the tab listed; an unreadable file
// counts as unchanged.
bool item_changed(const WatchRecord& record) {
  if (!record.item) return false;
  struct stat st {};
  if (::stat(record.item->item_path.c_str(), &st) != 0) return false;
  const base::FileTime modified{.seconds = st.st_mtim.tv_sec,
                                .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
  return static_cast<std::uint64_t>(st.st_size) != record.item->size || record.item->modified != modified;
}

}  // namespace

// A prompt for a folder that the newer list no longer holds goes away with it. The result becomes
// the older list of the next call, so a prompt survives a whole chain of queued requests.
WatchRecords coalesce_watch_requests(const WatchRecords& older, WatchRecords newer) {
  std::unordered_set<std::string_view> prompted;
  for (const WatchRecord& record : older) {
    if (record.prompt) prompted.insert(record.path);
  }
  for (WatchRecord& record : newer) {
    if (prompted.contains(record.path)) record.prompt = true;
  }
  return newer;
}

std::vector<WatchReport> DirPoller::run_pass(const WatchRecords& records) {
  std::vector<RootGroup> groups = group_by_root(records);
  auto cost_of = [&](const RootGroup& group) {
    // A folder without a stored scan costs 0 and goes first. With costs of 300 ms, 2 ms and none,
    // the order is none, 2 ms, 300 ms, so a slow folder does not hold up the scans of quick ones.
    const auto found = states_.find(group.path);
    return found == states_.end() ? std::chrono::nanoseconds{0} : found->second.scan_cost;
  };
  std::stable_sort(groups.begin(), groups.end(),
                   [&](const RootGroup& a, const RootGroup& b) { return cost_of(a) < cost_of(b); });

  std::vector<WatchReport> reports;
  for (const RootGroup& group : groups) {
    std::vector<bool> items_changed;
    items_changed.reserve(group.records.size());
    // The previewed files are checked even when the folder itself is not due for a scan.
    for (const WatchRecord* record : group.records) items_changed.push_back(item_changed(*record));

    const auto found = states_.find(group.path);
    const RootPollState* state = found == states_.end() ? nullptr : &found->second;
    const RescanDecision decision = poller_rescan(state, group.prompted, group.covered, clock_.now(),
                                                  [&] { return read_folder_modified(group.path); });
    std::uint64_t signature = 0;
    std::uint64_t error_word = 0;
    if (decision.rescan) {
      const base::SteadyTime start = clock_.now();
      const auto print = scan_folder_fingerprint(group.path, rules_for_(group.path));
      signature = print.value_or(kUnreadable);
      error_word = print ? 0 : kUnreadable;
      const auto cost = std::chrono::duration_cast<std::chrono::nanoseconds>(clock_.now() - start);
      std::optional<base::FileTime> modified = decision.modified;
      // A time read while deciding is kept. Otherwise it is read here if the folder is covered or
      // its scan was not cheap; for a cheap, uncovered folder the extra read is spared.
      if (!decision.modified_read && (group.covered || cost >= kCheapScan)) modified = read_folder_modified(group.path);
      states_[group.path] = RootPollState{.modified = modified, .last_scan = clock_.now(), .scan_cost = cost};
    }
    for (std::size_t i = 0; i < group.records.size(); ++i) {
      const WatchRecord& record = *group.records[i];
      const bool listing_changed = decision.rescan && signature != record.signature;
      // Signature and error word mean something only after a scan in this pass; without one, just
      // the previewed file can mark a record. The comparison is per record, so of two tabs on one
      // folder only the stale one is reported.
      const bool changed = items_changed[i] || (decision.rescan && (error_word != record.error_word || listing_changed));
      if (changed) reports.push_back(WatchReport{record.path, record.generation, listing_changed});
    }
  }

  // A folder that is no longer asked for loses its state and counts as new, with cost 0, if it
  // comes back.
  std::erase_if(states_, [&](const auto& entry) {
    return std::none_of(groups.begin(), groups.end(), [&](const RootGroup& g) { return g.path == entry.first; });
  });
  return reports;
}

void dir_watch_main(const WatchRequestChannel& requests, const WatchReportChannel& reports, const WakeHook& wake,
                    const base::Clock& clock, const DirPoller::RulesFor& rules_for) {
  DirPoller poller(clock, rules_for);
  while (auto request = requests->recv()) {
    WatchRecords records = std::move(*request);
    while (auto newer = requests->try_recv()) records = coalesce_watch_requests(records, std::move(*newer));
    bool sent = false;
    // The |= does not short-circuit, so the remaining reports are still sent after the first
    // success.
    for (WatchReport& report : poller.run_pass(records)) sent |= reports->send(std::move(report));
    if (sent && wake && *wake) (*wake)();
  }
}

}  // namespace quorin::fs
