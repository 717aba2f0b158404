/*
 * Records whether the system's name index answers and limits how often it is asked again. A probe
 * turns the index's reply into a state, stores it under a mutex and logs it if it changed. The
 * background path runs the same probe on a detached thread behind an in-flight flag. It does not
 * consult the time guard, so a caller that wants the spacing must claim it first.
 */
#include "fs/search/index_availability.h"

#include <string>

#include "base/exit_log.h"
#include "base/named_thread.h"

namespace quorin::fs {

namespace {

SpotlightState state_of(platform::NameIndexProbe probe) {
  switch (probe) {
    case platform::NameIndexProbe::Answered:
      return SpotlightState::Available;
    case platform::NameIndexProbe::Empty:
      return SpotlightState::IndexEmpty;
    case platform::NameIndexProbe::NoAnswer:
      break;
  }
  return SpotlightState::NoAnswer;
}

std::string_view change_line(SpotlightState state) {
  switch (state) {
    case SpotlightState::Available:
      return "Spotlight：可用，索引答得出东西";
    case SpotlightState::IndexEmpty:
      return "Spotlight：查询成功但整机索引为空——多半这台机器/这个卷关掉了索引（mdutil -s 会说 Indexing disabled）";
    case SpotlightState::NoAnswer:
      return "Spotlight：MDQueryExecute 返回 false——查询引擎没答话，不派它那条臂，本地臂照常";
    case SpotlightState::NotProbed:
      break;
  }
  return {};
}

}  // namespace

IndexAvailability::IndexAvailability(Log log) : log_(std::move(log)) {}

SpotlightState IndexAvailability::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

SpotlightState IndexAvailability::probe(const platform::NameIndex& index) {
  const SpotlightState result = state_of(index.probe());
  bool changed = false;
  {
    std::lock_guard lock(mutex_);
    changed = state_ != result;
    state_ = result;
  }
  // Logged after the lock is released, so a log function that reads state() cannot deadlock on
  // mutex_.
  if (changed && log_) log_(change_line(result));
  return result;
}

bool IndexAvailability::claim_reprobe(const base::Clock& clock) {
  const base::SteadyTime now = clock.now();
  std::lock_guard lock(guard_mutex_);
  // With a claim at 10 s, one at 12 s is refused and leaves the noted instant alone, and one at 13
  // s passes.
  if (last_reprobe_ && now - *last_reprobe_ < kReprobeInterval) return false;
  last_reprobe_ = now;
  return true;
}

bool IndexAvailability::start_reprobe(std::shared_ptr<const platform::NameIndex> index, std::function<void()> after) {
  if (probing_.exchange(true, std::memory_order_acq_rel)) return false;
  // Thread names stop at 15 bytes on Linux.
  auto thread = base::spawn_named("sl-reprobe", [this, index = std::move(index), after = std::move(after)] {
    probe(*index);
    // Cleared before `after` runs, so the callback sees probing() false and may start another
    // probe.
    probing_.store(false, std::memory_order_release);
    if (after) after();
  });
  if (!thread) {
    // No thread exists to clear the flag, and leaving it set would refuse each later start.
    probing_.store(false, std::memory_order_release);
    return false;
  }
  thread->detach();
  return true;
}

IndexAvailability& index_availability() {
  // Never destroyed, because a detached probe thread holds a pointer to it and may still run
  // during exit.
  static IndexAvailability& record = *new IndexAvailability([](std::string_view line) { base::diag_log(line); });
  return record;
}

std::shared_ptr<const platform::NameIndex> process_name_index() {
  static const std::shared_ptr<const platform::NameIndex> index = platform::system_name_index();
  return index;
}

SpotlightState spotlight_available() { return index_availability().state(); }

}  // namespace quorin::fs
