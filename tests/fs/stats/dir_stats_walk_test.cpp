#include "fs/stats/dir_stats_walk.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;
namespace stdfs = std::filesystem;

WalkTotals walk(const stdfs::path& folder, std::vector<WalkTotals>* reports = nullptr, std::uint8_t mode = 0) {
  const WalkVisibility visibility{.mode = mode, .rules = store::current_hide_rule_set()};
  return walk_dir_stats(folder.string(), visibility, base::CancelToken{}, [&](const WalkTotals& totals) {
    if (reports != nullptr) reports->push_back(totals);
  });
}

// A chain of `levels` folders below the root, one one-byte file in the root
// and in each of them.
stdfs::path deep_tree(const TempDir& dir, int levels) {
  stdfs::path at = dir.path() / "root";
  stdfs::create_directory(at);
  const stdfs::path root = at;
  for (int i = 0; i <= levels; ++i) {
    std::FILE* f = std::fopen((at / "f").c_str(), "w");
    std::fputc('x', f);
    std::fclose(f);
    if (i == levels) break;
    at /= "d";
    stdfs::create_directory(at);
  }
  return root;
}

TEST(DirStatsWalk, StopsEnteringFoldersFiveHundredTwelveLevelsDown) {
  TempDir dir;
  const WalkTotals totals = walk(deep_tree(dir, 600));
  // Levels 1..512 are counted; only 0..511 are entered, so their files.
  EXPECT_EQ(totals.folders, 512U);
  EXPECT_EQ(totals.files, 512U);
  EXPECT_EQ(totals.size, 512U);
  EXPECT_TRUE(totals.complete);
}

TEST(DirStatsWalk, CountsFilesAndFoldersButNoLinksNorHiddenNames) {
  TempDir dir;
  dir.write("big/a", std::string(1000, 'a'));
  dir.write("big/b", std::string(2000, 'b'));
  dir.write("root/sub/file", "12345");
  dir.write("root/.hidden", "123");
  stdfs::create_directory_symlink(dir.path() / "big", dir.path() / "root" / "link");
  stdfs::create_symlink(dir.path() / "big" / "a", dir.path() / "root" / "file-link");
  ASSERT_EQ(::mkfifo((dir.path() / "root" / "pipe").c_str(), 0600), 0);

  const WalkTotals hidden_off = walk(dir.path() / "root");
  EXPECT_EQ(hidden_off.folders, 1U);
  EXPECT_EQ(hidden_off.files, 1U);
  EXPECT_EQ(hidden_off.size, 5U);
  EXPECT_TRUE(hidden_off.complete);

  const WalkTotals hidden_shown = walk(dir.path() / "root", nullptr, 2);
  EXPECT_EQ(hidden_shown.files, 2U);
  EXPECT_EQ(hidden_shown.size, 8U);
}

TEST(DirStatsWalk, ReportsProgressEveryHundredItems) {
  TempDir dir;
  for (int i = 0; i < 150; ++i) dir.write("root/f" + std::to_string(i), "");
  std::vector<WalkTotals> reports;
  const WalkTotals totals = walk(dir.path() / "root", &reports);
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports[0].files, 100U);
  EXPECT_EQ(totals.files, 150U);
}

TEST(DirStatsWalk, UnreadableOrVanishedFoldersCountAsEmpty) {
  TempDir dir;
  const WalkTotals gone = walk(dir.path() / "missing");
  EXPECT_EQ(gone.folders + gone.files, 0U);
  EXPECT_TRUE(gone.complete);
}

TEST(DirStatsWalk, ACancelledWalkStopsAndReportsNothing) {
  TempDir dir;
  for (int i = 0; i < 150; ++i) dir.write("root/f" + std::to_string(i), "");
  base::CancelToken cancel;
  cancel.cancel();
  int reports = 0;
  const WalkVisibility visibility{.mode = 0, .rules = store::current_hide_rule_set()};
  const WalkTotals totals =
      walk_dir_stats((dir.path() / "root").string(), visibility, cancel, [&](const WalkTotals&) { ++reports; });
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(totals.files, 0U);
}

// In a child with its descriptor table nearly full (`spare` free slots):
// exit 0 when the walk gave the expected totals and completeness.
int walk_with_spare_descriptors(const stdfs::path& root, int spare, bool expect_complete) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit limit{.rlim_cur = 64, .rlim_max = 64};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(10);
    // One walk with descriptors to spare first: run-time checkers that probe
    // memory through a pipe on first sight of a type must not be the ones to
    // hit the full table.
    walk(root);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(fd);
    for (int i = 0; i < spare && !held.empty(); ++i) {
      ::close(held.back());
      held.pop_back();
    }
    const WalkTotals totals = walk(root);
    if (totals.complete != expect_complete) ::_exit(11);
    if (expect_complete && totals.folders != 512U) ::_exit(12);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DirStatsWalk, HoldsOneFolderOpenAtATime) {
  TempDir dir;
  const stdfs::path root = deep_tree(dir, 600);
  // Two free descriptors are enough for a 512-level walk: the folder being
  // read and nothing piled up above it.
  EXPECT_EQ(walk_with_spare_descriptors(root, 2, true), 0);
}

TEST(DirStatsWalk, TooManyOpenFilesMakesTheResultIncomplete) {
  TempDir dir;
  EXPECT_EQ(walk_with_spare_descriptors(deep_tree(dir, 3), 0, false), 0);
}

}  // namespace
}  // namespace quorin::fs
