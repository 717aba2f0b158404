#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "base/channel.h"
#include "fs/watch/dir_poller.h"
#include "platform/files/fs_events.h"

namespace quorin::fs {

using RootNoticeChannel = base::ChannelPtr<std::string>;

// What one running event stream needs to turn events into root notices.
class EventStreamContext {
 public:
  EventStreamContext(RootNoticeChannel notices, std::vector<std::string> roots, WakeHook wake)
      : notices_(std::move(notices)), roots_(std::move(roots)), wake_(std::move(wake)) {}

  // The roots that a batch of events names, each once, in root order; every
  // root when the kernel asked for a full look.
  std::vector<std::string> match(std::span<const platform::FsEvent> events);

  // Matches, sends one notice per named root and wakes the window once.
  void on_events(std::span<const platform::FsEvent> events);

 private:
  const std::vector<std::string>& canonical_roots();

  RootNoticeChannel notices_;
  std::vector<std::string> roots_;
  WakeHook wake_;
  std::once_flag canonical_once_;
  std::vector<std::string> canonical_;
};

// The resolved form of a path (links followed); the path itself when it
// cannot be resolved.
std::string canonical_or_self(const std::string& path);

}  // namespace quorin::fs
