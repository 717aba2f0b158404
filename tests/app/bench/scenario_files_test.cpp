// The benchmark scenarios' files in the user's private temporary folder.
#include "app/bench/scenario_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/process/private_temp_dir.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::read_file;

// The job number picks the level: 194 = 2 × 97 is a warning and 397 an error, while 0 and 38,509,
// multiples of both, show that the error wins.
TEST(TextPreviewLog, EveryLineCarriesItsLevelAndZeroPaddedJob) {
  struct Case {
    std::uint32_t k;
    std::string_view level;
  };
  const Case cases[] = {{0, "[error]"},   {1, "[info]"},    {97, "[warn]"},
                        {194, "[warn]"},  {397, "[error]"}, {38509, "[error]"}};  // 38,509 = 97 × 397
  for (const Case& c : cases) {
    EXPECT_EQ(text_preview_line(c.k),
              fmt::format("2026-07-19 12:00:00.000 {} worker=3 job={:06} state=ok latency_ms=12 "
                          "payload=abcdefghijklmnopqrstuvwxyz0123456789\n",
                          c.level, c.k))
        << c.k;
  }
  // Five digits still get a leading zero; the space in the search text proves that the field ends
  // there.
  EXPECT_NE(text_preview_line(59999).find("job=059999 "), std::string::npos);
}

// Each test gets its own temporary root, handed to the code in place of the system's. own_dir()
// only works out the expected name, so a test can plant something there first; private_dir() has
// the platform code make or accept the folder.
class ScenarioFolder : public ::testing::Test {
 protected:
  std::string own_dir() const { return (tmp.path() / fmt::format("quorin-{}", ::geteuid())).string(); }
  std::string private_dir() {
    auto dir = platform::private_temp_dir(tmp.path().string());
    EXPECT_TRUE(dir) << dir.error();
    // A refusal is recorded above and yields an empty string, so the calling test runs on and has
    // already failed.
    return dir.value_or("");
  }
  quorin::testing::TempDir tmp;
};

TEST_F(ScenarioFolder, APrivateFolderIsMadeClosedAndTakenAgainAsItStands) {
  const std::string dir = private_dir();
  EXPECT_EQ(dir, own_dir());
  struct stat st{};
  // lstat does not follow links, so the directory check below also proves that the path is no
  // link.
  ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type bits and leaves the permissions: access for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(private_dir(), dir);
}

// Plants one unsuitable thing after another at the expected name. Each must be removed before the
// next is planted, or the following step would fail or test the wrong thing.
TEST_F(ScenarioFolder, AnythingButOurOwnClosedFolderIsRefused) {
  const stdfs::path target = tmp.mkdir("elsewhere");
  const std::string own = own_dir();

  stdfs::create_directory_symlink(target, own);
  EXPECT_FALSE(platform::private_temp_dir(tmp.path().string()));  // a link, even to a folder of ours
  // Refusing is not enough: nothing may have been written through the link either.
  EXPECT_TRUE(stdfs::is_empty(target));
  stdfs::remove(own);

  tmp.write(fmt::format("quorin-{}", ::geteuid()), "not a folder");
  EXPECT_FALSE(platform::private_temp_dir(tmp.path().string()));
  stdfs::remove(own);

  ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
  // mkdir's mode is cut down by the umask, so the open permissions are set with chmod.
  ASSERT_EQ(::chmod(own.c_str(), 0777), 0);  // open to everyone: anyone could have planted files
  EXPECT_FALSE(platform::private_temp_dir(tmp.path().string()));
}

TEST_F(ScenarioFolder, AFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  const std::string own = own_dir();
  ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
  // The mode stays 0700, so the owner is the only thing wrong with the folder, and the error text
  // must say so.
  ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
  const auto taken = platform::private_temp_dir(tmp.path().string());
  ASSERT_FALSE(taken);
  EXPECT_NE(taken.error().find("another user"), std::string::npos) << taken.error();
}

TEST_F(ScenarioFolder, TheLogIsWrittenOnceAndAWrongOneReplacedWithoutFollowingLinks) {
  const std::string dir = private_dir();
  const auto log = ensure_text_preview_file(dir);
  ASSERT_TRUE(log);
  EXPECT_EQ(*log, dir + "/quorin-bench/text-preview.log");
  const std::string content = text_preview_content();
  // The length is what decides later whether a log is kept, so it must match the generated content
  // exactly.
  EXPECT_EQ(stdfs::file_size(*log), content.size());
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), kTextPreviewLines);

  // One of the right length is kept as it is.
  std::string same = content;
  // A changed first byte keeps the length but marks the file: if the X is still there after the
  // next call, the log was not rewritten.
  same[0] = 'X';
  stdfs::remove(*log);
  // TempDir takes paths relative to its root, hence the conversion of the absolute log path.
  tmp.write(stdfs::relative(*log, tmp.path()).string(), same);
  EXPECT_EQ(ensure_text_preview_file(dir), log);
  EXPECT_EQ(read_file(*log)[0], 'X');

  // A link in its place is replaced, and what it pointed at is untouched.
  const stdfs::path victim = tmp.write("victim.txt", "keep");
  stdfs::remove(*log);
  stdfs::create_symlink(victim, *log);
  EXPECT_EQ(ensure_text_preview_file(dir), log);
  EXPECT_FALSE(stdfs::is_symlink(*log));
  // The full content is back, as a regular file, so the link itself was removed and not written
  // through.
  EXPECT_EQ(read_file(*log), content);
  EXPECT_EQ(read_file(victim), "keep");
}

TEST_F(ScenarioFolder, TheFlatFolderIsFilledCompletedAndReused) {
  const std::string dir = private_dir();
  // Numbering starts at zero, so 25 files run from item_000000 to item_000024, and the count is
  // part of the folder's name.
  constexpr std::uint32_t kCount = 25;
  const auto folder = ensure_big_dir(dir, kCount);
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, dir + "/quorin-flatdir-25");
  EXPECT_EQ(read_file(*folder + "/item_000000.txt"), "x");
  EXPECT_EQ(read_file(*folder + "/item_000024.txt"), "x");

  // A complete folder is taken as it stands.
  tmp.write(stdfs::relative(*folder + "/item_000003.txt", tmp.path()).string(), "changed");
  EXPECT_EQ(ensure_big_dir(dir, kCount), folder);
  EXPECT_EQ(read_file(*folder + "/item_000003.txt"), "changed");

  // A partial one gets its missing files; the ones there stay.
  stdfs::remove(*folder + "/item_000010.txt");
  stdfs::remove(*folder + "/item_000020.txt");
  EXPECT_EQ(ensure_big_dir(dir, kCount), folder);
  EXPECT_EQ(read_file(*folder + "/item_000010.txt"), "x");
  EXPECT_EQ(read_file(*folder + "/item_000003.txt"), "changed");

  // A link where a file belongs stops the attempt rather than being taken.
  const stdfs::path victim = tmp.write("victim.txt", "keep");
  stdfs::remove(*folder + "/item_000007.txt");
  stdfs::create_symlink(victim, *folder + "/item_000007.txt");
  // With its link in place of a file the folder cannot count as complete, and the whole call
  // fails.
  EXPECT_FALSE(ensure_big_dir(dir, kCount));
  EXPECT_EQ(read_file(victim), "keep");
}

}  // namespace
}  // namespace quorin::app
