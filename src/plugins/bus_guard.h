#pragma once

#include <cstddef>

namespace quorin::plugins {

// Runs `fn(ctx)` so that a bus error inside it (a plug-in shrank a shared
// object under a live mapping) returns false instead of ending the
// program. `fn` must only load and copy memory: nothing it started is
// unwound when it is cut short.
bool run_bus_guarded(void (*fn)(void*), void* ctx);

template <class F>
bool bus_guarded(F&& f) {
  return run_bus_guarded([](void* ctx) { (*static_cast<F*>(ctx))(); }, &f);
}

// Copies `n` bytes out of shared memory under the guard.
bool guarded_copy(void* dst, const void* src, std::size_t n);

}  // namespace quorin::plugins
