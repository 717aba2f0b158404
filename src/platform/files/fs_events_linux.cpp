/*
 * Watches a set of folders through inotify and hands their changes, in batches, to a callback on a
 * thread of its own. start() adds the watches first and starts the reader last, so the watch table
 * is complete before the thread looks at it and is not changed afterwards. The reader sleeps in
 * poll, collects events and decides when to call back; the destructor wakes it through an eventfd
 * and joins it. Watches are not recursive: changes deeper inside a subfolder are not reported.
 */
#include "platform/files/fs_events.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/errno_text.h"
#include "base/named_thread.h"
#include "base/unique_fd.h"

namespace quorin::platform {

namespace {

// IN_CLOSE_WRITE reports a written file once its writer closes it, not on each write. IN_ONLYDIR
// makes adding a watch fail for a path that is not a folder.
constexpr std::uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

using Clock = std::chrono::steady_clock;

class InotifyStream final : public FsEventStream {
 public:
  InotifyStream(base::UniqueFd inotify, base::UniqueFd stop, std::unordered_map<int, std::vector<std::string>> roots_by_watch,
                std::vector<std::string> covered, FsEventCallback callback)
      : inotify_(std::move(inotify)),
        stop_(std::move(stop)),
        roots_by_watch_(std::move(roots_by_watch)),
        covered_(std::move(covered)),
        callback_(std::move(callback)) {}

  // Must not run from inside the callback: join() would then wait for its own thread.
  ~InotifyStream() override {
    if (!reader_.joinable()) return;
    const std::uint64_t one = 1;
    (void)!::write(stop_.get(), &one, sizeof one);
    reader_.join();
  }

  // The thread captures this, so the stream must be fully built and stay at its address from here
  // on.
  bool start_reader() {
    auto thread = base::spawn_named("fs-events", [this] { read_loop(); });
    if (!thread) return false;
    reader_ = std::move(*thread);
    return true;
  }

  const std::vector<std::string>& covered_roots() const override { return covered_; }

 private:
  // Reads what is ready and turns it into events; false when the
  // descriptor failed.
  bool read_events(std::vector<FsEvent>& out) {
    alignas(inotify_event) std::array<char, 16384> buffer{};
    for (;;) {
      const ssize_t n = ::read(inotify_.get(), buffer.data(), buffer.size());
      // EAGAIN means the queue is drained; after EINTR the rest stays queued and the next poll
      // reports it again.
      if (n < 0) return errno == EAGAIN || errno == EINTR;
      if (n == 0) return true;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        // len counts the padded name behind the header and is 0 when there is none: a 16-byte
        // header with len 16 moves on by 32.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        // An overflow record has wd -1 and belongs to no root, so it is handled before the lookup.
        if ((event->mask & IN_Q_OVERFLOW) != 0) {
          out.push_back(FsEvent{.path = {}, .must_scan_subdirs = true});
          continue;
        }
        if ((event->mask & IN_IGNORED) != 0) continue;
        const auto root = roots_by_watch_.find(event->wd);
        if (root == roots_by_watch_.end()) continue;
        for (const std::string& root_path : root->second) {
          std::string path = root_path;
          if (event->len > 0 && event->name[0] != '\0') {
            if (!path.ends_with('/')) path += '/';
            path += event->name;
          }
          out.push_back(FsEvent{.path = std::move(path), .must_scan_subdirs = false});
        }
      }
    }
  }

  void read_loop() {
    std::vector<FsEvent> pending;
    std::optional<Clock::time_point> quiet_until;
    for (;;) {
      int timeout_ms = -1;
      if (!pending.empty() && quiet_until) {
        // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin until the window
        // ends.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*quiet_until - Clock::now());
        timeout_ms = static_cast<int>(std::max<std::int64_t>(0, left.count()));
      }
      std::array<pollfd, 2> fds{pollfd{.fd = inotify_.get(), .events = POLLIN, .revents = 0},
                                pollfd{.fd = stop_.get(), .events = POLLIN, .revents = 0}};
      const int ready = ::poll(fds.data(), fds.size(), timeout_ms);
      if (ready < 0 && errno != EINTR) return;
      // Looked at before the events: on a stop, changes still pending are dropped.
      if ((fds[1].revents & POLLIN) != 0) return;
      if ((fds[0].revents & (POLLERR | POLLNVAL)) != 0) return;
      if ((fds[0].revents & POLLIN) != 0 && !read_events(pending)) return;
      if (pending.empty()) continue;
      // With the 250 ms window, a change at 0 is delivered at once; changes at 100 and 180 stay
      // pending until the poll times out at about 250, then go together and open the next window.
      const auto now = Clock::now();
      // The first event after a quiet spell goes at once; later ones wait
      // for the end of the latency window and go together.
      if (!quiet_until || now >= *quiet_until) {
        callback_(pending);
        pending.clear();
        quiet_until = now + kFsEventLatency;
      }
    }
  }

  base::UniqueFd inotify_;
  base::UniqueFd stop_;
  std::unordered_map<int, std::vector<std::string>> roots_by_watch_;
  std::vector<std::string> covered_;
  FsEventCallback callback_;
  std::thread reader_;
};

class InotifySource final : public FsEventSource {
 public:
  std::expected<std::unique_ptr<FsEventStream>, std::string> start(const std::vector<std::string>& roots,
                                                                   FsEventCallback callback) override {
    // Non-blocking, since read_events reads until EAGAIN; a blocking read of the empty queue would
    // keep the thread from seeing the stop.
    base::UniqueFd inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (inotify.get() < 0) return std::unexpected(base::errno_text(errno));
    base::UniqueFd stop(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (stop.get() < 0) return std::unexpected(base::errno_text(errno));
    std::unordered_map<int, std::vector<std::string>> roots_by_watch;
    std::vector<std::string> covered;
    for (const std::string& root : roots) {
      // c_str() would end at the NUL and watch another folder than the one named.
      if (root.find('\0') != std::string::npos) continue;
      const int wd = ::inotify_add_watch(inotify.get(), root.c_str(), kWatchMask);
      if (wd < 0) continue;  // ENOENT, ENOTDIR, EACCES, ENOSPC: this root is polled
      // Two roots naming the same folder (one through a link) share one
      // watch descriptor: its events name both.
      roots_by_watch[wd].push_back(root);
      covered.push_back(root);
    }
    auto stream = std::make_unique<InotifyStream>(std::move(inotify), std::move(stop), std::move(roots_by_watch),
                                                  std::move(covered), std::move(callback));
    if (!stream->start_reader()) return std::unexpected(std::string("cannot start the event reader"));
    return stream;
  }
};

}  // namespace

std::shared_ptr<FsEventSource> system_fs_event_source() {
  return std::make_shared<InotifySource>();
}

}  // namespace quorin::platform
