/*
 * Checks how jobs name, record and clean up the temporaries they write. A JobTemporaries object
 * hands out names that carry the process id, and notes each folder it is asked about in a record
 * that disappears together with the object. The live job holds a lock on its record, so
 * sweep_job_temporaries clears only the folders named in records that nobody holds, and there only
 * names with the pid of that record. The tests go from the name format and the record's text to
 * the live object, and end with a sweep over a record written by hand.
 */
#include "ops/temporaries/job_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/job_temporary_name.h"
#include "base/unique_fd.h"
#include "ops/temporaries/sweep_job_temporaries.h"
#include "ops/temporaries/temporaries_record.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;
using quorin::testing::read_file;
using quorin::testing::TempDir;

std::set<std::string> entries_of(const sfs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : sfs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Takes device and inode from stat, so the result identifies the folder itself and not just its
// path. The tests compare parsed records with it and also build records from it.
RecordedFolder recorded(const sfs::path& folder) {
  struct stat st {};
  EXPECT_EQ(::stat(folder.c_str(), &st), 0) << folder;
  return {.device = st.st_dev, .inode = st.st_ino, .path = folder.string()};
}

base::UniqueFd open_folder(const sfs::path& folder) {
  return base::UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void put_file(const sfs::path& file, std::string_view content) {
  // The stream is a temporary that dies at the end of this statement, so the content is written
  // out and the descriptor closed before a caller reads or lists the folder.
  std::ofstream(file, std::ios::binary) << content;
}

// A record as a job of a process that is gone left it: no one holds it.
void write_dead_record(const sfs::path& records, pid_t pid, const std::vector<RecordedFolder>& folders) {
  // The header with the pid has to come first, followed by one entry for each folder.
  std::string text = temporaries_record_header(pid);
  for (const RecordedFolder& folder : folders) text += temporaries_record_entry(folder);
  sfs::create_directories(records);
  put_file(records / (std::to_string(pid) + "-0"), text);
}

TEST(JobTemporaryName, OnlyTheTwoFormsWithAProcessIdAndANumberAreOurs) {
  using base::JobTemporaryKind;
  struct Row {
    const char* name;
    std::optional<JobTemporaryKind> kind;
    pid_t pid;
  };
  // Each rejected row breaks one rule: text after .part, a missing number, nothing between the two
  // dashes, pid 0, a pid too large for pid_t, .part on the extract form, no leading dot, and an
  // ordinary name.
  for (const auto& [name, kind, pid] : {
           Row{".quorin-copy-4242-0.part", JobTemporaryKind::Copy, 4242},
           Row{".quorin-extract-17-123456789", JobTemporaryKind::ExtractWorking, 17},
           Row{".quorin-copy-4242-0.part.txt", std::nullopt, 0},
           Row{".quorin-copy-4242.part", std::nullopt, 0},
           Row{".quorin-copy--1.part", std::nullopt, 0},
           Row{".quorin-copy-0-1.part", std::nullopt, 0},
           Row{".quorin-copy-99999999999999999999-1.part", std::nullopt, 0},
           Row{".quorin-extract-17-12.part", std::nullopt, 0},
           Row{"quorin-copy-1-1.part", std::nullopt, 0},
           Row{"holiday.jpg", std::nullopt, 0},
       }) {
    const auto parsed = base::parse_job_temporary_name(name);
    ASSERT_EQ(parsed.has_value(), kind.has_value()) << name;
    // Rejected rows have no kind to dereference, so they stop here; their pid of 0 is only a
    // filler.
    if (!parsed) continue;
    EXPECT_EQ(parsed->kind, *kind) << name;
    EXPECT_EQ(parsed->pid, pid) << name;
  }
  EXPECT_EQ(base::parse_job_temporary_name(base::job_temporary_name(JobTemporaryKind::Copy, 31, 7))->pid, 31);
}

TEST(TemporariesRecord, OnlyWholeValidEntriesAreRead) {
  // The newline and the space in the path show that neither may separate or end a field; fields
  // are closed by a NUL byte instead.
  const RecordedFolder odd{.device = 2049, .inode = 77, .path = "/home/u/a\nb c"};
  const RecordedFolder plain{.device = 5, .inode = 6, .path = "/mnt/x"};
  const std::string whole = temporaries_record_header(812) + temporaries_record_entry(odd) +
                            temporaries_record_entry(plain);
  const auto read = parse_temporaries_record(whole);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pid, 812);
  EXPECT_EQ(read->folders, (std::vector<RecordedFolder>{odd, plain}));

  // Cut inside the last path (a process killed while writing it).
  EXPECT_EQ(parse_temporaries_record(whole.substr(0, whole.size() - 2))->folders, std::vector<RecordedFolder>{odd});
  // A folder that is not valid costs only itself.
  const std::string bad = temporaries_record_header(812) + std::string("x\0" "6\0" "/a\0", 7) +
                          std::string("5\0" "6\0" "relative\0", 13) + temporaries_record_entry(plain);
  EXPECT_EQ(parse_temporaries_record(bad)->folders, std::vector<RecordedFolder>{plain});
  // Without a valid pid the whole record is rejected: empty text, 81 without its closing NUL (it
  // could be a cut 812), a pid of 0, and a letter.
  for (const std::string& no_pid : {std::string(), std::string("81"), std::string("0\0", 2), std::string("a\0", 2)}) {
    EXPECT_FALSE(parse_temporaries_record(no_pid)) << no_pid;
  }
}

TEST(JobTemporaries, EachFolderIsRecordedOnceUnderALockUntilTheJobEnds) {
  TempDir dir;
  const sfs::path records = dir.path() / "data" / std::string(kJobTemporariesFolderName);
  // Only the parent is made here; the records folder itself is left for JobTemporaries to create.
  sfs::create_directories(records.parent_path());
  const sfs::path a = dir.mkdir("a");
  const sfs::path b = dir.mkdir("b\nline");
  // A set, so a name handed out twice would show as fewer than four at the end.
  std::set<std::string> names;
  {
    // Leaving the inner scope destroys this object, which stands for the end of the job; the
    // record has to be gone right after it.
    JobTemporaries temporaries(records);
    const base::UniqueFd a_fd = open_folder(a);
    const base::UniqueFd b_fd = open_folder(b);
    names.insert(temporaries.copy_name_in(a_fd.get()));
    names.insert(temporaries.copy_name_in(b_fd.get()));
    // The second request for a must give a new name but no second entry, so the record stays at a
    // and b, in the order of first use.
    names.insert(temporaries.copy_name_in(a_fd.get()));
    names.insert(temporaries.extract_working_name_in(b_fd.get()));

    const std::set<std::string> files = entries_of(records);
    ASSERT_EQ(files.size(), 1u);
    const auto record = parse_temporaries_record(read_file(records / *files.begin()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pid, ::getpid());
    EXPECT_EQ(record->folders, (std::vector<RecordedFolder>{recorded(a), recorded(b)}));
    // Held: the sweep leaves it (and the folders' temporaries) alone.
    const base::UniqueFd other(::open((records / *files.begin()).c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_NE(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    // The first name in the set is a copy name, as "copy" sorts before "extract", so this file
    // looks just like something a sweep would remove.
    put_file(a / *names.begin(), "being written");
    EXPECT_TRUE(sweep_job_temporaries(records).empty());
    EXPECT_TRUE(sfs::exists(a / *names.begin()));
  }
  EXPECT_TRUE(entries_of(records).empty());
  EXPECT_EQ(names.size(), 4u);
  for (const std::string& name : names) {
    const auto parsed = base::parse_job_temporary_name(name);
    ASSERT_TRUE(parsed) << name;
    EXPECT_EQ(parsed->pid, ::getpid());
  }
}

TEST(JobTemporaries, WithoutARecordsFolderTheJobStillGetsNames) {
  TempDir dir;
  const base::UniqueFd fd = open_folder(dir.path());
  JobTemporaries unrecorded(std::nullopt);
  EXPECT_TRUE(base::parse_job_temporary_name(unrecorded.copy_name_in(fd.get())));
  // A data folder that is gone: the job goes on, unrecorded.
  JobTemporaries nowhere(dir.path() / "missing" / "records");
  EXPECT_TRUE(base::parse_job_temporary_name(nowhere.copy_name_in(fd.get())));
  // The missing parent must not be created on the way; in the test above the parent exists and the
  // records folder is made.
  EXPECT_FALSE(sfs::exists(dir.path() / "missing"));
}

TEST(SweepJobTemporaries, RemovesOnlyTheDeadJobsOwnTemporariesInItsOwnFolders) {
  TempDir dir;
  const sfs::path records = dir.path() / "records";
  constexpr pid_t kDead = 4242;
  // Numbers 0 to 3 give the dead job one temporary of each shape: folder, file, link and extract
  // folder. The name in others differs in its pid, 4243, and must survive.
  const std::string folder_temp = base::job_temporary_name(base::JobTemporaryKind::Copy, kDead, 0);
  const std::string file_temp = base::job_temporary_name(base::JobTemporaryKind::Copy, kDead, 1);
  const std::string link_temp = base::job_temporary_name(base::JobTemporaryKind::Copy, kDead, 2);
  const std::string working = base::job_temporary_name(base::JobTemporaryKind::ExtractWorking, kDead, 3);
  const std::string others = base::job_temporary_name(base::JobTemporaryKind::Copy, kDead + 1, 0);

  const sfs::path outside = dir.write("outside/keep.txt", "not the job's").parent_path();
  const sfs::path dest = dir.mkdir("dest");
  dir.write("dest/" + folder_temp + "/a.bin", "half");
  dir.write("dest/" + folder_temp + "/sub/b.bin", "half");
  // This link leads out of the temporary folder. Removal has to delete the link and not walk
  // through it, or keep.txt would be lost.
  sfs::create_directory_symlink(outside, dest / folder_temp / "sub" / "away");
  dir.write("dest/" + file_temp, "half");
  sfs::create_symlink(outside / "keep.txt", dest / link_temp);
  dir.write("dest/" + working + "/x", "unpacked");
  dir.write("dest/" + others, "another process's");
  dir.write("dest/photo.jpg", "the user's");
  // A folder that now stands where the job's folder was: not the one it wrote in.
  const sfs::path moved = dir.mkdir("moved");
  dir.write("moved/" + file_temp, "never the job's");
  // Device and inode come from the folder "gone" while the path leads to "moved", so they do not
  // match what stands at that path. The file in "moved" stays although its name fits the dead job.
  RecordedFolder replaced = recorded(dir.mkdir("gone"));
  replaced.path = moved.string();
  write_dead_record(records, kDead, {recorded(dest), replaced});

  std::vector<SweptTemporary> swept = sweep_job_temporaries(records);
  // A folder is listed in no particular order, so both the result and the expected paths are
  // sorted before they are compared.
  std::ranges::sort(swept, {}, &SweptTemporary::path);
  std::vector<sfs::path> paths;
  for (const SweptTemporary& s : swept) {
    paths.push_back(s.path);
    EXPECT_EQ(s.pid, kDead);
  }
  std::vector<sfs::path> expected{dest / folder_temp, dest / file_temp, dest / link_temp, dest / working};
  std::ranges::sort(expected);
  EXPECT_EQ(paths, expected);
  EXPECT_EQ(entries_of(dest), (std::set<std::string>{others, "photo.jpg"}));
  EXPECT_EQ(read_file(outside / "keep.txt"), "not the job's");
  EXPECT_TRUE(sfs::exists(moved / file_temp));
  // The record goes once its folders are dealt with, even though one of them did not match.
  EXPECT_TRUE(entries_of(records).empty());
}

}  // namespace
}  // namespace quorin::ops
