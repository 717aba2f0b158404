/*
 * Copies a folder in a forked child, kills the child at a chosen stage, then sweeps as the next
 * start would and checks what is left. copy_and_kill watches the destination and the records
 * folder from outside to tell how far the copy has come. The test runs through the kill points
 * with a fresh destination for each but one shared records folder, which every sweep has to empty
 * before the next round. At least two rounds must have left a temporary, so the test cannot pass
 * just because the kills came too late.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_temporary_name.h"
#include "ops/temporaries/job_temporaries.h"
#include "ops/temporaries/sweep_job_temporaries.h"
#include "ops/transfer/copy_item.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

constexpr int kAlbumFiles = 5;
// 30 MiB a file makes an album of 150 MiB, which gives the parent time to catch the copy midway.
constexpr std::size_t kAlbumFileSize = 30u << 20;

std::string album_file_name(int i) { return "track" + std::to_string(i) + ".flac"; }

// The file's bytes: each one different, so a short or mixed-up copy shows.
std::string album_file_bytes(int i) {
  std::string bytes(kAlbumFileSize, '\0');
  // Marks the first byte of each 4096-byte block with a letter that depends on both file and
  // block: file 2, block 8 gets 'a' + 2 + 8 % 7 = 'd'. The bytes between stay zero.
  for (std::size_t k = 0; k < bytes.size(); k += 4096) bytes[k] = static_cast<char>('a' + i + k / 4096 % 7);
  return bytes;
}

std::vector<sfs::path> job_temporaries_in(const sfs::path& folder) {
  std::vector<sfs::path> found;
  for (const auto& entry : sfs::directory_iterator(folder)) {
    if (base::parse_job_temporary_name(entry.path().filename().string())) found.push_back(entry.path());
  }
  return found;
}

std::size_t entry_count(const sfs::path& folder) {
  // With an error code, a folder that cannot be opened gives an end iterator and so counts as 0.
  // The polling below needs this, as the records folder may not exist yet and a working folder may
  // be gone by the time it is counted.
  std::error_code error;
  return static_cast<std::size_t>(
      std::distance(sfs::directory_iterator(folder, error), sfs::directory_iterator()));
}

// Where the parent stops the copying child before killing it.
enum class KillPoint { RecordWritten, FolderBegun, TwoFilesIn, LastFileBegun, Never };

// Copies the folder in a child process, which is killed once the copy has
// come as far as `point` (it is stopped first, so what it left is seen
// before it dies). Whether a temporary was there at the kill.
bool copy_and_kill(const sfs::path& records, const sfs::path& source, const sfs::path& target, KillPoint point) {
  const pid_t child = ::fork();
  if (child == 0) {
    bool copied = false;
    {
      // _exit runs no destructors, so the inner scope is what ends this object, and with it the
      // record, when the copy runs to its end.
      JobTemporaries temporaries(records);
      std::vector<std::byte> buffer(1 << 20);
      CopyEnv env{.temporaries = temporaries, .job = nullptr, .context = nullptr, .buffer = buffer};
      TransferRecords placed;
      copied = copy_item(source, target, false, false, env, placed).has_value();
    }
    ::_exit(copied ? 0 : 1);
  }
  // Only the parent gets here. The child leaves through _exit, so it never goes on to run the rest
  // of the test program.
  EXPECT_GT(child, 0);
  const sfs::path destination = target.parent_path();
  const auto reached = [&] {
    const std::vector<sfs::path> temporaries = job_temporaries_in(destination);
    switch (point) {
      case KillPoint::RecordWritten: return entry_count(records) > 0;
      case KillPoint::FolderBegun: return !temporaries.empty();
      // Two entries mean that a second file has been created, not that it is complete.
      case KillPoint::TwoFilesIn: return !temporaries.empty() && entry_count(temporaries.front()) >= 2;
      case KillPoint::LastFileBegun: return !temporaries.empty() && entry_count(temporaries.front()) >= kAlbumFiles;
      case KillPoint::Never: return false;
    }
    return false;
  };
  // Bounds the wait, so a child that hangs is killed after 60 seconds instead of blocking the test
  // run.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  // waitpid with WNOHANG gives 0 while the child is running. Once the child has exited by itself
  // the loop ends, which is the way out for KillPoint::Never.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > give_up) break;
    if (!reached()) continue;
    ::kill(child, SIGSTOP);
    ::waitpid(child, &status, WUNTRACED);
    // The wait with WUNTRACED returned when the child stopped, so nothing changes between this
    // look and the kill. The copy may still have finished between the check and the stop, so the
    // answer can be false.
    const bool left = !job_temporaries_in(destination).empty();
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return left;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

bool same_bytes(const sfs::path& a, const sfs::path& b) {
  std::ifstream in_a(a, std::ios::binary);
  std::ifstream in_b(b, std::ios::binary);
  std::vector<char> chunk_a(1 << 20);
  std::vector<char> chunk_b(1 << 20);
  while (in_a && in_b) {
    in_a.read(chunk_a.data(), static_cast<std::streamsize>(chunk_a.size()));
    in_b.read(chunk_b.data(), static_cast<std::streamsize>(chunk_b.size()));
    // A short read ends the stream, but gcount still tells how much arrived. A 30 MiB file gives
    // 30 full chunks and then one of 0 bytes, where memcmp finds no difference and the loop ends.
    if (in_a.gcount() != in_b.gcount() || std::memcmp(chunk_a.data(), chunk_b.data(), static_cast<std::size_t>(in_a.gcount())) != 0) {
      return false;
    }
  }
  return !in_a && !in_b;
}

// A folder copy killed at any point leaves, once the next start has swept,
// no temporary anywhere, and under the folder's name nothing or all of it.
TEST(KilledFolderCopy, TheNextStartLeavesNoTemporaryAndTheTargetNothingOrEverything) {
  quorin::testing::TempDir dir;
  const sfs::path records = dir.path() / "data" / std::string(kJobTemporariesFolderName);
  sfs::create_directories(records.parent_path());
  for (int i = 0; i < kAlbumFiles; ++i) dir.write("album/" + album_file_name(i), album_file_bytes(i));

  int killed_with_temporary = 0;
  for (const KillPoint point : {KillPoint::RecordWritten, KillPoint::FolderBegun, KillPoint::TwoFilesIn,
                                KillPoint::LastFileBegun, KillPoint::Never}) {
    const std::string label = "kill point " + std::to_string(static_cast<int>(point));
    const sfs::path destination = dir.mkdir("copy" + std::to_string(static_cast<int>(point)));
    const sfs::path target = destination / "album";
    const bool left = copy_and_kill(records, dir.path() / "album", target, point);
    killed_with_temporary += left ? 1 : 0;

    const std::vector<SweptTemporary> swept = sweep_job_temporaries(records);
    // What the sweep removed must agree with what was seen while the child was stopped, in both
    // directions.
    EXPECT_EQ(swept.empty(), !left) << label;
    EXPECT_TRUE(job_temporaries_in(destination).empty()) << label;
    EXPECT_EQ(entry_count(records), 0u) << label;
    // Without a kill the copy has to arrive. At the other points a missing target is fine, but a
    // partial one is not.
    if (point == KillPoint::Never) {
      EXPECT_TRUE(sfs::exists(target));
    }
    if (sfs::exists(target)) {
      ASSERT_EQ(entry_count(target), static_cast<std::size_t>(kAlbumFiles)) << label;
      for (int i = 0; i < kAlbumFiles; ++i) {
        EXPECT_TRUE(same_bytes(target / album_file_name(i), dir.path() / "album" / album_file_name(i))) << label << " " << i;
      }
    }
    // Frees up to 150 MiB before the next round copies the album again.
    sfs::remove_all(destination);
  }
  EXPECT_GE(killed_with_temporary, 2);
}

}  // namespace
}  // namespace quorin::ops
