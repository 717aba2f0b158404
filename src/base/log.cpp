/*
 * Prints a record if its level passes both the installed maximum and a fixed cap at Warn. Higher
 * numbers are finer levels, so the initial maximum of 0 rejects even Error, which is 1.
 */
#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "base/log_escape.h"

namespace quorin::base {

namespace {
std::atomic<int> g_max_level{0};  // 0: not installed
}

void install_log_facade(LogLevel max_level) { g_max_level.store(static_cast<int>(max_level)); }

void log_record(LogLevel level, std::string_view message) {
  const int lvl = static_cast<int>(level);
  if (lvl > g_max_level.load() || lvl > static_cast<int>(LogLevel::Warn)) return;
  const char* name = level == LogLevel::Error ? "ERROR" : "WARN";
  const std::string line = escape_log_controls(message);
  std::fprintf(stderr, "[%s] %s\n", name, line.c_str());
}

}  // namespace quorin::base
