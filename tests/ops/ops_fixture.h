#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <linux/capability.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ops/jobs/file_job_list.h"
#include "ops/transfer/transfer_target.h"
#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "store/activity/activity_retain.h"
#include "support/temp_dir.h"

namespace quorin::ops {

namespace sfs = std::filesystem;
using quorin::testing::read_file;

// File operations in a private temporary tree, with the process-wide job
// list, undo stack and activity log emptied around each test.
class OpsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static void reset() {
    reset_file_jobs_for_tests();
    reset_undo_stack_for_tests();
    store::reset_activity_log_for_tests();
    store::set_activity_retain(2);
  }

  sfs::path write(const std::string& relative, const std::string& content) const {
    return tree_.write(relative, content);
  }
  sfs::path mkdir(const std::string& relative) const { return tree_.mkdir(relative); }
  sfs::path at(const std::string& relative) const { return tree_.path() / relative; }
  const sfs::path& root() const { return tree_.path(); }

  FileJobRef job(FileJobKind kind = FileJobKind::Copy) { return begin_file_job(kind, "item", "dest", 1); }

  std::vector<std::byte> buffer_ = std::vector<std::byte>(64 * 1024);

 private:
  quorin::testing::TempDir tree_;
};

// Waits (bounded) until the condition holds; false when it never did.
inline bool eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

// Mounts a small tmpfs at `mount_point` in a mount namespace private to one
// thread and runs `body` there; false when that cannot be done here (no
// privilege), and the caller skips.
inline bool with_private_tmpfs(const sfs::path& mount_point, const std::string& size,
                               const std::function<void()>& body) {
  bool mounted = false;
  std::thread([&] {
    if (::unshare(CLONE_NEWNS) != 0) return;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    const std::string options = "size=" + size;
    if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, options.c_str()) != 0) return;
    mounted = true;
    body();
    ::umount2(mount_point.c_str(), MNT_DETACH);
  }).join();
  return mounted;
}

// Runs `body` on a thread whose file-permission privileges are dropped (its
// own effective capabilities only), so mode bits refuse access even to
// root; false when they could not be dropped, and the caller skips.
inline bool without_file_privileges(const std::function<void()>& body) {
  bool dropped = false;
  std::thread([&] {
    if (::geteuid() == 0) {
      __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
      __user_cap_data_struct data[2]{};
      if (::syscall(SYS_capget, &header, data) != 0) return;
      for (auto& d : data) d.effective = 0;
      if (::syscall(SYS_capset, &header, data) != 0) return;
    }
    dropped = true;
    body();
  }).join();
  return dropped;
}

}  // namespace quorin::ops
