#pragma once

// The outcomes of the settings page's install, uninstall and integration
// requests. This system has nothing to install: each request starts a short
// thread that queues its outcome and wakes the UI, which turns the queued
// outcomes into activity entries and notices.

#include <cstdint>
#include <functional>
#include <vector>

namespace quorin::ops {

enum class SetupRequest : std::uint8_t { install, uninstall };

// The outcome code of a request this build cannot carry out: it installs
// and removes nothing, so a request never reports success.
inline constexpr int kSetupUnavailable = 3;

struct SetupOutcome {
  SetupRequest request = SetupRequest::install;
  int code = 0;
  bool operator==(const SetupOutcome&) const = default;
};

struct IntegrationOutcome {
  std::uint8_t index = 0;
  std::uint8_t value = 0;
  bool applied = false;
  bool operator==(const IntegrationOutcome&) const = default;
};

// The two process-wide queues, each behind its own lock; taking empties it.
std::vector<SetupOutcome> take_setup_outcomes();
std::vector<IntegrationOutcome> take_integration_outcomes();

// The notifier bodies: queue the outcome, then call `wake`.
void notify_install_done(const std::function<void()>& wake);
void notify_uninstall_done(const std::function<void()>& wake);
// Integrations 0 to 3 cannot be switched on here: they are queued as off;
// the others keep the requested value. None is applied.
void notify_integration_set(std::uint8_t index, std::uint8_t value, const std::function<void()>& wake);

// Runs a notifier body on a short thread of its own ("install" names the
// install request's); a thread that cannot be started ends the process.
void start_notifier(const char* thread_name, std::function<void()> body);

}  // namespace quorin::ops
