#include "platform/files/mount_watch.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

constexpr int kNoPrivilege = 77;

// Bounded wait for another thread's report.
bool within(std::chrono::milliseconds limit, const std::atomic<int>& count, int above) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (count.load() <= above) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// In a mount namespace of its own (so that nothing leaks into the
// machine's), a child watches the table: quiet while nothing changes, one
// report for a mount and one for the unmount. Exit codes name the step
// that failed.
int watch_in_private_namespace(const char* folder) {
  if (::unshare(CLONE_NEWNS) != 0) return kNoPrivilege;
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoPrivilege;
  std::atomic<int> changes{0};
  auto watch = watch_mounts([&changes] { changes.fetch_add(1); });
  if (!watch) return 10;
  if (within(std::chrono::milliseconds(200), changes, 0)) return 11;
  if (::mount("none", folder, "tmpfs", 0, nullptr) != 0) return kNoPrivilege;
  if (!within(std::chrono::seconds(5), changes, 0)) return 12;
  const int mounted = changes.load();
  if (::umount(folder) != 0) return 13;
  if (!within(std::chrono::seconds(5), changes, mounted)) return 14;
  watch->reset();
  return 0;
}

TEST(MountWatch, ReportsAMountAndAnUnmount) {
  quorin::testing::TempDir dir;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) ::_exit(watch_in_private_namespace(dir.path().c_str()));
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoPrivilege) GTEST_SKIP() << "no mount namespace of our own without privilege";
  // 11: a report with nothing changed; 12: none for the mount; 14: none
  // for the unmount.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace quorin::platform
