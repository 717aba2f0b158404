/*
 * Copies file contents between two open descriptors with copy_file_data and checks the bytes, the
 * returned count and the disk space the target takes. The cases cover holes, a source whose size
 * differs from the status passed in, and a file system that refuses to clone. Targets are opened
 * with O_EXCL so that the copy starts from a new, empty file, and they are closed before the
 * result is read back by path. Two cases skip themselves where the file system cannot show the
 * behaviour.
 */
#include "ops/transfer/file_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ops/ops_fixture.h"
#include "base/unique_fd.h"

namespace quorin::ops {
namespace {

using FileCopy = OpsTest;

// Offset of the second piece of data. The first ends at byte 4, so almost 64 MiB before this
// offset is never written.
constexpr off_t kHole = 64 << 20;
// One MiB past the tail's offset, which leaves a hole after the last written byte.
constexpr off_t kSize = kHole + (1 << 20);

struct stat stat_of(const sfs::path& path) {
  // Zeroed first because the call's result is not checked: a path that cannot be read gives size 0
  // and 0 blocks, not leftover memory.
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

TEST_F(FileCopy, ASparseFileStaysSparseWithTheSameBytes) {
  // data, a 64 MiB hole, data, and a hole at the end.
  const sfs::path source = at("sparse.img");
  {
    base::UniqueFd fd(::open(source.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd.valid());
    ASSERT_EQ(::pwrite(fd.get(), "head", 4, 0), 4);
    ASSERT_EQ(::pwrite(fd.get(), "tail", 4, kHole), 4);
    // Extends the file without writing. A copy that handled just the data ranges would stop after
    // "tail" and come out almost 1 MiB short.
    ASSERT_EQ(::ftruncate(fd.get(), kSize), 0);
  }
  // st_blocks counts units of 512 bytes whatever the file system's block size. If the source
  // itself takes 64 MiB or more, its holes were filled and the copy could not prove anything.
  if (stat_of(source).st_blocks * 512 >= kHole) GTEST_SKIP() << "this file system does not keep holes";

  const FileJobRef j = job();
  base::UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  base::UniqueFd to(::open(at("copy.img").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  const auto copied = copy_file_data(from.get(), to.get(), buffer_, j.get());
  ASSERT_TRUE(copied);
  EXPECT_EQ(*copied, static_cast<std::uint64_t>(kSize));
  // Skipped holes count as progress too, so a sparse file still reaches its full size of 65 MiB.
  EXPECT_EQ(j->done_bytes.load(), static_cast<std::uint64_t>(kSize));
  to.reset();

  const struct stat written = stat_of(at("copy.img"));
  EXPECT_EQ(written.st_size, kSize);
  // The data is 8 bytes, but blocks are allocated whole. A limit of 4 MiB leaves room for that and
  // is still far below the 64 MiB of a filled hole.
  EXPECT_LT(written.st_blocks * 512, 4 << 20);
  EXPECT_EQ(read_file(at("copy.img")), read_file(source));
}

TEST_F(FileCopy, AFileWithoutHolesCopiesWhole) {
  // Longer than the fixture's 64 KiB buffer and not a multiple of it: 200,003 bytes are three full
  // buffers and 3,395 bytes. The different ending shows up a lost last part.
  const sfs::path source = write("plain.txt", std::string(200'000, 'p') + "end");
  base::UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  base::UniqueFd to(::open(at("copy.txt").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  // A null job is allowed; the copy then has no progress to report.
  const auto copied = copy_file_data(from.get(), to.get(), buffer_, nullptr);
  ASSERT_TRUE(copied);
  EXPECT_EQ(*copied, 200'003u);
  to.reset();
  EXPECT_EQ(read_file(at("copy.txt")), read_file(source));
}

// The status passed in may be older than the file: bytes added after it was
// taken are still copied.
TEST_F(FileCopy, AFileThatGrewAfterItsStatusWasTakenCopiesWhole) {
  const sfs::path source = write("growing.txt", std::string(5000, 'a'));
  base::UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat before {};
  ASSERT_EQ(::fstat(from.get(), &before), 0);
  {
    base::UniqueFd append(::open(source.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    // The status in `before` still says 5000 while the file now holds 5004 bytes.
    ASSERT_EQ(::write(append.get(), "more", 4), 4);
  }
  base::UniqueFd to(::open(at("copy.txt").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  CloneRefusals refusals;
  const auto copied = copy_file_data(from.get(), to.get(), KnownFiles{.source = before, .target_device = 0, .refusals = &refusals},
                                     buffer_, nullptr);
  ASSERT_TRUE(copied);
  EXPECT_EQ(*copied, 5004u);
  to.reset();
  EXPECT_EQ(read_file(at("copy.txt")), read_file(source));
}

// A large copy reserves the size the status gave; a file that shrank since
// then copies what it holds now and gives the rest of the room back.
TEST_F(FileCopy, AFileThatShrankAfterItsStatusWasTakenKeepsNoReservedRoom) {
  constexpr std::size_t kNow = 5u << 20;
  const sfs::path source = write("shrinking.bin", std::string(16u << 20, 's'));
  base::UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat before {};
  ASSERT_EQ(::fstat(from.get(), &before), 0);
  ASSERT_EQ(::truncate(source.c_str(), kNow), 0);
  base::UniqueFd to(::open(at("copy.bin").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  const auto copied = copy_file_data(from.get(), to.get(), KnownFiles{.source = before}, buffer_, nullptr);
  ASSERT_TRUE(copied);
  EXPECT_EQ(*copied, kNow);
  to.reset();
  const struct stat written = stat_of(at("copy.bin"));
  EXPECT_EQ(static_cast<std::size_t>(written.st_size), kNow);
  // The size alone would not reveal room kept past the end of the file, so the blocks are checked.
  // The limit is 6 MiB: 5 MiB of data and 1 MiB of slack, well under the 16 MiB the old status
  // promised.
  EXPECT_LT(static_cast<std::size_t>(written.st_blocks) * 512, kNow + (1u << 20));
  EXPECT_EQ(read_file(at("copy.bin")), std::string(kNow, 's'));
}

// Where the file system cannot clone, the pair of devices is remembered so
// the next file does not try again, and the bytes still arrive.
TEST_F(FileCopy, ACloneRefusedOnceIsRememberedForTheDevices) {
  const sfs::path source = write("one.txt", "one");
  base::UniqueFd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  base::UniqueFd to(::open(at("copy.txt").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  struct stat st {};
  ASSERT_EQ(::fstat(from.get(), &st), 0);
  // Tries the clone directly to learn what this file system does; a success leaves no refusal to
  // remember.
  if (::ioctl(to.get(), FICLONE, from.get()) == 0) GTEST_SKIP() << "this file system clones";
  ASSERT_EQ(::ftruncate(to.get(), 0), 0);

  CloneRefusals refusals;
  // Shows that the pair is unknown beforehand, so the refusal found after the copy was recorded by
  // the copy.
  ASSERT_FALSE(refusals.refused(st.st_dev, st.st_dev));
  // Source and target lie in the same temporary tree, so one device number serves for both.
  const auto copied = copy_file_data(from.get(), to.get(), KnownFiles{.source = st, .target_device = st.st_dev, .refusals = &refusals},
                                     buffer_, nullptr);
  ASSERT_TRUE(copied);
  EXPECT_TRUE(refusals.refused(st.st_dev, st.st_dev));
  to.reset();
  EXPECT_EQ(read_file(at("copy.txt")), "one");
}

}  // namespace
}  // namespace quorin::ops
