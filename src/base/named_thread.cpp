/*
 * Starts threads and turns a std::system_error from the start into a return value. An exception
 * that escapes the body is not caught: it ends the process through std::terminate.
 */
#include "base/named_thread.h"

#include <pthread.h>

#include <system_error>

namespace quorin::base {

std::string os_thread_name(std::string_view name) {
  if (name.size() <= kThreadNameMax) return std::string(name);
  // name[cut] is the first byte dropped; a continuation byte there means the cut splits a
  // character. A two-byte character at 14 and 15 moves the cut to 14.
  std::size_t cut = kThreadNameMax;
  // Step back over UTF-8 continuation bytes so the cut lands on a boundary.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return std::string(name.substr(0, cut));
}

std::expected<std::thread, std::string> spawn_named(std::string name, std::function<void()> body) {
  try {
    // The thread names itself before the body runs.
    std::thread t([name = os_thread_name(name), body = std::move(body)] {
      pthread_setname_np(pthread_self(), name.c_str());
      body();
    });
    return t;
  } catch (const std::system_error& e) {
    return std::unexpected(std::string(e.what()));
  }
}

bool spawn_detached(std::string name, std::function<void()> body) {
  auto t = spawn_named(std::move(name), std::move(body));
  if (!t) return false;
  t->detach();
  return true;
}

std::expected<void, std::string> spawn_unnamed_detached(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
    return {};
  } catch (const std::system_error& e) {
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace quorin::base
