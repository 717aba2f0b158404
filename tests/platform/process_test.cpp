/*
 * Checks starting child processes, waiting for them and polling them, using small standard
 * programs. Both ways of starting return a process id or an error, and the tests pass that id to
 * the wait, which yields the exit code and reaps the child. The effects are observed through files
 * in a temporary working folder or through exit codes.
 */
#include "platform/process/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using quorin::testing::TempDir;

TEST(StartProcess, RunsInTheWorkingFolderWithQuietStreams) {
  TempDir dir;
  // Relative names land in the working folder; nothing here is read by a shell.
  const ProcessLaunch launch{.program = "touch", .args = {"made here", "$(oops)"},
                             .working_folder = dir.path().string(), .quiet = true};
  const auto pid = start_process(launch);
  ASSERT_TRUE(pid) << pid.error();
  EXPECT_EQ(wait_for_process(*pid), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "made here"));
  // "$(oops)" exists as a literal file name, which shows that no shell expanded it.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "$(oops)"));
}

TEST(StartProcess, ReportsWhatCannotStart) {
  TempDir dir;
  EXPECT_FALSE(start_process({.program = "/no/such/program"}));
  EXPECT_FALSE(start_process({.program = "true", .working_folder = (dir.path() / "missing").string()}));
  // A program that starts and then fails is not a start error: its failure shows up as exit code 1
  // from the wait.
  const auto failing = start_process({.program = "false", .quiet = true});
  ASSERT_TRUE(failing);
  EXPECT_EQ(wait_for_process(*failing), 1);
}

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LaunchProcess, PassesEachArgumentAsItIsInTheWorkingFolder) {
  TempDir dir;
  // The child writes one argument per line into a file of its working folder.
  const std::vector<std::string> argv = {"sh", "-c", "printf '%s\\n' \"$@\" > args", "sh",
                                         "a name with blanks", "-x", "$HOME", ""};
  const auto pid = launch_process(argv, dir.path().string());
  ASSERT_TRUE(pid) << pid.error();
  EXPECT_EQ(wait_for_process(*pid), 0);
  // The second "sh" in argv becomes $0, so "$@" begins at "a name with blanks". The final empty
  // argument still prints its own newline, hence the blank line at the end.
  EXPECT_EQ(read_file(dir.path() / "args"), "a name with blanks\n-x\n$HOME\n\n");

  EXPECT_FALSE(launch_process({}, std::nullopt));
  EXPECT_FALSE(launch_process(std::vector<std::string>{"/no/such/program"}, std::nullopt));
}

TEST(LaunchProcess, TheChildGetsNoDescriptorBeyondItsStandardStreams) {
  TempDir dir;
  // Opened the way a library might: without close-on-exec.
  const int leaky = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  // Numbers 0 to 2 are the standard streams, which a child does keep, so the probe needs a higher
  // one.
  ASSERT_GE(leaky, 3);
  const std::string probe = "test -e /proc/self/fd/" + std::to_string(leaky);
  // The unary plus turns both lambdas into plain function pointers of one type, which the braced
  // list needs to hold them together.
  for (const auto& start : {
           +[](const std::string& script) { return launch_process(std::vector<std::string>{"sh", "-c", script}, {}); },
           +[](const std::string& script) { return start_process({.program = "sh", .args = {"-c", script}}); },
       }) {
    const auto pid = start(probe);
    ASSERT_TRUE(pid) << pid.error();
    // `test -e` exits with 1 when the path is absent, so 1 means the descriptor did not reach the
    // child.
    EXPECT_EQ(wait_for_process(*pid), 1);
  }
  ::close(leaky);
}

TEST(PollProcess, TellsRunningFromEndedWithoutBlocking) {
  TempDir dir;
  // The child blocks on a fifo until the test writes to it.
  const std::string fifo = (dir.path() / "gate").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto pid = launch_process(std::vector<std::string>{"sh", "-c", "read line < gate; exit 3"}, dir.path().string());
  ASSERT_TRUE(pid) << pid.error();
  const auto running = poll_process(*pid);
  ASSERT_TRUE(running) << running.error();
  // The outer result says that polling worked; the empty inner value says that there is no exit
  // code yet.
  EXPECT_EQ(*running, std::nullopt);
  // Opening the fifo for writing waits until the child has it open for reading. The newline
  // completes the child's `read`, after which it exits with 3.
  std::ofstream(fifo) << "go\n";
  EXPECT_EQ(wait_for_process(*pid), 3);
  EXPECT_FALSE(poll_process(*pid));  // reaped: no longer a child
}

}  // namespace
}  // namespace quorin::platform
