/*
 * Runs the archiver code against an installed 7-Zip, and skips the tests where none is found. Each
 * test builds its own archive with encrypted member names. The first calls the list and extract
 * functions directly, the second goes through the archive listing, its cache and the remembered
 * passwords.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/sealed_archive_lister.h"
#include "fs/places/archive_folder.h"
#include "ops/archivers/check_archive_password.h"
#include "ops/archivers/extract_with_7zz.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/list_with_7zz.h"
#include "ops/archivers/sealed_seven_zip_listing.h"
#include "platform/process/process.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

// Against the installed 7-Zip: the password reaches it on standard input,
// for an archive whose member names are encrypted too.
TEST(RealSevenZip, PasswordOnStandardInput) {
  const auto archiver = find_archiver();
  // An unrar that was found is no help either, since these tests also have to create an archive.
  if (!archiver || archiver->family != ArchiverFamily::seven_zip) GTEST_SKIP() << "no 7-Zip on PATH";
  testing::TempDir dir;
  dir.write("src/note.txt", "hello");
  const auto archive = (dir.path() / "enc.7z").string();
  // The switch -pright sets the password "right", and -mhe=on encrypts the headers, so even the
  // member names need it.
  const auto made = platform::run_process_output(
      {.program = archiver->program,
       .args = {"a", "-pright", "-mhe=on", "--", archive, (dir.path() / "src/note.txt").string()}},
      std::chrono::seconds(60));
  ASSERT_TRUE(made.has_value() && made->status == 0);

  const auto listed = list_with_7zz(*archiver, archive, std::string("right"));
  ASSERT_EQ(listed.kind, ListOutcome::Kind::Listed);
  ASSERT_EQ(listed.entries.size(), 1u);
  EXPECT_EQ(listed.entries[0].path, "note.txt");
  EXPECT_TRUE(listed.entries[0].encrypted);
  EXPECT_EQ(list_with_7zz(*archiver, archive, std::string("wrong")).kind, ListOutcome::Kind::WrongPassword);
  // Giving no password ends like giving a wrong one, because the names cannot be read without it.
  EXPECT_EQ(list_with_7zz(*archiver, archive, std::nullopt).kind, ListOutcome::Kind::WrongPassword);

  FileJob job(1, FileJobKind::Extract, "enc.7z", "out", 1);
  const auto out = dir.mkdir("out").string();
  // The wrong password goes first, into the same folder, and must not keep the right one from
  // extracting afterwards. The 5 is the total size, the length of "hello".
  EXPECT_EQ(extract_with_7zz(*archiver, archive, std::string("wrong"), out, job, 5), ExtractOutcome::WrongPassword);
  EXPECT_EQ(extract_with_7zz(*archiver, archive, std::string("right"), out, job, 5), ExtractOutcome::Ok);
  EXPECT_EQ(testing::read_file(dir.path() / "out/note.txt"), "hello");
}

// A 7z archive whose names are encrypted shows nothing until its password
// is given; after an accepted password the next listing holds its members.
TEST(RealSevenZip, EncryptedNamesAreListedAfterThePasswordIsAccepted) {
  const auto archiver = find_archiver();
  if (!archiver || archiver->family != ArchiverFamily::seven_zip) GTEST_SKIP() << "no 7-Zip on PATH";
  // The listing cache, the passwords and the lister are shared by the whole process, so they are
  // reset here and again at the end to keep other tests independent.
  fs::clear_archive_listing_cache_for_tests();
  fs::clear_archive_passwords_for_tests();
  fs::set_sealed_archive_lister(list_sealed_seven_zip);
  testing::TempDir dir;
  dir.write("src/docs/note.txt", "hello");
  constexpr std::int64_t kWritten = 1700000000;
  // Access and modification time, both at a whole second so that no fraction can be lost on the
  // way through the archive.
  const timespec times[2] = {{kWritten, 0}, {kWritten, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir.path() / "src/docs/note.txt").c_str(), times, 0), 0);
  const auto archive = (dir.path() / "names.7z").string();
  const auto made = platform::run_process_output(
      {.program = archiver->program,
       .args = {"a", "-pright", "-mhe=on", "--", archive, (dir.path() / "src/docs").string()}},
      std::chrono::seconds(60));
  ASSERT_TRUE(made.has_value() && made->status == 0);

  EXPECT_EQ(fs::archive_listing(archive).kind, fs::ListingState::Kind::NeedsPassword);
  EXPECT_EQ(list_sealed_seven_zip(archive, "wrong").kind, fs::ListingState::Kind::NeedsPassword);
  EXPECT_FALSE(check_archive_password(archive, "wrong"));
  // Asked again after the failed check: a rejected password must not be remembered or change what
  // the listing shows.
  EXPECT_EQ(fs::archive_listing(archive).kind, fs::ListingState::Kind::NeedsPassword);

  // Accepting the password is the only step between the sealed listing above and the full one
  // below, so the earlier NeedsPassword answer must not be served again from the cache.
  ASSERT_TRUE(check_archive_password(archive, "right"));
  const fs::SharedListing listing = fs::archive_listing_ok(archive);
  ASSERT_NE(listing, nullptr);
  ASSERT_EQ(listing->entries.size(), 2u);
  EXPECT_EQ(listing->total_entries, 2u);
  // The members are told apart by name because their order is not part of what is tested. The
  // folder has no data of its own and so is not marked as encrypted.
  for (const fs::ArchiveEntry& e : listing->entries) {
    if (e.name == "docs") {
      EXPECT_TRUE(e.is_folder);
      EXPECT_FALSE(e.encrypted);
    } else {
      EXPECT_EQ(e.name, "docs/note.txt");
      EXPECT_EQ(e.size, 5u);
      EXPECT_TRUE(e.encrypted);
      // Printed as local time, read back to the instant it was written.
      ASSERT_TRUE(e.modified.has_value());
      EXPECT_EQ(fs::member_universal_time(*e.modified, e.time_is_utc), kWritten);
    }
  }
  // An empty function takes the lister out again.
  fs::set_sealed_archive_lister({});
  fs::clear_archive_listing_cache_for_tests();
  fs::clear_archive_passwords_for_tests();
}

}  // namespace
}  // namespace quorin::ops
