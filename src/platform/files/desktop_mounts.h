#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorin::platform {

// One mount as the desktop's volume monitor shows it. Phones and cameras
// are mounted by the desktop's virtual file system, not by the kernel, so
// they never appear in the kernel's mount table.
struct DesktopMount {
  std::string name;            // the name the desktop shows ("Pixel 7")
  std::string root_uri;        // where it is mounted ("mtp://Google_Pixel_7_1A2B/")
  std::string activation_uri;  // what its volume was mounted from; empty when it has no volume or none
  std::string local_path;      // the same files as a local folder; empty when there is none
  bool operator==(const DesktopMount&) const = default;
};

// Watches the desktop's volume monitor. A thread of its own
// ("desktop-mounts") runs the monitor's main context and calls `changed`
// with every mount the desktop shows, once at the start and again after
// each mount, unmount or change, on that thread. Destroying the watch stops
// the thread and waits for it.
class DesktopMountWatch {
 public:
  virtual ~DesktopMountWatch() = default;
};

// Errors: the reason the thread could not start.
std::expected<std::unique_ptr<DesktopMountWatch>, std::string> watch_desktop_mounts(
    std::function<void(std::vector<DesktopMount>)> changed);

}  // namespace quorin::platform
