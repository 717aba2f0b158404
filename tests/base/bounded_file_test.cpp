/*
 * Checks bounded file reads against real entries in a temporary folder: what comes back whole,
 * what is refused and why, and which refusals reach the log. Each test builds its own folder and
 * calls `read_bounded_file` with a file kind, which sets the size cap. Where log output matters,
 * the facade is installed at Warn first and the stderr capture wraps just the read.
 */
#include "base/bounded_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/log.h"
#include "support/temp_dir.h"

namespace quorin::base {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;
using Why = ReadRefusal::Why;

TEST(BoundedFile, ReadsARegularFileWholeAndUpToItsKindsCap) {
  TempDir dir;
  EXPECT_EQ(read_bounded_file(dir.write("a.desktop", "[Desktop Entry]\n"), FileKind::DesktopEntry),
            "[Desktop Entry]\n");
  const std::uint64_t cap = file_cap(FileKind::TrashRecord);
  const stdfs::path at_cap = dir.write("at_cap", "");
  // Growing the empty file to exactly the cap shows that the limit is inclusive. A refusal would
  // turn up below as size 0 through `value_or`.
  stdfs::resize_file(at_cap, cap);
  EXPECT_EQ(read_bounded_file(at_cap, FileKind::TrashRecord).value_or("").size(), cap);
}

// Nothing here may wait: a pipe with no writer would hold the test for
// ever, a link to /dev/zero would fill the memory.
TEST(BoundedFile, RefusesWhatIsNoRegularFileOrTooLargeBeforeReadingAndSaysWhy) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
  stdfs::create_symlink("/dev/zero", dir.path() / "zero");
  dir.mkdir("folder.toml");
  const stdfs::path large = dir.write("large", "");
  // One byte past the cap is the smallest refused size: 64 KiB is 65536, hence the 65537 in the
  // expected reason.
  stdfs::resize_file(large, file_cap(FileKind::TrashRecord) + 1);
  stdfs::create_symlink(dir.write("target", "x"), dir.path() / "link");

  struct Case {
    const char* name;
    Links links;
    Why why;
    const char* reason;
  };
  const Case cases[] = {
      {"pipe", Links::Follow, Why::NotRegular, "a named pipe, not a regular file"},
      {"zero", Links::Follow, Why::NotRegular, "a character device, not a regular file"},
      {"folder.toml", Links::Follow, Why::NotRegular, "a folder, not a regular file"},
      {"large", Links::Follow, Why::TooLarge, "65537 bytes, larger than 64 KiB"},
      {"link", Links::Refuse, Why::CannotOpen, "a symbolic link, not followed here"},
  };
  install_log_facade(LogLevel::Warn);
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const auto got = read_bounded_file(dir.path() / c.name, FileKind::TrashRecord, c.links);
    const std::string logged = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().why, c.why) << c.name;
    EXPECT_EQ(got.error().reason, c.reason) << c.name;
    // Comparing all of stderr, not searching in it, means a second log line for the same refusal
    // fails too.
    EXPECT_EQ(logged, "[WARN] not reading the trash record " + (dir.path() / c.name).string() + ": " + c.reason + "\n");
  }
  // The same link reads through to its target when no link argument is given, so following is the
  // default and refusing must be asked for.
  EXPECT_EQ(read_bounded_file(dir.path() / "link", FileKind::TrashRecord), "x");
}

TEST(BoundedFile, AMissingFileIsNoRefusalWorthALogLine) {
  TempDir dir;
  install_log_facade(LogLevel::Warn);
  ::testing::internal::CaptureStderr();
  const auto got = read_bounded_file(dir.path() / "absent", FileKind::Store);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().why, Why::Missing);
}

}  // namespace
}  // namespace quorin::base
