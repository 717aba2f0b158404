#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin::app {

using Args = std::vector<std::string>;

enum class LaunchKind : std::uint8_t {
  Ordinary = 0,
  ToolRun = 1,
  NewInstance = 2,
  PostUpdate = 3,
};

// Over the arguments after the program path. A tool run keeps no exit log
// file, starts no boot watchdog and shows no failure alert.
LaunchKind launch_kind(std::span<const std::string> args_after_first);

struct LaunchEntry {
  int kind = 1;                     // 1 open a folder, 2 reveal an item
  std::string folder;               // absolute
  std::optional<std::string> item;  // absolute; reveal only
  bool operator==(const LaunchEntry&) const = default;
};

struct WindowSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct LaunchOptions {
  bool bench_startup = false;
  std::uint32_t bench_frames = 0;
  std::string scenario = "idle";
  bool trace_startup = false;
  std::optional<std::filesystem::path> bench_out;
  // The project's own frame-gap figures of a frames benchmark, kept out of
  // its report ("--bench-gaps-out=").
  std::optional<std::filesystem::path> bench_gaps_out;
  bool profile_fns = false;
  std::optional<std::uint64_t> stress_toggle_ms;
  std::optional<WindowSize> window_size;
  std::optional<std::string> initial_location;
  std::optional<LaunchEntry> launch_entry;

  bool frames_mode() const { return bench_frames > 0; }
  bool startup_bench() const { return bench_startup && bench_frames == 0; }
};

// How the process ends before doing anything else: the status and the text
// printed to standard error (already ending in a line feed, or empty).
struct EarlyExit {
  int status = 0;
  std::string message;
  bool operator==(const EarlyExit&) const = default;
};

// The modes this build does not run (screenshot script, token export,
// uninstall, print-working-folder) and positional arguments naming shell
// locations this program does not open. The screenshot mode writes its
// "shot-error.txt" as a side effect.
std::optional<EarlyExit> check_unsupported_modes(const Args& args);

// The current working folder, or none when it cannot be read.
using CwdSource = std::function<std::optional<std::string>()>;

// The process's working folder as the system reports it.
std::optional<std::string> current_working_folder();

// Reads and validates "--open-window=" / "--reveal-window=": none when there
// is no request; the early exit when it is malformed or names nothing usable.
std::expected<std::optional<LaunchEntry>, EarlyExit> read_launch_entry(const Args& args, const CwdSource& cwd);

// The benchmark, diagnostic and window options, and the first positional
// argument.
LaunchOptions read_launch_options(const Args& args);

// "1280x800", "+1280 X 800 ": both sides in 1..32768, else none.
std::optional<WindowSize> parse_window_size(std::string_view value);

// Makes a path absolute without touching the file system: a relative path is
// joined to `cwd` with one separator, "." parts and repeated separators go,
// ".." parts stay, the path's own leading "//" and a trailing "/" are kept.
std::string absolute_lexically(std::string_view path, std::string_view cwd);

// The parent of an absolute path (trailing separators ignored); none for "/".
std::optional<std::string> lexical_parent(std::string_view path);

}  // namespace quorin::app
