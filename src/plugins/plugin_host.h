#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/channel.h"
#include "plugins/plugin_wire.h"

namespace quorin::plugins {

inline constexpr std::string_view kHostVersion = "0.24.2";
inline constexpr std::string_view kPagesCapability = "pages";

// What a playback session hears from its plug-in.
struct PlaybackOpened {
  OpenedIn opened{};
};
struct PlaybackPlayingChanged {
  bool playing = false;
};
struct PlaybackEnded {};
struct PlaybackFailed {
  std::string message{};
};
struct PlaybackHostGone {};
using PlaybackEvent =
    std::variant<PlaybackOpened, PlaybackPlayingChanged, PlaybackEnded, PlaybackFailed, PlaybackHostGone>;

using PreviewSink = base::ChannelPtr<IncomingMessage>;
using PlaybackSink = base::ChannelPtr<PlaybackEvent>;
using SessionSink = std::variant<PreviewSink, PlaybackSink>;

// One running plug-in process, shared by every session that uses it.
class PluginHost : public std::enable_shared_from_this<PluginHost> {
 public:
  PluginHost(std::string plugin_id, int pid, int pidfd, int writer_fd);
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  const std::string& plugin_id() const { return plugin_id_; }
  int pid() const { return pid_; }
  bool alive() const { return alive_.load(); }
  bool has_capability(std::string_view name) const;
  std::atomic<bool>& failure_reported() { return failure_reported_; }

  // Writes one whole frame without waiting: false when the pipe is closed
  // or full. A frame cut short by a full pipe closes the pipe, since the
  // plug-in could no longer find where the next one starts.
  bool send(const OutgoingMessage& message);
  void close_writer();
  // SIGKILL through the process descriptor; harmless once the child is gone.
  void kill();

  void add_session(std::uint64_t session, SessionSink sink);
  // Removes the session; when none is left, the idle reaper starts.
  void release_session(std::uint64_t session);
  std::size_t session_count() const;

 private:
  friend struct HostInternals;
  const std::string plugin_id_;
  const int pid_;
  mutable std::mutex child_mutex_;
  int pidfd_;
  std::mutex writer_mutex_;
  int writer_fd_;
  mutable std::mutex sessions_mutex_;
  std::unordered_map<std::uint64_t, SessionSink> sessions_;
  std::atomic<bool> alive_{false};
  std::atomic<bool> reader_done_{false};
  std::atomic<std::uint64_t> idle_generation_{0};
  std::atomic<bool> failure_reported_{false};
  std::vector<std::string> capabilities_;
};

using HostRef = std::shared_ptr<PluginHost>;

enum class HostError { Failed, Tripped };

// The live host of a plug-in, started when there is none. Only the start
// of the same plug-in waits on another start; a failed start counts one
// failure for the plug-in.
std::expected<HostRef, HostError> get_or_spawn_host(std::string_view plugin_id);

bool send_message(PluginHost& host, const OutgoingMessage& message);
// Counts one failure for the plug-in, at most once per plug-in process.
void report_session_failure(PluginHost& host);
void fail_session_and_kill(PluginHost& host);
void release_host_ref(PluginHost& host, std::uint64_t session);
// Stops the plug-in's process before its files change: end of input, up to
// 5 s for it to end, then a kill. Waits: never call it on the UI thread.
void stop_plugin_host(std::string_view plugin_id);

// Preview and playback sessions share one counter, starting at 1.
std::uint64_t next_session_id();

// The host recorded for a plug-in, if any (tests and diagnostics).
HostRef recorded_host(std::string_view plugin_id);

}  // namespace quorin::plugins
