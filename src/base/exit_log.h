#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::base {

// The monotonic instant the process started: fixed the first time it is
// asked for, which `main` does first thing.
std::chrono::steady_clock::time_point process_start();

// Local wall-clock time as "2025-01-31 09:05:07.042" (offset 0 when the
// local-time conversion fails).
std::string local_timestamp();
std::string local_timestamp(std::chrono::system_clock::time_point at);

// timestamp, " +", milliseconds since process start right-aligned in 7,
// "ms  ", message.
std::string format_log_line(std::string_view message);

// The exit log file sits in the application data folder. Over this size it
// is moved to "exit.log.1" before a process opens it.
inline constexpr std::uintmax_t kExitLogRotateBytes = 50000;
inline constexpr std::string_view kExitLogName = "exit.log";
inline constexpr std::string_view kExitLogOldName = "exit.log.1";

// Opens "exit.log" in `folder` for appending the way a process starts its
// log: rotation, the byte-order mark on a new or empty file, then the
// process header line. A link in the log's place is replaced by a regular
// file (its target untouched). None when the file cannot be opened.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using LogFile = std::unique_ptr<std::FILE, FileCloser>;
LogFile open_exit_log_file(const std::filesystem::path& folder);

// Tells the exit log, before its first line, which folder it lives in; the
// locator returns none when this process keeps no log file (tool runs, no
// data folder). Without a locator there is no file.
using ExitLogLocator = std::function<std::optional<std::filesystem::path>()>;
void set_exit_log_locator(ExitLogLocator locator);

// "[exit] " / "[diag] " + line to standard error, then the bare line to the
// log file (built on first use), under its lock.
void exit_log(std::string_view message);
void diag_log(std::string_view message);
// Like exit_log, but the file only when the log already exists and its lock
// is free right now; otherwise standard error only.
void exit_log_nowait(std::string_view message);

}  // namespace quorin::base
