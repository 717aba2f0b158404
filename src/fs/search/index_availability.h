#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/clock.h"
#include "platform/files/name_index.h"

namespace quorin::fs {

// Whether the system's name index answers: 0 not probed yet, 1 available
// (a probe found something), 2 its index is empty, 3 no answer (the probe
// could not run or failed).
enum class SpotlightState : std::uint8_t { NotProbed = 0, Available = 1, IndexEmpty = 2, NoAnswer = 3 };

// How long after one re-probe (made because the index was empty or did not
// answer) the next may be made.
inline constexpr std::chrono::seconds kReprobeInterval{3};

// The state of the index, the re-probe guard and the in-flight flag of the
// background re-probe. One serves the process; tests build their own.
class IndexAvailability {
 public:
  using Log = std::function<void(std::string_view)>;
  explicit IndexAvailability(Log log);

  SpotlightState state() const;
  // Probes now on the calling thread, stores the state (logging a change)
  // and returns it.
  SpotlightState probe(const platform::NameIndex& index);
  // The re-probe guard: true (and the instant noted) when no re-probe was
  // made yet or the last is at least kReprobeInterval old.
  bool claim_reprobe(const base::Clock& clock);
  // Starts a background probe unless one is already running; `after` runs
  // when it has ended. False when none was started.
  bool start_reprobe(std::shared_ptr<const platform::NameIndex> index, std::function<void()> after = {});
  bool probing() const { return probing_.load(std::memory_order_acquire); }

 private:
  Log log_;
  mutable std::mutex mutex_;
  SpotlightState state_ = SpotlightState::NotProbed;
  std::mutex guard_mutex_;
  std::optional<base::SteadyTime> last_reprobe_;
  std::atomic<bool> probing_{false};
};

// The process's record (logging through the diagnostics log) and its index.
IndexAvailability& index_availability();
std::shared_ptr<const platform::NameIndex> process_name_index();

SpotlightState spotlight_available();

}  // namespace quorin::fs
