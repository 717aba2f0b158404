/*
 * Turns a SIGBUS during a guarded call into a false return. The process-wide handler jumps to the
 * guard its own thread has registered in t_guard.
 */
#include "plugins/bus_guard.h"

#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>

namespace quorin::plugins {

namespace {

thread_local sigjmp_buf* t_guard = nullptr;

void on_bus_error(int sig, siginfo_t*, void*) {
  if (sigjmp_buf* guard = t_guard) siglongjmp(*guard, 1);
  // Not ours: the default action, which the re-run faulting access meets.
  std::signal(sig, SIG_DFL);
}

void install_handler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action{};
    action.sa_sigaction = on_bus_error;
    // SIGBUS stays unblocked inside the handler, since a jump out of it skips the normal return.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, nullptr);
  });
}

}  // namespace

bool run_bus_guarded(void (*fn)(void*), void* ctx) {
  install_handler();
  sigjmp_buf guard;
  // Put back on both ways out, so guards can nest.
  sigjmp_buf* const outer = t_guard;
  if (sigsetjmp(guard, 1) != 0) {
    t_guard = outer;
    return false;
  }
  t_guard = &guard;
  fn(ctx);
  t_guard = outer;
  return true;
}

bool guarded_copy(void* dst, const void* src, std::size_t n) {
  return bus_guarded([&] { std::memcpy(dst, src, n); });
}

}  // namespace quorin::plugins
