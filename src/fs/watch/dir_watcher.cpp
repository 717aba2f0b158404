/*
 * Keeps a window's event stream and its two worker threads in step with the folders it shows.
 * update_event_stream runs the stream over a list of roots and notes which of them it covers. The
 * two send functions share one template that starts a thread on demand and feeds it through a
 * channel; results come back on the watcher's own channels, and the wake hook goes along to the
 * threads.
 */
#include "fs/watch/dir_watcher.h"

#include <algorithm>

#include "base/named_thread.h"

namespace quorin::fs {

namespace {

// Cuts the next component off the front of rest. A run of slashes counts as one, and an empty
// result means the path is used up.
std::string_view next_component(std::string_view& rest) {
  while (rest.starts_with('/')) rest.remove_prefix(1);
  const std::size_t end = std::min(rest.find('/'), rest.size());
  const std::string_view part = rest.substr(0, end);
  rest.remove_prefix(end);
  return part;
}

// Sends to the worker, starting it first when it is not running; when it
// cannot start the request is dropped and the next one tries again. A
// worker that is gone takes nothing; the next request starts a new one.
template <typename Request, typename Body>
void send_to_worker(Worker<Request>& worker, Request request, const std::string& name, const Body& body) {
  if (!worker.requests) {
    // The channel is also empty after a failed send, while the old thread may still be joinable.
    // It has to be joined here, since assigning to a joinable std::thread terminates the program.
    worker.stop();
    auto requests = base::make_channel<Request>();
    auto thread = base::spawn_named(name, [requests, body] { body(requests); });
    if (!thread) return;
    worker.requests = std::move(requests);
    worker.thread = std::move(*thread);
  }
  if (!worker.requests->send(std::move(request))) worker.requests.reset();
}

}  // namespace

DirWatcher::~DirWatcher() {
  stop_event_stream(*this);
  poller.stop();
  image_scanner.stop();
}

// A parent sorts right before what lies below it. "/a/b" comes before "/a-b" because "a" is less
// than "a-b", though plain byte order would put '-' ahead of '/'.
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
    // Compares exact strings: "/a" and "/a/" both stay, and as they rank equal the stable sort
    // leaves them in record order.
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
  // Order counts in this comparison, so pass the list as watch_roots gives it; a mere reshuffle
  // would restart the stream.
  if (roots == watcher.roots) return;
  stop_event_stream(watcher);
  // Stored before the start is tried, so a failed start also counts as done for these roots.
  watcher.roots = roots;
  watcher.covered_roots.clear();
  if (roots.empty()) return;
  auto context = std::make_unique<EventStreamContext>(watcher.notices, roots, wake);
  // The callback holds a bare pointer. Moving the unique_ptr into the watcher leaves the object
  // where it is, but the stream must be gone before the context is freed.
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
  // A running worker keeps the wake hook it was started with; the one given here takes effect only
  // when this call starts the thread.
  send_to_worker(watcher.poller, std::move(records), "dir-watch",
                 [reports = watcher.reports, wake](const WatchRequestChannel& in) {
                   const base::SystemClock clock;
                   dir_watch_main(in, reports, wake, clock,
                                  [](const std::string& folder) { return hidden_rules_for(folder); });
                 });
}

void send_thumb_request(DirWatcher& watcher, ThumbRequest request, const WakeHook& wake) {
  if (request.items.empty()) return;
  send_to_worker(watcher.image_scanner, std::move(request), "folder-thumb-scan",
                 [results = watcher.images, wake](const ThumbRequestChannel& in) {
                   // Lives on the worker's stack for as long as the loop runs, because the scanner
                   // keeps a reference to it.
                   const base::SystemClock clock;
                   thumb_scan_main(in, results, wake, clock);
                 });
}

}  // namespace quorin::fs
