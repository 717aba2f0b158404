#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quorin::platform {

// One change the kernel reported: the path it happened at (a watched root
// joined with the changed name, or the root itself) or, when the kernel
// dropped events, a request to look at every root again.
struct FsEvent {
  std::string path;
  bool must_scan_subdirs = false;
};

// Called on the stream's own reader thread, never concurrently with itself.
using FsEventCallback = std::function<void(std::span<const FsEvent>)>;

// A running event stream over a set of folders. Destroying it stops it and
// waits until a callback in progress has returned.
class FsEventStream {
 public:
  virtual ~FsEventStream() = default;
  // The roots whose watch was set up; a root that could not be watched
  // (gone, or the watch limit reached) is left out and must be polled.
  virtual const std::vector<std::string>& covered_roots() const = 0;
};

// Starts streams; one per window at a time. The first event of a burst is
// delivered at once, the rest that follow within `latency` as one batch.
class FsEventSource {
 public:
  virtual ~FsEventSource() = default;
  virtual std::expected<std::unique_ptr<FsEventStream>, std::string> start(
      const std::vector<std::string>& roots, FsEventCallback callback) = 0;
};

inline constexpr std::chrono::milliseconds kFsEventLatency{250};

// The system's source (inotify). Errors: the system's reason text, e.g.
// when the kernel offers no inotify at all.
std::shared_ptr<FsEventSource> system_fs_event_source();

}  // namespace quorin::platform
