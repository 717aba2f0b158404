#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace quorin::store {

// The lock file in the data folder that tells instances sharing the folder
// apart. The first instance holds it for its whole life; the lock goes with
// the process (flock), so a crashed instance never leaves it taken.
inline constexpr std::string_view kInstanceLockName = "instance.lock";

class InstanceLock {
 public:
  explicit InstanceLock(int fd) : fd_(fd) {}
  InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  int fd_;
};

// Takes the instance lock in `folder`. None when another live instance holds
// it. When the lock file cannot be made at all (a read-only folder) the
// answer is a lock that holds nothing: this instance then acts as the only
// one, as it would without locking. A folder, a link or anything but a
// regular file in the lock's place is refused (with a line in the exit log)
// and answered as a lock held elsewhere.
std::optional<InstanceLock> try_instance_lock(const std::filesystem::path& folder);

}  // namespace quorin::store
