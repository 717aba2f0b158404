/*
 * Collects timing figures for named spans and hands them out as a sorted report. enable_profiling
 * creates one table that is never freed, then raises the flag that spans check when they open. A
 * span that was timed passes its elapsed time to record, which folds it into the row for its name
 * under the table's mutex. profile_report copies the rows under that same mutex, and
 * profile_row_figures turns a raw row into printable units.
 */
#include "base/profile_span.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace quorin::base {

namespace profile_detail {
std::atomic<bool> enabled{false};
}  // namespace profile_detail

namespace {

// Keys and row names are views, so the characters behind a name must outlive the table.
struct ProfileTable {
  std::mutex lock;
  std::unordered_map<std::string_view, ProfileRow> rows;
};

// Built by enable_profiling and never destroyed: spans on worker threads may
// still end while the process exits.
std::atomic<ProfileTable*> table{nullptr};

}  // namespace

ProfileFigures profile_row_figures(const ProfileRow& row) {
  ProfileFigures figures;
  figures.total_ms = static_cast<double>(row.total_ns) / 1e6;
  // For example, 2 spans totalling 3,000,000 ns give a total of 3 ms and an average of 1500 us.
  figures.avg_us = row.count == 0 ? 0.0 : static_cast<double>(row.total_ns) / static_cast<double>(row.count) / 1000.0;
  figures.max_us = static_cast<double>(row.max_ns) / 1000.0;
  return figures;
}

void enable_profiling() {
  // A repeated call keeps the existing table and its figures. The table is stored before the flag
  // is raised.
  if (table.load() == nullptr) table.store(new ProfileTable());
  profile_detail::enabled.store(true);
}

void profile_detail::record(std::string_view name, std::chrono::steady_clock::duration elapsed) {
  ProfileTable* t = table.load(std::memory_order_acquire);
  if (t == nullptr) return;
  // The sum is unsigned, so a negative duration would turn into a huge value; it counts as 0
  // instead.
  const auto ns = static_cast<ProfileNanos>(std::max<std::int64_t>(
      0, std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()));
  const std::lock_guard guard(t->lock);
  ProfileRow& row = t->rows.try_emplace(name, ProfileRow{.name = name}).first->second;
  row.count += 1;
  row.total_ns += ns;
  row.max_ns = std::max(row.max_ns, ns);
}

std::optional<std::vector<ProfileRow>> profile_report() {
  ProfileTable* t = table.load(std::memory_order_acquire);
  if (t == nullptr) return std::nullopt;
  std::vector<ProfileRow> rows;
  {
    const std::lock_guard guard(t->lock);
    rows.reserve(t->rows.size());
    for (const auto& [name, row] : t->rows) rows.push_back(row);
  }
  // Sorting works on the copy, after the lock is released, so ending spans wait only for the
  // copying. Equal totals fall back to name order, which keeps the report independent of hash
  // order.
  std::ranges::sort(rows, [](const ProfileRow& a, const ProfileRow& b) {
    if (a.total_ns != b.total_ns) return a.total_ns > b.total_ns;
    return a.name < b.name;
  });
  return rows;
}

}  // namespace quorin::base
