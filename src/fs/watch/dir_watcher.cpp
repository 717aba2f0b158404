#include "fs/watch/dir_watcher.h"

#include <algorithm>

#include "base/named_thread.h"

namespace quorin::fs {

namespace {

std::string_view next_component(std::string_view& rest) {
  while (rest.starts_with('/')) rest.remove_prefix(1);
  const std::size_t end = std::min(rest.find('/'), rest.size());
  const std::string_view part = rest.substr(0, end);
  rest.remove_prefix(end);
  return part;
}

// Starts a worker on a fresh request channel; none when it could not start.
template <typename Request, typename Body>
base::ChannelPtr<Request> start_worker(std::string name, Body body) {
  auto requests = base::make_channel<Request>();
  if (!base::spawn_detached(std::move(name), [requests, body = std::move(body)] { body(requests); })) return nullptr;
  return requests;
}

template <typename Request, typename Start>
void send_to_worker(base::ChannelPtr<Request>& requests, Request request, const Start& start) {
  if (!requests) requests = start();
  if (!requests) return;  // the next request tries again
  // A worker that is gone takes nothing; the next request starts a new one.
  if (!requests->send(std::move(request))) requests.reset();
}

}  // namespace

DirWatcher::~DirWatcher() {
  stop_event_stream(*this);
  // The workers end when their request channels close.
  if (poll_requests) poll_requests->close();
  if (thumb_requests) thumb_requests->close();
}

bool path_components_less(std::string_view a, std::string_view b) {
  for (;;) {
    const std::string_view pa = next_component(a);
    const std::string_view pb = next_component(b);
    if (pa.empty() || pb.empty()) return pa.empty() && !pb.empty();
    if (pa != pb) return pa < pb;
  }
}

std::vector<std::string> watch_roots(const WatchRecords& records) {
  std::vector<std::string> roots;
  for (const WatchRecord& record : records) {
    if (std::find(roots.begin(), roots.end(), record.path) == roots.end()) roots.push_back(record.path);
  }
  std::stable_sort(roots.begin(), roots.end(), path_components_less);
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

bool is_covered(const DirWatcher& watcher, std::string_view path) { return watcher.covered_roots.contains(path); }

void update_event_stream(DirWatcher& watcher, const std::vector<std::string>& roots, const WakeHook& wake) {
  if (watcher.state == StreamState::never_started) {
    if (roots.empty() || !watcher.source) return;
    watcher.notices = base::make_channel<std::string>();
    watcher.roots.clear();
    watcher.state = StreamState::stopped;
  }
  if (roots == watcher.roots) return;
  stop_event_stream(watcher);
  watcher.roots = roots;
  watcher.covered_roots.clear();
  if (roots.empty()) return;
  auto context = std::make_unique<EventStreamContext>(watcher.notices, roots, wake);
  EventStreamContext* events = context.get();
  auto stream = watcher.source->start(roots, [events](std::span<const platform::FsEvent> batch) {
    events->on_events(batch);
  });
  // Without a stream every folder is polled; no retry until the roots change.
  if (!stream) return;
  watcher.context = std::move(context);
  watcher.stream = std::move(*stream);
  watcher.state = StreamState::running;
  for (const std::string& root : watcher.stream->covered_roots()) watcher.covered_roots.insert(root);
}

void stop_event_stream(DirWatcher& watcher) {
  if (watcher.state != StreamState::running) return;
  watcher.stream.reset();  // joins the reader, so the context is no longer used
  watcher.context.reset();
  watcher.state = StreamState::stopped;
}

void send_watch_request(DirWatcher& watcher, WatchRecords records, const WakeHook& wake) {
  if (records.empty()) return;
  send_to_worker(watcher.poll_requests, std::move(records), [&] {
    return start_worker<WatchRecords>("dir-watch", [reports = watcher.reports, wake](const WatchRequestChannel& in) {
      dir_watch_main(in, reports, wake, base::system_clock(),
                     [](const std::string& folder) { return hidden_rules_for(folder); });
    });
  });
}

void send_thumb_request(DirWatcher& watcher, ThumbRequest request, const WakeHook& wake) {
  if (request.items.empty()) return;
  send_to_worker(watcher.thumb_requests, std::move(request), [&] {
    return start_worker<ThumbRequest>("folder-thumb-scan", [results = watcher.images, wake](const ThumbRequestChannel& in) {
      thumb_scan_main(in, results, wake, base::system_clock());
    });
  });
}

}  // namespace quorin::fs
