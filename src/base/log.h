#pragma once

#include <string_view>

namespace quorin::base {

// The process-wide logger through which the window-system, GPU and text
// layers report. Until it is installed nothing is printed.
enum class LogLevel : unsigned char { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// Accepts records up to `max_level`; Info and finer are always dropped.
void install_log_facade(LogLevel max_level);

// "[ERROR] message" / "[WARN] message" on standard error when accepted.
void log_record(LogLevel level, std::string_view message);

inline void log_error(std::string_view message) { log_record(LogLevel::Error, message); }
inline void log_warn(std::string_view message) { log_record(LogLevel::Warn, message); }

}  // namespace quorin::base
