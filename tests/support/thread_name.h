#pragma once

#include <pthread.h>

#include <string>

namespace quorin::testing {

// The name of the calling thread as the OS holds it, for tests that check
// which named thread did a piece of work.
inline std::string current_thread_name() {
  char buf[64] = {};
  pthread_getname_np(pthread_self(), buf, sizeof buf);
  return buf;
}

}  // namespace quorin::testing
