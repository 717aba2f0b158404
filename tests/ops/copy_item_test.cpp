#include "ops/transfer/copy_item.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <thread>

#include <gtest/gtest.h>

#include "fs/locations/path_utils.h"
#include "ops/transfer/count_transfer.h"
#include "ops/transfer/remove_path.h"
#include "ops/ops_fixture.h"
#include "support/file_times.h"

namespace quorin::ops {
namespace {

using CopyItem = OpsTest;

std::vector<std::string> names_in(const sfs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : sfs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

struct stat lstat_of(const sfs::path& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

TEST_F(CopyItem, CopiesATreeWithModesTimesAndLinks) {
  const sfs::path script = write("src/tree/bin/run.sh", "#!/bin/sh\n");
  ::chmod(script.c_str(), 0750);
  write("src/tree/empty.txt", "");
  write("src/tree/big.bin", std::string(300'000, 'q'));
  sfs::create_symlink("bin/run.sh", at("src/tree/link"));
  ASSERT_TRUE(quorin::testing::set_modified_time(at("src/tree/bin"), 1'000'000'000));
  mkdir("dst");

  const FileJobRef j = job();
  TransferContext context(*j, 0);
  CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
  TransferRecords placed;
  ASSERT_TRUE(copy_item(at("src/tree"), at("dst/tree"), false, false, env, placed));

  EXPECT_EQ(placed, (TransferRecords{{at("src/tree"), at("dst/tree"), std::nullopt, false, false}}));
  EXPECT_EQ(read_file(at("dst/tree/big.bin")), std::string(300'000, 'q'));
  EXPECT_EQ(read_file(at("dst/tree/empty.txt")), "");
  EXPECT_EQ(lstat_of(at("dst/tree/bin/run.sh")).st_mode & 0777, 0750u);
  EXPECT_EQ(sfs::read_symlink(at("dst/tree/link")), "bin/run.sh");
  EXPECT_EQ(lstat_of(at("dst/tree/bin")).st_mtim.tv_sec, 1'000'000'000);
  EXPECT_EQ(lstat_of(at("dst/tree/big.bin")).st_mtim.tv_sec, lstat_of(at("src/tree/big.bin")).st_mtim.tv_sec);
  EXPECT_EQ(j->done_bytes.load(), 300'000u + 10u);
  EXPECT_EQ(j->done_items.load(), 6u);  // tree, bin, run.sh, empty, big, link
  EXPECT_EQ(names_in(at("dst/tree")), (std::vector<std::string>{"big.bin", "bin", "empty.txt", "link"}));
}

TEST_F(CopyItem, WritesNeverFollowALinkAtTheDestination) {
  const sfs::path outside = write("outside/secret.txt", "untouched");
  write("src/d/secret.txt", "new");
  write("src/d/sub/inner.txt", "inner");
  mkdir("dst/d");
  sfs::create_symlink(outside, at("dst/d/secret.txt"));    // a link where a file will go
  sfs::create_symlink(at("outside"), at("dst/d/sub"));    // a link where a folder will merge

  const FileJobRef j = job();
  TransferContext context(*j, 1);
  CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
  TransferRecords placed;
  // A merge: the file replaces the link itself; the link-as-folder is a clash
  // of two kinds (no Trash here), so it is skipped rather than entered.
  ASSERT_TRUE(copy_item(at("src/d"), at("dst/d"), true, false, env, placed));
  EXPECT_EQ(read_file(outside), "untouched");
  EXPECT_FALSE(sfs::is_symlink(at("dst/d/secret.txt")));
  EXPECT_EQ(read_file(at("dst/d/secret.txt")), "new");
  EXPECT_TRUE(sfs::is_symlink(at("dst/d/sub")));
  EXPECT_FALSE(sfs::exists(at("outside/inner.txt")));
}

TEST_F(CopyItem, RemovePathRemovesLinksNotWhatTheyPointTo) {
  write("home/precious.txt", "keep");
  write("doomed/file.txt", "x");
  sfs::create_symlink(at("home"), at("doomed/link-to-home"));
  ASSERT_TRUE(remove_path(at("doomed")));
  EXPECT_FALSE(sfs::exists(at("doomed")));
  EXPECT_EQ(read_file(at("home/precious.txt")), "keep");
  EXPECT_FALSE(remove_path(at("doomed")));
}

TEST_F(CopyItem, ACancelledCopyLeavesNothingUnderTheTargetName) {
  // Large enough that the copy is still under way when the test pauses it.
  write("src/big.bin", std::string(96u << 20, 'z'));
  mkdir("dst");
  const FileJobRef j = job();
  JobTemporaries temporaries(std::nullopt);
  CopyEnv env{.temporaries = temporaries, .job = j.get(), .context = nullptr, .buffer = buffer_};
  TransferRecords placed;
  OpResult result;
  std::thread copier([&] { result = copy_item(at("src/big.bin"), at("dst/big.bin"), false, false, env, placed); });
  ASSERT_TRUE(eventually([&] { return j->done_bytes.load() > 0; }));
  j->toggle_pause();
  const bool paused_midway = j->done_bytes.load() < (96u << 20);
  if (paused_midway) {
    // The partial data sits under a temporary name only, or under no name
    // at all where it is written unnamed.
    EXPECT_FALSE(sfs::exists(at("dst/big.bin")));
    EXPECT_LE(names_in(at("dst")).size(), 1u);
  }
  j->cancel();
  copier.join();
  if (!paused_midway && result) GTEST_SKIP() << "the copy finished before it could be paused";
  ASSERT_FALSE(result);
  EXPECT_TRUE(is_cancel(result.error()));
  EXPECT_TRUE(names_in(at("dst")).empty());
  EXPECT_TRUE(placed.empty());
}

// A copy killed at any moment leaves under the folder's name either nothing
// or the whole folder, never a folder that looks complete but is not.
TEST_F(CopyItem, AFolderCopyKilledHalfWayLeavesNothingThatLooksWhole) {
  constexpr int kFiles = 5;
  for (int i = 0; i < kFiles; ++i) write("src/tree/f" + std::to_string(i), std::string(4'000'000, 'a' + i));
  for (const int delay_us : {0, 200, 1'000, 3'000, 8'000, 20'000, 60'000}) {
    const sfs::path target = at("dst" + std::to_string(delay_us) + "/tree");
    mkdir(target.parent_path().filename().string());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      JobTemporaries temporaries(std::nullopt);
      CopyEnv env{.temporaries = temporaries, .buffer = buffer_};
      TransferRecords placed;
      ::_exit(copy_item(at("src/tree"), target, false, false, env, placed) ? 0 : 1);
    }
    // Real time: the copy is killed this far into its run.
    ::usleep(static_cast<useconds_t>(delay_us));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!sfs::exists(target)) continue;
    ASSERT_EQ(names_in(target).size(), static_cast<std::size_t>(kFiles)) << delay_us;
    for (int i = 0; i < kFiles; ++i) {
      EXPECT_EQ(sfs::file_size(target / ("f" + std::to_string(i))), 4'000'000u) << delay_us;
    }
  }
}

TEST_F(CopyItem, MergeRecordsOnlyWhatItPlaced) {
  write("src/d/new.txt", "n");
  write("src/d/same.txt", "s2");
  write("src/d/deep/x.txt", "x");
  write("dst/d/same.txt", "s1");
  write("dst/d/old.txt", "o");
  mkdir("dst/d/deep");
  const FileJobRef j = job();
  TransferContext context(*j, 3);  // keep both
  CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
  TransferRecords placed;
  ASSERT_TRUE(copy_item(at("src/d"), at("dst/d"), true, false, env, placed));
  std::ranges::sort(placed, {}, &TransferRecord::destination);
  EXPECT_EQ(placed, (TransferRecords{
                        {at("src/d/deep"), at("dst/d/deep (2)"), std::nullopt, false, false},
                        {at("src/d/new.txt"), at("dst/d/new.txt"), std::nullopt, false, false},
                        {at("src/d/same.txt"), at("dst/d/same (2).txt"), std::nullopt, false, false},
                    }));
  EXPECT_EQ(read_file(at("dst/d/same.txt")), "s1");
}

// The copy walks what counting listed, but a folder changed since then must
// come out as it is now: new entries copied, removed ones not failing it.
TEST_F(CopyItem, AFolderChangedSinceCountingIsCopiedAsItIsNow) {
  write("src/tree/kept.txt", "kept");
  write("src/tree/gone.txt", "gone");
  write("src/tree/sub/inner.txt", "inner");
  // An old time, so the changes below surely give the folder a new one.
  ASSERT_TRUE(quorin::testing::set_modified_time(at("src/tree"), 1'000'000'000));
  mkdir("dst");
  const FileJobRef j = job();
  const sfs::path items[] = {at("src/tree")};
  const std::optional<TransferCount> count = count_transfer(items, at("dst"), *j);
  ASSERT_TRUE(count);
  ASSERT_EQ(count->listings.size(), 1u);
  EXPECT_EQ(count->items, 5u);

  sfs::remove(at("src/tree/gone.txt"));
  write("src/tree/new.txt", "new");
  write("src/tree/sub/later.txt", "later");

  TransferContext context(*j, 0);
  CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
  TransferRecords placed;
  ASSERT_TRUE(copy_item(at("src/tree"), at("dst/tree"), false, false, env, placed, &count->listings[0]));
  EXPECT_EQ(names_in(at("dst/tree")), (std::vector<std::string>{"kept.txt", "new.txt", "sub"}));
  EXPECT_EQ(names_in(at("dst/tree/sub")), (std::vector<std::string>{"inner.txt", "later.txt"}));
  EXPECT_EQ(read_file(at("dst/tree/new.txt")), "new");
}

TEST_F(CopyItem, AnEntryRemovedUnnoticedSinceCountingIsSkipped) {
  write("src/tree/kept.txt", "kept");
  write("src/tree/gone.txt", "gone");
  mkdir("dst");
  const FileJobRef j = job();
  const sfs::path items[] = {at("src/tree")};
  std::optional<TransferCount> count = count_transfer(items, at("dst"), *j);
  ASSERT_TRUE(count);
  sfs::remove(at("src/tree/gone.txt"));
  // As when the removal fell within the same clock tick as the listing: the
  // folder's times still match what counting saw.
  struct stat now = lstat_of(at("src/tree"));
  count->listings[0].modified = now.st_mtim;
  count->listings[0].changed = now.st_ctim;

  TransferContext context(*j, 0);
  CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
  TransferRecords placed;
  ASSERT_TRUE(copy_item(at("src/tree"), at("dst/tree"), false, false, env, placed, &count->listings[0]));
  EXPECT_EQ(names_in(at("dst/tree")), (std::vector<std::string>{"kept.txt"}));
}


// Entries of a folder are copied out of order (small files on several
// threads), yet the error is the one of the first entry to fail in the
// folder's order, as copying them one by one gives, and nothing is left.
TEST_F(CopyItem, TheFirstEntryToFailInFolderOrderGivesTheError) {
  for (int i = 0; i < 40; ++i) write("src/tree/f" + std::to_string(i) + ".txt", "f");
  ASSERT_EQ(::mkfifo(at("src/tree/pipe").c_str(), 0600), 0);  // not copied: ENOTSUP
  mkdir("dst");
  const FileJobRef j = job();
  const sfs::path items[] = {at("src/tree")};
  std::optional<TransferCount> count = count_transfer(items, at("dst"), *j);
  ASSERT_TRUE(count);
  // A file listed as a file that is a link by the time it is copied: ELOOP.
  sfs::remove(at("src/tree/f30.txt"));
  sfs::create_symlink("f0.txt", at("src/tree/f30.txt"));
  const struct stat now = lstat_of(at("src/tree"));
  count->listings[0].modified = now.st_mtim;
  count->listings[0].changed = now.st_ctim;
  std::vector<ListedEntry>& listed = count->listings[0].children;
  const auto position = [&](const char* name) {
    return std::ranges::find(listed, std::string(name), &ListedEntry::name) - listed.begin();
  };
  // The two failing entries: one near the start, the other near the end.
  struct Case {
    const char* first;
    const char* second;
    std::errc expected;
  };
  const Case cases[] = {
      {"pipe", "f30.txt", std::errc::not_supported},
      {"f30.txt", "pipe", std::errc::too_many_symbolic_link_levels},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    std::swap(listed[1], listed[position(c.first)]);
    std::swap(listed[listed.size() - 2], listed[position(c.second)]);
    TransferContext context(*j, 0);
    CopyEnv env{.temporaries = context.temporaries, .job = j.get(), .context = &context, .buffer = buffer_};
    TransferRecords placed;
    const OpResult done = copy_item(at("src/tree"), at("dst/tree"), false, false, env, placed, &count->listings[0]);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), c.expected);
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(sfs::is_empty(at("dst")));
  }
}

// Written unnamed and linked in, or under a temporary name and renamed: the
// same file, mode and time, nothing else left in the folder, and a name
// already taken is never replaced.
TEST_F(CopyItem, UnnamedAndNamedWritesGiveTheSameFile) {
  const sfs::path source = write("src/notes.txt", std::string(5000, 'n'));
  ::chmod(source.c_str(), 0640);
  ASSERT_TRUE(quorin::testing::set_modified_time(source, 1'200'000'000, 500));
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    const std::string folder = unnamed ? "dst-unnamed" : "dst-named";
    const sfs::path dst = write(folder + "/taken.txt", "keep").parent_path();
    const FileJobRef j = job();
    JobTemporaries temporaries(std::nullopt);
    CopyEnv env{.temporaries = temporaries, .job = j.get(), .context = nullptr, .buffer = buffer_,
                .unnamed_files = UnnamedFiles(unnamed)};
    TransferRecords placed;
    ASSERT_TRUE(copy_item(source, dst / "notes.txt", false, false, env, placed));
    const auto clash = copy_item(source, dst / "taken.txt", false, false, env, placed);
    ASSERT_FALSE(clash);
    EXPECT_EQ(clash.error(), std::errc::file_exists);

    EXPECT_EQ(read_file(dst / "notes.txt"), std::string(5000, 'n'));
    EXPECT_EQ(read_file(dst / "taken.txt"), "keep");
    const struct stat st = lstat_of(dst / "notes.txt");
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1'200'000'000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500);
    EXPECT_EQ(names_in(dst), (std::vector<std::string>{"notes.txt", "taken.txt"}));
  }
}

}  // namespace
}  // namespace quorin::ops
