/*
 * Checks how the exit log file is opened and how its lines are laid out. Opening writes a header,
 * after a byte order mark if the file is new, and first moves an oversized log to `exit.log.1`.
 * The tests seed a temporary folder, open the log, let the handle go and read the files back. The
 * last two tests check the text of a line and of a timestamp without a file.
 */
#include "base/exit_log.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::base {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;

TEST(ExitLog, NewFileStartsWithByteOrderMarkAndOneHeader) {
  TempDir dir;
  {
    // The inner scope ends the handle's life before the file is read back.
    auto f = open_exit_log_file(dir.path());
    ASSERT_TRUE(f);
  }
  const std::string text = read_file(dir.path() / "exit.log");
  ASSERT_GE(text.size(), 3u);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  // Anchored at both ends, the pattern allows one header and nothing else. It also spells out the
  // version, so a version change has to be made here as well.
  EXPECT_TRUE(std::regex_search(text, std::regex("^\xEF\xBB\xBF\n==== quorin 0\\.24\\.2 pid=[0-9]+ @ "
                                                 "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ====\n$")))
      << text;
}

struct RotationCase {
  std::size_t existing_bytes;
  bool rotated;
};

class ExitLogRotation : public ::testing::TestWithParam<RotationCase> {};

// The limit itself still counts as small: 50000 bytes are appended to, 50001 are moved.
TEST_P(ExitLogRotation, OnlyAFileLargerThan50000BytesIsMovedAside) {
  TempDir dir;
  const std::string old(GetParam().existing_bytes, 'x');
  dir.write("exit.log", old);
  { ASSERT_TRUE(open_exit_log_file(dir.path())); }
  const std::string now = read_file(dir.path() / "exit.log");
  if (GetParam().rotated) {
    EXPECT_EQ(read_file(dir.path() / "exit.log.1"), old);
    EXPECT_EQ(now.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(now.find('x'), std::string::npos);
  } else {
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "exit.log.1"));
    // The old bytes stay in front, so the new header is appended to them.
    EXPECT_EQ(now.substr(0, old.size()), old);
    EXPECT_EQ(now.substr(old.size(), 13), "\n==== quorin ");  // no second mark on a non-empty file
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExitLogRotation,
                         ::testing::Values(RotationCase{50000, false}, RotationCase{50001, true},
                                           RotationCase{1, false}));

TEST(ExitLog, RotationReplacesAnEarlierOldFile) {
  TempDir dir;
  dir.write("exit.log.1", "older");
  dir.write("exit.log", std::string(60000, 'y'));
  { ASSERT_TRUE(open_exit_log_file(dir.path())); }
  // Only the newest old log is kept; the "older" text is gone, not appended to.
  EXPECT_EQ(read_file(dir.path() / "exit.log.1"), std::string(60000, 'y'));
}

TEST(ExitLog, UnwritableFolderGivesNoFile) {
  EXPECT_FALSE(open_exit_log_file("/nonexistent-quorin-folder/sub"));
}

TEST(ExitLog, LineFormatHasTimestampAndRightAlignedMilliseconds) {
  const std::string line = format_log_line("hello");
  EXPECT_TRUE(std::regex_match(line, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} "
                                                "\\+ {0,6}[0-9]{1,7}ms  hello")))
      << line;
  // The milliseconds field is exactly seven wide while it has fewer digits.
  const auto plus = line.find('+');
  const auto ms = line.find("ms  ");
  // Counts the characters between the plus sign and "ms": 42 ms would be five spaces and two
  // digits.
  EXPECT_EQ(ms - plus - 1, 7u);
}

TEST(ExitLog, LocalTimestampPadsEveryField) {
  const auto at = std::chrono::system_clock::time_point{} + std::chrono::milliseconds(42);
  const std::string ts = local_timestamp(at);
  // The date takes 10 characters, a space 1, the time 8 and the milliseconds 4, which makes 23.
  // Only the length and the fraction are compared, since date and hour depend on the local time
  // zone.
  EXPECT_EQ(ts.size(), 23u);
  EXPECT_EQ(ts.substr(19), ".042");
}

}  // namespace
}  // namespace quorin::base
