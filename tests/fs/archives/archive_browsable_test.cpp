/*
 * Checks which paths can be opened as archives and how passwords change that. A row in a folder is
 * judged by its name, kind and size; a bare path inside an archive needs the outer archive's
 * listing, which the tests supply through a made-up lister. Passwords and waiting marks are kept
 * for the whole process, keyed by archive path, so the fixture clears them around each test. The
 * last tests cover locations inside archives and the count of unlocked ones.
 */
#include "fs/archives/archive_browsable.h"

#include <gtest/gtest.h>

#include <memory>

#include "fs/archives/archive_entry_read.h"
#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

// Builds the location of a member. The result can be passed back in as the archive, which is how
// the deeper levels below are made. It is dereferenced unchecked, so use it only with arguments
// that form a valid location.
std::string inside(std::string_view archive, std::string_view inner) { return *archive_location(archive, inner); }

ArchiveEntry member(std::string name, std::uint64_t size, bool folder = false, bool encrypted = false) {
  ArchiveEntry e;
  e.name = std::move(name);
  e.size = size;
  e.is_folder = folder;
  e.encrypted = encrypted;
  return e;
}

TEST(ArchiveBrowsable, RowsShowTheMarkOnlyForArchiveFilesTheyCanOpen) {
  struct Case {
    const char* what;
    std::string path;
    bool folder;
    std::uint64_t size;
    bool browsable;
  };
  // The size limit is inclusive: a nested archive of exactly kMaxEntryRead bytes opens and one
  // byte more doesn't. Two levels down is refused whatever the size, here only 10 bytes.
  const Case cases[] = {
      {"zip file", "/d/Bundle.ZIP", false, 10, true},
      {"compressed tar", "/d/x.tar.gz", false, 10, true},
      {"folder named like an archive", "/d/x.zip", true, 0, false},
      {"text file", "/d/notes.txt", false, 10, false},
      {"rar file (external archiver only)", "/d/a.rar", false, 10, false},
      {"nested archive of 32 MiB", inside("/d/outer.zip", "inner.zip"), false, kMaxEntryRead, true},
      {"nested archive past 32 MiB", inside("/d/outer.zip", "inner.zip"), false, kMaxEntryRead + 1, false},
      {"archive two levels down", inside(inside("/d/outer.zip", "inner.zip"), "deep.zip"), false, 10, false},
  };
  for (const Case& c : cases) {
    DirEntry entry;
    entry.path = c.path;
    entry.is_folder = c.folder;
    entry.size = c.size;
    EXPECT_EQ(archive_browsable(entry), c.browsable) << c.what;
  }
}

class ArchivePathBrowsable : public ::testing::Test {
 protected:
  void SetUp() override { clear_archive_passwords_for_tests(); }
  void TearDown() override { clear_archive_passwords_for_tests(); }

  // The outer archive lists a 32-MiB zip, a larger one, an encrypted one
  // and a folder named like an archive.
  ArchiveLister lister = [](std::string_view archive) -> SharedListing {
    // A null listing stands for an archive that can't be listed; only this one path has entries.
    if (archive != "/d/outer.zip") return nullptr;
    auto listing = std::make_shared<ArchiveListing>();
    listing->entries = {
        member("fits.zip", kMaxEntryRead),
        member("big.zip", kMaxEntryRead + 1),
        member("locked.zip", 10, false, true),
        member("dir.zip", 0, true),
    };
    return listing;
  };
};

TEST_F(ArchivePathBrowsable, AnswersFromTheNameOrTheOuterListing) {
  // Outside an archive the name alone decides, so even a file that doesn't exist gets a yes.
  EXPECT_TRUE(archive_path_browsable("/nowhere/missing.zip", lister));  // not read at all
  EXPECT_FALSE(archive_path_browsable("/d/notes.txt", lister));
  EXPECT_TRUE(archive_path_browsable(inside("/d/outer.zip", "fits.zip"), lister));
  EXPECT_FALSE(archive_path_browsable(inside("/d/outer.zip", "big.zip"), lister));
  EXPECT_FALSE(archive_path_browsable(inside("/d/outer.zip", "dir.zip"), lister));
  EXPECT_FALSE(archive_path_browsable(inside("/d/outer.zip", "absent.zip"), lister));
  // The member's name is the one accepted above, but without a listing of its outer archive the
  // answer is no.
  EXPECT_FALSE(archive_path_browsable(inside("/d/unlisted.zip", "fits.zip"), lister));
  // Refused for its depth: fits.zip can be opened itself, but not an archive inside it.
  EXPECT_FALSE(archive_path_browsable(inside(inside("/d/outer.zip", "fits.zip"), "deep.zip"), lister));
}

TEST_F(ArchivePathBrowsable, AnEncryptedMemberOpensOnceItsArchivesPasswordIsKnown) {
  const std::string locked = inside("/d/outer.zip", "locked.zip");
  EXPECT_FALSE(archive_path_browsable(locked, lister));
  // The password is stored under the outer archive, because that is where the encrypted member
  // lies.
  remember_archive_password("/d/outer.zip", "pw");
  EXPECT_TRUE(archive_path_browsable(locked, lister));
}

TEST(ArchiveBrowsable, LocationsInsideAnArchive) {
  const std::string nested = inside("/d/outer.zip", "inner.7z");
  // A location counts as inside each archive it passes through, so docs in the nested archive is
  // in both inner.7z and outer.zip. The nested archive's own location is in outer.zip but not in
  // itself.
  const struct {
    std::string location;
    std::string archive;
    bool in;
  } cases[] = {
      {inside("/d/a.7z", ""), "/d/a.7z", true},
      {inside("/d/a.7z", "docs/x"), "/d//./a.7z", true},  // compared as paths
      {inside("/d/a.7z", "docs"), "/d/b.7z", false},
      {"/d/a.7z", "/d/a.7z", false},  // the archive file itself is a plain path
      {"/d", "/d/a.7z", false},
      {inside(nested, "docs"), "/d/outer.zip", true},  // through the archive inside it
      {inside(nested, "docs"), nested, true},
      {inside("/d/outer.zip", "inner.7z"), nested, false},
  };
  for (const auto& c : cases) EXPECT_EQ(location_in_archive(c.location, c.archive), c.in) << c.location;
}

// A refused password (or a listing that asked for one) makes the archive's
// locations wait; a known password ends the wait. Every accepted password
// is counted, with the archives unlocked since a count.
TEST_F(ArchivePathBrowsable, LocationsWaitForAPasswordUntilOneIsAccepted) {
  const std::string location = inside("/d/sealed.7z", "docs");
  // No mark has been set yet, so nothing waits, even though no password is known either.
  EXPECT_EQ(archive_waiting_for_password(location), std::nullopt);
  mark_archive_needs_password("/d/sealed.7z");
  EXPECT_EQ(archive_waiting_for_password(location), "/d/sealed.7z");
  EXPECT_EQ(archive_waiting_for_password("/d/sealed.7z"), std::nullopt);  // the file, not inside it

  // Taken as a starting point, so that the test doesn't depend on how many passwords were accepted
  // before it.
  const std::uint64_t before = archive_unlocks_since(0).generation;
  remember_archive_password("/d/sealed.7z", "pw");
  EXPECT_EQ(archive_waiting_for_password(location), std::nullopt);
  // This archive was never marked as waiting, yet its password counts as well.
  remember_archive_password("/d/other.zip", "pw");
  const ArchiveUnlocks since = archive_unlocks_since(before);
  EXPECT_EQ(since.generation, before + 2);
  EXPECT_EQ(since.archives, (std::vector<std::string>{"/d/sealed.7z", "/d/other.zip"}));
  // Counting from one step later leaves out sealed.7z, the first of the two; counting from the
  // latest generation leaves nothing.
  EXPECT_EQ(archive_unlocks_since(before + 1).archives, std::vector<std::string>{"/d/other.zip"});
  EXPECT_TRUE(archive_unlocks_since(since.generation).archives.empty());
}

}  // namespace
}  // namespace quorin::fs
