#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fs/watch/dir_poller.h"
#include "fs/watch/event_roots.h"
#include "fs/watch/folder_images.h"
#include "fs/watch/watch_record.h"
#include "platform/files/fs_events.h"

namespace quorin::fs {

enum class StreamState { never_started, stopped, running };

// A worker thread and the channel that feeds it. Stopping closes the
// channel and waits for the pass in progress, so the worker never runs on
// past the state it reads.
template <typename Request>
struct Worker {
  base::ChannelPtr<Request> requests;
  std::thread thread;

  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() { stop(); }
  void stop() {
    if (requests) requests->close();
    if (thread.joinable()) thread.join();
    requests.reset();
  }
};

// A window's watching: the event stream over its shown folders, the
// channels to and from its poller and image scanner, and their threads'
// request ends (absent until first used). Used on the UI thread only.
struct DirWatcher {
  explicit DirWatcher(std::shared_ptr<platform::FsEventSource> events = platform::system_fs_event_source())
      : source(std::move(events)) {}
  DirWatcher(const DirWatcher&) = delete;
  DirWatcher& operator=(const DirWatcher&) = delete;
  ~DirWatcher();

  std::shared_ptr<platform::FsEventSource> source;
  StreamState state = StreamState::never_started;
  std::unique_ptr<EventStreamContext> context;
  std::unique_ptr<platform::FsEventStream> stream;
  std::vector<std::string> roots;  // what the stream was last (re)started for
  RootNoticeChannel notices;       // made with the first stream
  std::set<std::string, std::less<>> covered_roots;

  Worker<WatchRecords> poller;       // "dir-watch"
  Worker<ThumbRequest> image_scanner;  // "folder-thumb-scan"
  WatchReportChannel reports = base::make_channel<WatchReport>();
  FolderImagesChannel images = base::make_channel<FolderImages>();
};

// Path order: component by component, each by its bytes.
bool path_components_less(std::string_view a, std::string_view b);

// The distinct folders of the records, in path order.
std::vector<std::string> watch_roots(const WatchRecords& records);

// Whether the running stream watches the folder.
bool is_covered(const DirWatcher& watcher, std::string_view path);

// Restarts the event stream when the roots differ from the last ones; a
// root that cannot be watched stays uncovered. Without any roots the stream
// is never set up.
void update_event_stream(DirWatcher& watcher, const std::vector<std::string>& roots, const WakeHook& wake);

// Stops the running stream; a callback in progress has finished on return.
void stop_event_stream(DirWatcher& watcher);

// Hands records to the "dir-watch" thread, starting it with the first
// non-empty list (and again after it ended).
void send_watch_request(DirWatcher& watcher, WatchRecords records, const WakeHook& wake);

// Hands previewed folders to the "folder-thumb-scan" thread, likewise.
void send_thumb_request(DirWatcher& watcher, ThumbRequest request, const WakeHook& wake);

}  // namespace quorin::fs
