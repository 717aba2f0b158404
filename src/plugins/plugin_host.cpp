/*
 * Runs each plug-in as a child process and carries framed messages between it and its sessions. A
 * table holds the running host per plug-in, and a start lock per plug-in keeps two callers from
 * starting it twice. Each host has a detached reader thread that routes incoming frames to session
 * channels and, when the output ends, tells the sessions, kills the process and reaps it. Other
 * threads therefore only close the input or kill, and leave the cleanup to the reader. A host
 * without sessions is stopped by a timed reaper thread.
 */
#include "plugins/plugin_host.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/log.h"
#include "base/named_thread.h"
#include "platform/process/process.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_clock.h"
#include "plugins/plugin_registry.h"

extern char** environ;

namespace quorin::plugins {

namespace {

using namespace std::chrono_literals;

constexpr auto kHandshakeWait = 10s;
constexpr auto kIdleWait = 60s;
constexpr auto kIdleKillWait = 5s;
constexpr auto kStopWait = 5s;
// 1 MiB per process, since the log is truncated at each start.
constexpr std::size_t kStderrLogCap = 1 << 20;

struct HostState {
  std::mutex mutex;
  std::unordered_map<std::string, HostRef> hosts;
  // Separate from `mutex`, because a start lock is held through a whole handshake while the table
  // must stay quick to reach.
  std::unordered_map<std::string, std::shared_ptr<std::mutex>> start_locks;
};

HostState& host_state() {
  static auto* state = new HostState;
  return *state;
}

std::shared_ptr<std::mutex> start_lock(const std::string& id) {
  HostState& state = host_state();
  std::lock_guard lock(state.mutex);
  auto& slot = state.start_locks[id];
  // Created on first use and kept in the table, so later callers for the same id get the same
  // mutex.
  if (!slot) slot = std::make_shared<std::mutex>();
  return slot;
}

void warn_about_plugin(std::string_view id, std::string_view what) {
  base::log_warn("[quorin::plugins::remote] " + std::string(id) + ": " + std::string(what));
}

// Only what a program needs to run and find its locale and temporary files:
// credentials and session sockets in the environment stay behind.
std::vector<std::string> minimal_environment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    // An entry without "=" counts as a name in full.
    const auto name = entry.substr(0, entry.find('='));
    if (name == "PATH" || name == "HOME" || name == "LANG" || name.starts_with("LC_") || name == "TMPDIR" ||
        name == "XDG_RUNTIME_DIR") {
      env.emplace_back(entry);
    }
  }
  return env;
}

int open_stderr_log(const std::filesystem::path& folder) {
  // Gives -1 on failure; the plug-in then runs without a log.
  return ::open((folder / "stderr.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  // The -1 marks it as closed, so a second call does not close a number that has since been
  // reused.
  fd = -1;
}

}  // namespace

// What the reader thread and the starter reach inside a host.
struct HostInternals {
  // Called before the host enters the table, which is why has_capability reads the list without a
  // lock.
  static void set_capabilities(PluginHost& host, std::vector<std::string> caps) {
    host.capabilities_ = std::move(caps);
  }
  // A process that ended right after its reply is never taken for alive.
  static void mark_alive(PluginHost& host) {
    // The order matters: end() sets `reader_done_` before it clears `alive_`. Either the check
    // below sees the flag, or end() clears `alive_` after this store; both ways a dead process
    // ends up as not alive.
    host.alive_.store(true);
    if (host.reader_done_.load()) host.alive_.store(false);
  }
  // Runs on the reader thread. Messages for a released or unknown session are dropped. A preview
  // sink gets the message as it came, while a playback sink gets it turned into an event, and
  // kinds without a playback event are ignored.
  static void route(PluginHost& host, IncomingMessage message) {
    std::lock_guard lock(host.sessions_mutex_);
    const auto it = host.sessions_.find(session_of(message));
    if (it == host.sessions_.end()) return;
    if (const auto* preview = std::get_if<PreviewSink>(&it->second)) {
      (*preview)->send(std::move(message));
      return;
    }
    const PlaybackSink& sink = std::get<PlaybackSink>(it->second);
    if (auto* opened = std::get_if<OpenedIn>(&message)) sink->send(PlaybackOpened{*opened});
    else if (auto* playing = std::get_if<PlayingChangedIn>(&message)) sink->send(PlaybackPlayingChanged{playing->playing});
    else if (std::holds_alternative<NoContentIn>(message)) sink->send(PlaybackEnded{});
    else if (auto* error = std::get_if<ErrorIn>(&message)) sink->send(PlaybackFailed{error->message});
  }
  // After the reader's loop: nothing more will come from this process.
  static void end(const HostRef& host) {
    host->reader_done_.store(true);
    host->alive_.store(false);
    {
      HostState& state = host_state();
      std::lock_guard lock(state.mutex);
      const auto it = state.hosts.find(host->plugin_id_);
      // The entry may already belong to a newer process of the same plug-in, which must stay.
      if (it != state.hosts.end() && it->second == host) state.hosts.erase(it);
    }
    std::unordered_map<std::uint64_t, SessionSink> sessions;
    {
      // Under the sessions lock: a session added from now on learns at once.
      std::lock_guard lock(host->sessions_mutex_);
      host->reader_done_.store(true);
      // add_session checks the flag under this same lock, so a sink is either in the map before
      // the swap or turned away after it; none is left waiting. The swap also lets the sinks be
      // served without the lock.
      sessions.swap(host->sessions_);
    }
    for (auto& [id, sink] : sessions) {
      if (auto* playback = std::get_if<PlaybackSink>(&sink)) {
        // Reported before the event is sent, so the failure is counted by the time the session
        // hears of it. Previews only see their channel close and count nothing here.
        report_session_failure(*host);
        (*playback)->send(PlaybackHostGone{});
        (*playback)->close();
      } else {
        std::get<PreviewSink>(sink)->close();
      }
    }
  }
  static void reap(PluginHost& host) {
    (void)platform::wait_for_process(host.pid_);
    // kill() uses the descriptor under the same lock, so it cannot signal through a number that
    // was closed and reused.
    std::lock_guard lock(host.child_mutex_);
    close_fd(host.pidfd_);
  }
  static std::uint64_t idle_generation(PluginHost& host) { return host.idle_generation_.load(); }
  static std::uint64_t next_idle_generation(PluginHost& host) { return ++host.idle_generation_; }
};

namespace {

// Reads frames from the plug-in's output and its standard error together,
// so one thread serves both; standard error goes to stderr.log up to its cap.
class ReaderLoop {
 public:
  // Takes over the three descriptors but closes them in run(), so start_host must close them
  // itself when the thread does not start.
  ReaderLoop(HostRef host, int out_fd, int err_fd, int log_fd, base::ChannelPtr<HelloReply> handshake)
      : host_(std::move(host)), out_fd_(out_fd), err_fd_(err_fd), log_fd_(log_fd), handshake_(std::move(handshake)) {}

  void run() {
    while (out_fd_ >= 0) {
      pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
      // Waits without a time limit; once standard error has closed, only the output is polled.
      const int n = ::poll(fds, err_fd_ >= 0 ? 2 : 1, -1);
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (err_fd_ >= 0 && fds[1].revents != 0) drain_stderr();
      if (fds[0].revents != 0 && !read_output()) break;
    }
    close_fd(out_fd_);
    // Ends a handshake wait at once instead of letting it run to its deadline.
    handshake_->close();
    HostInternals::end(host_);
    // Nothing reads the process any more: it goes, and is reaped here.
    host_->kill();
    while (err_fd_ >= 0) drain_stderr();
    close_fd(log_fd_);
    HostInternals::reap(*host_);
  }

 private:
  // Keeps reading past the cap and discards the rest, since a full pipe would block the plug-in.
  void drain_stderr() {
    char buf[4096];
    const ssize_t got = ::read(err_fd_, buf, sizeof buf);
    if (got < 0 && errno == EINTR) return;
    if (got <= 0) {
      close_fd(err_fd_);
      return;
    }
    // With 1,048,000 bytes logged and 4,096 read, 576 are kept. The inner min keeps the
    // subtraction from wrapping.
    const std::size_t keep = std::min<std::size_t>(std::size_t(got), kStderrLogCap - std::min(logged_, kStderrLogCap));
    if (log_fd_ >= 0 && keep > 0 && ::write(log_fd_, buf, keep) > 0) logged_ += keep;
  }

  // False when the loop ends (end of input, framing error, read error).
  bool read_output() {
    std::uint8_t chunk[65536];
    const ssize_t got = ::read(out_fd_, chunk, sizeof chunk);
    // An interrupted read is no error: the loop polls again.
    if (got < 0) return errno == EINTR;
    if (got == 0) {
      if (!buffer_.empty()) {
        if (buffer_.size() < kFrameHeaderBytes) warn_about_plugin(host_->plugin_id(), "帧头截断");
      }
      return false;
    }
    buffer_.insert(buffer_.end(), chunk, chunk + got);
    return take_frames();
  }

  // Takes every complete frame from the buffer and leaves a partial one for the next read. A frame
  // is a kind byte, a four-byte length with the lowest byte first, and the payload; length bytes
  // 2, 1, 0, 0 mean 258.
  bool take_frames() {
    std::size_t pos = 0;
    while (buffer_.size() - pos >= kFrameHeaderBytes) {
      const std::uint8_t kind = buffer_[pos];
      std::uint32_t length = 0;
      for (int i = 0; i < 4; ++i) length |= std::uint32_t(buffer_[pos + 1 + i]) << (8 * i);
      // Checked before waiting for the payload, so a huge length cannot make the buffer grow. The
      // stream ends here, as the start of the next frame can no longer be found.
      if (length > kMaxPayloadBytes) {
        warn_about_plugin(host_->plugin_id(), "帧长越界");
        return false;
      }
      if (buffer_.size() - pos - kFrameHeaderBytes < length) break;
      const std::span<const std::uint8_t> payload(buffer_.data() + pos + kFrameHeaderBytes, length);
      // A frame that does not decode is skipped; its length still leads to the next one.
      if (auto message = decode_incoming(kind, payload)) dispatch(std::move(*message));
      pos += kFrameHeaderBytes + length;
    }
    // One erase after the loop, because the payload spans point into this buffer.
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(pos));
    return true;
  }

  void dispatch(IncomingMessage message) {
    if (auto* hello = std::get_if<HelloReply>(&message)) {
      // The hello reply belongs to no session; start_host waits for it on this channel.
      handshake_->send(std::move(*hello));
      return;
    }
    HostInternals::route(*host_, std::move(message));
  }

  HostRef host_;
  int out_fd_;
  int err_fd_;
  int log_fd_;
  base::ChannelPtr<HelloReply> handshake_;
  std::vector<std::uint8_t> buffer_;
  std::size_t logged_ = 0;
};

// Launches the process, starts its reader and completes the handshake. The caller holds the
// plug-in's start lock but not the table lock, as this can take over 10 s.
std::expected<HostRef, HostError> start_host(const std::string& id) {
  const auto plugin = installed_plugin(id);
  if (!plugin || !plugin->binary) return std::unexpected(HostError::Failed);
  platform::ProcessLaunch launch{
      .program = plugin->binary->string(),
      .args = {"--quorin-plugin-host=" + std::to_string(::getpid())},
      .working_folder = plugin->folder.string(),
      .environment = minimal_environment(),
  };
  auto child = platform::start_process_with_pipes(launch);
  if (!child) {
    warn_about_plugin(id, child.error());
    return std::unexpected(HostError::Failed);
  }
  // The UI thread writes here too: it must never wait on a plug-in.
  ::fcntl(child->input_fd, F_SETFL, ::fcntl(child->input_fd, F_GETFL) | O_NONBLOCK);
  // From here the host owns the input pipe and the pidfd and closes them; the output and error
  // pipes go to the reader.
  auto host = std::make_shared<PluginHost>(id, child->pid, child->pidfd, child->input_fd);
  auto handshake = base::make_channel<HelloReply>();
  const int log_fd = open_stderr_log(plugin->folder);
  auto loop = std::make_shared<ReaderLoop>(host, child->output_fd, child->error_fd, log_fd, handshake);
  if (!base::spawn_detached("plugin-read", [loop] { loop->run(); })) {
    host->kill();
    // Nobody reads: reap here, after the kill.
    ::close(child->output_fd);
    ::close(child->error_fd);
    if (log_fd >= 0) ::close(log_fd);
    (void)platform::wait_for_process(child->pid);
    return std::unexpected(HostError::Failed);
  }
  const HelloOut hello{.protocol = kProtocolVersion,
                       .host_version = std::string(kHostVersion),
                       .capabilities = {std::string(kPagesCapability)}};
  // With the reader running, a kill is enough: it sees the output end, closes its descriptors and
  // reaps the process.
  if (!host->send(hello)) {
    host->kill();
    return std::unexpected(HostError::Failed);
  }
  const auto reply = recv_until(*handshake, plugin_clock().now() + kHandshakeWait);
  if (!reply || reply->protocol != kProtocolVersion) {
    warn_about_plugin(id, reply ? "handshake: protocol " + std::to_string(reply->protocol) : std::string("handshake: no reply"));
    // End of input and a short pause let the plug-in exit by itself before it is killed.
    host->close_writer();
    std::this_thread::sleep_for(100ms);
    host->kill();
    return std::unexpected(HostError::Failed);
  }
  HostInternals::set_capabilities(*host, reply->capabilities);
  HostInternals::mark_alive(*host);
  return host;
}

// Stops a host that stays without sessions for 60 s. If idle period 1 starts at 0 s and a session
// runs from 30 s to 40 s, the release starts period 2; the first thread gives up and the second
// acts at about 100 s.
void start_idle_reaper(const HostRef& host, std::uint64_t generation) {
  // A weak reference, so a waiting reaper does not keep a finished host in memory.
  std::weak_ptr<PluginHost> weak = host;
  (void)base::spawn_detached("plugin-reaper", [weak, generation] {
    auto still_idle = [&] {
      const auto h = weak.lock();
      return h && HostInternals::idle_generation(*h) == generation && h->session_count() == 0 && h->alive();
    };
    // Wakes early only to find there is nothing to do.
    if (wait_until(plugin_clock().now() + kIdleWait, [&] { return !still_idle(); })) return;
    const auto h = weak.lock();
    if (!h) return;
    h->close_writer();
    if (!wait_until(plugin_clock().now() + kIdleKillWait, [&] { return !h->alive(); })) h->kill();
  });
}

}  // namespace

PluginHost::PluginHost(std::string plugin_id, int pid, int pidfd, int writer_fd)
    : plugin_id_(std::move(plugin_id)), pid_(pid), pidfd_(pidfd), writer_fd_(writer_fd) {}

PluginHost::~PluginHost() {
  close_fd(writer_fd_);
  close_fd(pidfd_);
}

bool PluginHost::has_capability(std::string_view name) const {
  return std::ranges::find(capabilities_, name) != capabilities_.end();
}

// Writes one whole frame under the lock, so frames from different threads do not mix. A full pipe
// before the first byte only returns false and leaves the stream usable. If 4,096 of 5,000 bytes
// went out before it filled, the writer is closed, because the plug-in would read the next frame
// as the rest of this one.
bool PluginHost::send(const OutgoingMessage& message) {
  const std::vector<std::uint8_t> frame = encode_frame(message);
  std::lock_guard lock(writer_mutex_);
  std::size_t done = 0;
  while (writer_fd_ >= 0 && done < frame.size()) {
    const ssize_t n = ::write(writer_fd_, frame.data() + done, frame.size() - done);
    if (n > 0) {
      done += std::size_t(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Full (EAGAIN), or gone (EPIPE): a frame cut short breaks the stream.
      if (done > 0 || errno != EAGAIN) close_fd(writer_fd_);
      return false;
    }
  }
  return writer_fd_ >= 0 && done == frame.size();
}

void PluginHost::close_writer() {
  std::lock_guard lock(writer_mutex_);
  close_fd(writer_fd_);
}

// Does not wait for the end; `alive_` turns false once the reader has noticed it.
void PluginHost::kill() {
  std::lock_guard lock(child_mutex_);
  platform::kill_by_pidfd(pidfd_);
}

void PluginHost::add_session(std::uint64_t session, SessionSink sink) {
  std::lock_guard lock(sessions_mutex_);
  if (reader_done_.load()) {
    // The process is gone already: the session hears so at once.
    if (auto* playback = std::get_if<PlaybackSink>(&sink)) {
      (*playback)->send(PlaybackHostGone{});
      (*playback)->close();
    } else {
      std::get<PreviewSink>(sink)->close();
    }
    return;
  }
  sessions_.insert_or_assign(session, std::move(sink));
}

void PluginHost::release_session(std::uint64_t session) {
  std::lock_guard lock(sessions_mutex_);
  sessions_.erase(session);
}

std::size_t PluginHost::session_count() const {
  std::lock_guard lock(sessions_mutex_);
  return sessions_.size();
}

std::expected<HostRef, HostError> get_or_spawn_host(std::string_view plugin_id) {
  const std::string id(plugin_id);
  if (is_tripped(id)) return std::unexpected(HostError::Tripped);
  const auto lock_of_plugin = start_lock(id);
  std::expected<HostRef, HostError> started = std::unexpected(HostError::Failed);
  {
    // Callers for the same plug-in queue here and find the finished host in the table; other
    // plug-ins are not held up.
    std::lock_guard start(*lock_of_plugin);
    {
      HostState& state = host_state();
      std::lock_guard lock(state.mutex);
      const auto it = state.hosts.find(id);
      if (it != state.hosts.end()) {
        if (it->second->alive()) return it->second;
        state.hosts.erase(it);
      }
    }
    // It may have tripped while this caller waited for the start lock.
    if (is_tripped(id)) return std::unexpected(HostError::Tripped);
    started = start_host(id);
    if (started) {
      HostState& state = host_state();
      // end() clears `alive_` before it takes this lock, so a host recorded here that dies later
      // is still removed from the table.
      std::lock_guard lock(state.mutex);
      // The reader may already have seen the process end.
      if ((*started)->alive()) state.hosts[id] = *started;
    }
  }
  if (!started) record_plugin_failure(id);  // no lock of ours is held here
  return started;
}

bool send_message(PluginHost& host, const OutgoingMessage& message) { return host.send(message); }

void report_session_failure(PluginHost& host) {
  bool expected = false;
  // Only the first caller turns the flag from false to true: three sessions lost in one crash
  // count as one failure, not three.
  if (host.failure_reported().compare_exchange_strong(expected, true)) record_plugin_failure(host.plugin_id());
}

void fail_session_and_kill(PluginHost& host) {
  // Reported explicitly because the reader counts no failure for preview sessions when the process
  // ends.
  report_session_failure(host);
  host.kill();
}

void release_host_ref(PluginHost& host, std::uint64_t session) {
  host.release_session(session);
  if (host.session_count() == 0 && host.alive()) {
    // A new number for each idle period makes reapers of earlier periods give up.
    const std::uint64_t generation = HostInternals::next_idle_generation(host);
    start_idle_reaper(host.shared_from_this(), generation);
  }
}

void stop_plugin_host(std::string_view plugin_id) {
  HostRef host;
  {
    HostState& state = host_state();
    std::lock_guard lock(state.mutex);
    const auto it = state.hosts.find(std::string(plugin_id));
    if (it == state.hosts.end()) return;
    host = std::move(it->second);
    // Removed before the wait, so a request arriving meanwhile starts a new process instead of
    // joining the one being stopped.
    state.hosts.erase(it);
  }
  host->close_writer();
  if (!wait_until(plugin_clock().now() + kStopWait, [&] { return !host->alive(); })) host->kill();
}

std::uint64_t next_session_id() {
  // One counter for all hosts, starting at 1, so ids are not shared between plug-ins.
  static std::atomic<std::uint64_t> counter{1};
  return counter.fetch_add(1);
}

// A plain lookup that never starts a process; null when none is recorded.
HostRef recorded_host(std::string_view plugin_id) {
  HostState& state = host_state();
  std::lock_guard lock(state.mutex);
  const auto it = state.hosts.find(std::string(plugin_id));
  return it == state.hosts.end() ? nullptr : it->second;
}

}  // namespace quorin::plugins
