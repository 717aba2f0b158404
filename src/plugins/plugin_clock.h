#pragma once

#include <chrono>
#include <functional>

#include "base/channel.h"
#include "base/clock.h"

namespace quorin::plugins {

// The clock every plug-in deadline is measured on; tests put a fake one in
// place and move it instead of sleeping.
const base::Clock& plugin_clock();
void set_plugin_clock_for_tests(const base::Clock* clock);  // null: the system clock

// Waits until `done()` holds or the deadline on the plug-in clock passes,
// checking in short real-time steps; whether `done()` held.
bool wait_until(base::SteadyTime deadline, const std::function<bool()>& done);

// The next value of `channel` before the deadline; none when it passed or
// the channel closed empty (then `closed` is set).
template <class T>
std::optional<T> recv_until(base::Channel<T>& channel, base::SteadyTime deadline, bool* closed = nullptr) {
  while (plugin_clock().now() < deadline) {
    if (auto value = channel.recv_for(std::chrono::milliseconds(10))) return value;
    if (channel.closed()) {
      if (auto value = channel.try_recv()) return value;
      if (closed) *closed = true;
      return std::nullopt;
    }
  }
  return channel.try_recv();
}

}  // namespace quorin::plugins
