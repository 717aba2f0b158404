#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <string>

namespace quorin::platform {

// Runs `work` in a child forked from this process and returns the bytes it
// produced. Code that parses hostile files with a library we cannot harden
// runs there: if it overruns a buffer, crashes or hangs, only the child is
// lost and the caller gets an error. The child has only the calling thread,
// so `work` must not wait on other threads or locks they may hold; it ends
// the moment `work` returns, running no exit handlers. Output beyond
// `max_output` bytes or a child still running after `time_limit` is an
// error (the child is killed).
std::expected<std::string, std::string> run_isolated(const std::function<std::string()>& work,
                                                     std::chrono::milliseconds time_limit, std::size_t max_output);

}  // namespace quorin::platform
