/*
 * Sleeps on the kernel's mount table and calls a function when it changes. watch_mounts opens the
 * table and an eventfd, then starts one thread that polls both; the destructor writes to the
 * eventfd and joins the thread, so the function is not called once the watch is gone.
 */
#include "platform/files/mount_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>

#include "base/named_thread.h"
#include "base/unique_fd.h"

namespace quorin::platform {
namespace {

// The kernel marks an open mount table with POLLPRI (and POLLERR) once the
// mounts of its namespace changed since the last poll of that descriptor.
class PollingMountWatch final : public MountWatch {
 public:
  PollingMountWatch(base::UniqueFd table, base::UniqueFd stop, std::function<void()> changed)
      : table_(std::move(table)), stop_(std::move(stop)), changed_(std::move(changed)) {}

  // Must not run from inside changed_, which is called on the very thread joined here.
  ~PollingMountWatch() override {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    (void)!::write(stop_.get(), &one, sizeof one);
    thread_.join();
  }

  bool start() {
    auto thread = base::spawn_named("mount-watch", [this] { wait_loop(); });
    if (!thread) return false;
    thread_ = std::move(*thread);
    return true;
  }

 private:
  void wait_loop() {
    for (;;) {
      std::array<pollfd, 2> fds{pollfd{.fd = table_.get(), .events = POLLPRI, .revents = 0},
                                pollfd{.fd = stop_.get(), .events = POLLIN, .revents = 0}};
      const int ready = ::poll(fds.data(), fds.size(), -1);
      if (ready < 0 && errno != EINTR) return;
      if ((fds[1].revents & POLLIN) != 0) return;
      if ((fds[0].revents & POLLNVAL) != 0) return;
      // The poll itself takes note of the change, so the table need not be read here; several
      // mounts between two polls give one call.
      if ((fds[0].revents & (POLLPRI | POLLERR)) != 0) changed_();
    }
  }

  base::UniqueFd table_;
  base::UniqueFd stop_;
  std::function<void()> changed_;
  std::thread thread_;
};

}  // namespace

std::expected<std::unique_ptr<MountWatch>, std::string> watch_mounts(std::function<void()> changed) {
  // Opened before the thread starts, so a mount made in between is still reported by the first
  // poll.
  base::UniqueFd fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::unexpected(std::string(std::strerror(errno)));
  base::UniqueFd stop(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
  if (stop.get() < 0) return std::unexpected(std::string(std::strerror(errno)));
  auto watch = std::make_unique<PollingMountWatch>(std::move(fd), std::move(stop), std::move(changed));
  if (!watch->start()) return std::unexpected(std::string("cannot start the mount watch thread"));
  return watch;
}

}  // namespace quorin::platform
