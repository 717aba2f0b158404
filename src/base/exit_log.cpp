/*
 * Writes timestamped lines to standard error and to a log file that is opened once, by the first
 * exit_log or diag_log call. The locator has to be set before that call, because the folder is
 * asked for once and the outcome, file or no file, is kept for the whole process. One mutex guards
 * the locator and another the file. The nowait path neither opens the file nor waits for its lock.
 */
#include "base/exit_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "base/log_escape.h"

namespace quorin::base {

std::chrono::steady_clock::time_point process_start() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

std::string local_timestamp(std::chrono::system_clock::time_point at) {
  const auto since_epoch = at.time_since_epoch();
  // Rounding down keeps the milliseconds in 0..999 before 1970 too: 1 ms before the epoch is
  // second -1 plus 999 ms.
  const auto secs = std::chrono::floor<std::chrono::seconds>(since_epoch);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch - secs).count();
  std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
}

std::string local_timestamp() { return local_timestamp(std::chrono::system_clock::now()); }

std::string format_log_line(std::string_view message) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - process_start()).count();
  return fmt::format("{} +{:>7}ms  {}", local_timestamp(), ms, escape_log_controls(message));
}

LogFile open_exit_log_file(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path file = folder / kExitLogName;
  // The log is never written, rotated or renamed through a link: a link in
  // its place is replaced by the log itself, and its target is left alone.
  struct stat link_st{};
  if (::lstat(file.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
    if (::unlink(file.c_str()) != 0) {
      std::fputs(fmt::format("[exit] refusing to write {}: a link that cannot be removed\n",
                             escape_log_controls(file.string())).c_str(), stderr);
      return nullptr;
    }
    std::fputs(fmt::format("[exit] {} was a link; a new log replaces it\n", escape_log_controls(file.string())).c_str(),
               stderr);
  }
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  struct stat plain_st{};
  // Exactly 50000 bytes still stays in place. An earlier old log is replaced by the rename, and if
  // the rename fails the current file is simply appended to.
  if (!ec && size > kExitLogRotateBytes && ::lstat(file.c_str(), &plain_st) == 0 && S_ISREG(plain_st.st_mode)) {
    fs::rename(file, folder / kExitLogOldName, ec);
  }

  // The log holds paths the user visited: keep it private to the user.
  // O_NOFOLLOW: a link put there since the check is not written through.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  struct stat st{};
  // The open can also succeed on something like a device, so the type is checked again on the
  // descriptor itself.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  // Taken before anything is written, so the byte-order mark can only land at the very start of
  // the file.
  const bool was_empty = st.st_size == 0;
  // Once fdopen succeeds the stream owns the descriptor and closes it; only on failure is it
  // closed by hand.
  LogFile out(::fdopen(fd, "a"));
  if (!out) {
    ::close(fd);
    return nullptr;
  }
  if (was_empty) std::fputs("\xEF\xBB\xBF", out.get());
  std::fputs(fmt::format("\n==== quorin " QUORIN_VERSION " pid={} @ {} ====\n", ::getpid(), local_timestamp()).c_str(),
             out.get());
  std::fflush(out.get());
  return out;
}

namespace {

struct ExitLogState {
  std::mutex mutex;
  LogFile file;
};

std::mutex& locator_mutex() {
  static std::mutex m;
  return m;
}

ExitLogLocator& locator_slot() {
  static ExitLogLocator locator;
  return locator;
}

// Stays null until the state is complete, which lets exit_log_nowait look for it without starting
// the build.
std::atomic<ExitLogState*> g_built{nullptr};

ExitLogState& exit_log_state() {
  static ExitLogState* state = [] {
    auto* s = new ExitLogState();  // lives for the whole process, never destroyed
    // The locator is copied under the lock but called after it is released, so it runs without
    // holding that mutex. It must not call exit_log or diag_log, which would re-enter this
    // initialiser.
    ExitLogLocator locate;
    {
      std::lock_guard lock(locator_mutex());
      locate = locator_slot();
    }
    if (locate) {
      if (auto folder = locate()) s->file = open_exit_log_file(*folder);
    }
    // Pairs with the acquire load in exit_log_nowait: a thread that sees the pointer also sees the
    // file set above.
    g_built.store(s, std::memory_order_release);
    return s;
  }();
  return *state;
}

// The caller holds state.mutex. Flushing after each line hands it to the system at once, so it is
// not lost in the stream's buffer if the process aborts.
void append_line(ExitLogState& state, const std::string& line) {
  if (!state.file) return;
  std::fputs(line.c_str(), state.file.get());
  std::fputc('\n', state.file.get());
  std::fflush(state.file.get());
}

void log_with_prefix(std::string_view prefix, std::string_view message) {
  // Formatted before the lock is taken, so with several threads the file's lines may be slightly
  // out of timestamp order.
  const std::string line = format_log_line(message);
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
  ExitLogState& state = exit_log_state();
  std::lock_guard lock(state.mutex);
  append_line(state, line);
}

}  // namespace

void set_exit_log_locator(ExitLogLocator locator) {
  std::lock_guard lock(locator_mutex());
  locator_slot() = std::move(locator);
}

void exit_log(std::string_view message) { log_with_prefix("[exit] ", message); }

void diag_log(std::string_view message) { log_with_prefix("[diag] ", message); }

void exit_log_nowait(std::string_view message) {
  const std::string line = format_log_line(message);
  std::fputs(fmt::format("[exit] {}\n", line).c_str(), stderr);
  ExitLogState* state = g_built.load(std::memory_order_acquire);
  if (state == nullptr) return;
  // If another thread holds the lock, the line reaches standard error only.
  std::unique_lock lock(state->mutex, std::try_to_lock);
  if (!lock.owns_lock()) return;
  append_line(*state, line);
}

}  // namespace quorin::base
