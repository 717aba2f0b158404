#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace quorin::testing {

// Polls (bounded: the program runs in its own time) until `holds`. The
// one pause between looks at something another thread or process makes;
// a window's frames are waited for with wait_drawn instead.
inline bool within(std::chrono::milliseconds limit, const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (holds()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return holds();
}

// Waits, a bounded time, for the file to leave its folder.
inline bool left_within(const std::filesystem::path& file, std::chrono::seconds limit) {
  return within(limit, [&] { return !std::filesystem::exists(file); });
}

}  // namespace quorin::testing
