/*
 * Checks the entry count and total size computed for a zip against the full listing of the same
 * file, which serves as the reference. Sources are files on disk or bytes in memory, and the tests
 * also cover an empty archive, leading foreign bytes and damaged input. Clearing the listing cache
 * around each test keeps an earlier listing from serving as the reference.
 */
#include "fs/archives/zip_directory_totals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fs/archives/archive_listing.h"
#include "support/archive_maker.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::MadeEntry;
using quorin::testing::MadeFormat;
using quorin::testing::made_file;
using quorin::testing::made_folder;

class ZipDirectoryTotals : public ::testing::Test {
 protected:
  void SetUp() override { clear_archive_listing_cache_for_tests(); }
  void TearDown() override { clear_archive_listing_cache_for_tests(); }

  std::string made(const std::string& name, const std::vector<MadeEntry>& entries) {
    const auto file = tmp_.path() / name;
    EXPECT_TRUE(quorin::testing::make_archive(file, MadeFormat::zip, entries));
    return file.string();
  }
  // Setting bytes and leaving file empty makes the source read from memory; the on-disk sources
  // below do the reverse, with a path and null bytes.
  static ArchiveSource in_memory(std::string bytes) {
    return ArchiveSource{.file = {}, .bytes = std::make_shared<const std::string>(std::move(bytes))};
  }

  quorin::testing::TempDir tmp_;
};

TEST_F(ZipDirectoryTotals, CountAsTheFullListingDoes) {
  // The second case has five entries, folders included, and 5 + 70000 + 3 = 70008 bytes; one
  // folder is stored after a file inside it.
  const std::vector<std::vector<MadeEntry>> cases = {
      {made_file("empty.txt", "")},
      {made_folder("docs/"), made_file("docs/a.txt", "alpha"), made_file("docs/deep/b.txt", std::string(70000, 'b')),
       made_folder("docs/deep/"), made_file("top.bin", "xyz")},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string file = made("case" + std::to_string(i) + ".zip", cases[i]);
    const SharedListing listing = archive_listing_ok(file);
    ASSERT_NE(listing, nullptr) << i;
    const std::optional<ZipTotals> totals = zip_directory_totals(ArchiveSource{.file = file, .bytes = nullptr});
    ASSERT_TRUE(totals.has_value()) << i;
    EXPECT_EQ(totals->entries, listing->total_entries) << i;
    EXPECT_EQ(totals->size, listing->total_size) << i;
  }
  // An archive of nothing, which the reader does not even take for a zip.
  const std::optional<ZipTotals> none = zip_directory_totals(ArchiveSource{.file = made("none.zip", {}), .bytes = nullptr});
  // Zero totals and no totals are different answers: an empty but valid zip gives 0 and 0, a
  // damaged one gives none.
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->entries, 0u);
  EXPECT_EQ(none->size, 0u);
}

TEST_F(ZipDirectoryTotals, ReadFromMemoryAndPastBytesBeforeTheArchive) {
  const std::string file = made("a.zip", {made_file("a.txt", "alpha"), made_file("b/c.txt", "gamma!")});
  const std::string bytes = quorin::testing::read_file(file);
  // Offsets stored in the zip count from its own start, so with 1000 bytes in front each is 1000
  // short of the real position and must be shifted. The sizes stay 5 + 6 = 11.
  for (const std::string& before : {std::string(), std::string(1000, '#')}) {
    const std::optional<ZipTotals> totals = zip_directory_totals(in_memory(before + bytes));
    ASSERT_TRUE(totals.has_value()) << before.size();
    EXPECT_EQ(totals->entries, 2u);
    EXPECT_EQ(totals->size, 11u);
  }
}

TEST_F(ZipDirectoryTotals, NoneForWhatIsNotAWholeZip) {
  const std::string bytes =
      quorin::testing::read_file(made("a.zip", {made_file("a.txt", "alpha"), made_file("b.txt", "beta")}));
  std::string broken_directory = bytes;
  // Finds the last directory record, the one for b.txt, and spoils its signature; the end record
  // stays intact, so the count alone must not be believed.
  broken_directory[broken_directory.rfind("PK\x01\x02", std::string::npos)] = 'X';
  // Losing the final 5 bytes cuts into the end record, while the second half alone keeps that
  // record but lacks the data before it.
  for (const std::string& damaged : {std::string("not a zip at all"), bytes.substr(0, bytes.size() - 5),
                                      bytes.substr(bytes.size() / 2), broken_directory}) {
    EXPECT_FALSE(zip_directory_totals(in_memory(damaged)).has_value()) << damaged.size();
  }
  EXPECT_FALSE(zip_directory_totals(ArchiveSource{.file = (tmp_.path() / "missing.zip").string(), .bytes = nullptr}));
}

}  // namespace
}  // namespace quorin::fs
