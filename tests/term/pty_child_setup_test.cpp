/*
 * Checks how a launch on a pseudo-terminal fails, first in the setup step inside a forked child,
 * then through PtyChild::start, whose error must be the system's text for a missing shell as well
 * as a missing folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/pty_process.h"
#include "term/pty_child.h"

namespace quorin::term {
namespace {

TEST(PtyChildSetup, FailsWithTheIoctlErrorWhenInputIsNoTerminal) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Descriptor 0 is replaced in the child, so the test runner keeps its own input.
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, 0);
    ::_exit(platform::pty_child_setup());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), ENOTTY);
}

TEST(PtyChildSetup, ALaunchThatCannotRunGivesTheSystemsText) {
  const auto missing = PtyChild::start(ShellCommand{"/no/such/shell", {}, "/"}, 80, 24, nullptr);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "No such file or directory");
  const auto bad_folder = PtyChild::start(ShellCommand{"/bin/sh", {}, "/no/such/folder"}, 80, 24, nullptr);
  ASSERT_FALSE(bad_folder);
  EXPECT_EQ(bad_folder.error(), "No such file or directory");
}

}  // namespace
}  // namespace quorin::term
