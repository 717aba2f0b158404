/*
 * Holds the process-wide activity history and moves it between memory and activity.ini. Changes
 * made after loading go through change_log, which holds the write lock and raises the dirty flag
 * if the revision moved; save_activity then writes the entries out. Code that alters entries must
 * therefore raise the revision, or the change is not saved. Loading replaces whatever the log
 * holds, so it belongs before the first change.
 */
#include "store/activity/activity_log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "store/activity/activity_ini.h"
#include "store/activity/activity_retain.h"
#include "store/app_data.h"
#include "store/dirty_save.h"

namespace quorin::store {
namespace {

constexpr std::string_view kFileName = "activity.ini";

// `mutex` guards `log`; `dirty` is atomic so that it can be checked without the lock.
struct SharedLog {
  std::shared_mutex mutex;
  ActivityLog log;
  std::atomic<bool> dirty{false};
};

SharedLog& shared_log() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new SharedLog();
  return *value;
}

ActivityEntry* find_mutable(ActivityLog& log, std::uint64_t id) {
  for (ActivityEntry& entry : log.entries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// Runs a change under the write lock and marks the store dirty when the
// revision moved.
template <typename Change>
auto change_log(Change&& change) {
  SharedLog& shared = shared_log();
  std::unique_lock lock(shared.mutex);
  const std::uint64_t before = shared.log.revision;
  auto result = change(shared.log);
  // The revision decides, not the result: add_activity_entry at capacity 0 returns nothing, yet
  // the store must be saved if the log was emptied.
  const bool changed = shared.log.revision != before;
  lock.unlock();
  // Raised only once the change is in the log. Raised before it, a save could clear the flag, copy
  // the old entries and leave the change unsaved.
  if (changed) shared.dirty.store(true, std::memory_order_release);
  return result;
}

// Flags only go from false to true; an unknown id or a flag already set leaves the revision alone,
// so nothing is saved for it.
bool set_flag(std::uint64_t id, bool ActivityEntry::*flag) {
  return change_log([&](ActivityLog& log) {
    ActivityEntry* entry = find_mutable(log, id);
    if (entry == nullptr || entry->*flag) return false;
    entry->*flag = true;
    ++log.revision;
    return true;
  });
}

}  // namespace

const ActivityEntry* find_activity_entry(const ActivityLog& log, std::uint64_t id) {
  for (const ActivityEntry& entry : log.entries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

bool clear_activity_log(ActivityLog& log) {
  if (log.entries.empty()) return false;
  log.entries.clear();
  ++log.revision;
  return true;
}

bool trim_activity_log(ActivityLog& log, std::size_t capacity) {
  // This check also keeps resize from growing a short log with blank entries.
  if (log.entries.size() <= capacity) return false;
  log.entries.resize(capacity);
  ++log.revision;
  return true;
}

void load_activity_log() {
  const std::optional<std::string> text = read_app_file_by_lines(kFileName);
  LoadedActivity loaded = read_activity_log(text.value_or(std::string()), activity_capacity());
  {
    SharedLog& shared = shared_log();
    std::unique_lock lock(shared.mutex);
    shared.log.entries.assign(std::make_move_iterator(loaded.entries.begin()),
                              std::make_move_iterator(loaded.entries.end()));
    // Loaded content already matches its source, so the revision is set directly and the dirty
    // flag is not raised.
    shared.log.revision = 0;
    shared.log.next_id = loaded.next_id;
  }
  // From here on a smaller capacity trims the log at once, and going through change_log gets the
  // shorter log saved.
  set_activity_capacity_listener(
      [](std::size_t capacity) { change_log([&](ActivityLog& log) { return trim_activity_log(log, capacity); }); });
}

std::optional<std::uint64_t> add_activity_entry(ActivityEntry entry) {
  const std::size_t capacity = activity_capacity();
  return change_log([&](ActivityLog& log) -> std::optional<std::uint64_t> {
    if (capacity == 0) {
      clear_activity_log(log);
      return std::nullopt;
    }
    // Taken after the capacity check, so a refused entry uses up no id; an id set by the caller is
    // overwritten.
    entry.id = log.next_id++;
    if (entry.names.size() > kActivityMaxNames) entry.names.resize(kActivityMaxNames);
    const std::uint64_t id = entry.id;
    log.entries.push_front(std::move(entry));
    // Capacity is at least 1 here, so the new front entry stays: at capacity 50, a full log grows
    // to 51 and loses its last.
    if (log.entries.size() > capacity) log.entries.resize(capacity);
    ++log.revision;
    return id;
  });
}

bool mark_activity_entry_seen(std::uint64_t id) { return set_flag(id, &ActivityEntry::seen); }

bool mark_activity_entry_undone(std::uint64_t id) { return set_flag(id, &ActivityEntry::undone); }

bool mark_all_activity_entries_seen() {
  return change_log([](ActivityLog& log) {
    // A log with entries counts as changed even when all were seen; an
    // empty one stays as it is.
    if (log.entries.empty()) return false;
    for (ActivityEntry& entry : log.entries) entry.seen = true;
    ++log.revision;
    return true;
  });
}

void clear_activity_history() {
  change_log([](ActivityLog& log) { return clear_activity_log(log); });
}

std::vector<ActivityEntry> activity_entries() {
  SharedLog& shared = shared_log();
  std::shared_lock lock(shared.mutex);
  return {shared.log.entries.begin(), shared.log.entries.end()};
}

// `read` runs with the lock held and std::shared_mutex is not recursive, so it must not call the
// functions here that lock the log, nor keep the reference afterwards.
void view_activity_log(const std::function<void(const ActivityLog&)>& read) {
  SharedLog& shared = shared_log();
  std::shared_lock lock(shared.mutex);
  read(shared.log);
}

std::optional<ActivityEntry> activity_entry(std::uint64_t id) {
  SharedLog& shared = shared_log();
  std::shared_lock lock(shared.mutex);
  const ActivityEntry* entry = find_activity_entry(shared.log, id);
  if (entry == nullptr) return std::nullopt;
  return *entry;
}

std::uint64_t activity_revision() {
  SharedLog& shared = shared_log();
  std::shared_lock lock(shared.mutex);
  return shared.log.revision;
}

bool activity_dirty() { return shared_log().dirty.load(std::memory_order_acquire); }

std::expected<void, std::string> save_activity() {
  SharedLog& shared = shared_log();
  return save_when_dirty(shared.dirty, "save_activity", kFileName, [&shared] {
    std::shared_lock lock(shared.mutex);
    // Copied because activity_log_text takes a span, which needs contiguous storage that a deque
    // does not have.
    const std::vector<ActivityEntry> entries(shared.log.entries.begin(), shared.log.entries.end());
    return activity_log_text(entries);
  });
}

void replace_activity_log_for_tests(std::deque<ActivityEntry> entries) {
  change_log([&](ActivityLog& log) {
    // Keeps later ids unique: given ids 4 and 9, next_id becomes at least 10. It must run before
    // the entries are moved away.
    for (const ActivityEntry& entry : entries) log.next_id = std::max(log.next_id, entry.id + 1);
    log.entries = std::move(entries);
    ++log.revision;
    return true;
  });
}

// Bypasses change_log so that the store ends up clean; revision and next_id start again at 0.
void reset_activity_log_for_tests() {
  SharedLog& shared = shared_log();
  {
    std::unique_lock lock(shared.mutex);
    shared.log = ActivityLog{};
  }
  shared.dirty.store(false);
  set_activity_capacity_listener({});
}

}  // namespace quorin::store
