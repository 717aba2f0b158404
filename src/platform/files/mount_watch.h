#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>

namespace quorin::platform {

// Tells when a file system is mounted or unmounted. A thread of its own
// ("mount-watch") sleeps on the kernel's mount table and calls `changed`
// after each change, on that thread. Destroying the watch stops the thread
// and waits for it.
class MountWatch {
 public:
  virtual ~MountWatch() = default;
};

// Watches this process's mount table (/proc/self/mountinfo). Errors: the
// system's reason text.
std::expected<std::unique_ptr<MountWatch>, std::string> watch_mounts(std::function<void()> changed);

}  // namespace quorin::platform
