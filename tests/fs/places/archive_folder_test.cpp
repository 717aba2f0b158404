/*
 * Checks that the flat member list of an archive can be browsed as folders. Most tests build
 * members by hand and list them through a fake lister that knows one archive; the last writes a
 * tar file with libarchive and goes through the real reader. Between them they cover folders that
 * exist only in member paths, the totals shown for them, names that must be dropped, and the
 * correction of local times.
 */
#include "fs/places/archive_folder.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"
#include "fs/places/places_services.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

ArchiveEntry member(std::string name, std::uint64_t size = 0, bool is_folder = false,
                    std::optional<std::int64_t> modified = std::nullopt, bool time_is_utc = true) {
  return ArchiveEntry{.name = std::move(name), .size = size, .modified = modified, .time_is_utc = time_is_utc,
                      .index = 0, .is_folder = is_folder, .encrypted = false};
}

std::vector<DirEntry> list_members(std::vector<ArchiveEntry> members, std::string_view inner) {
  auto listing = std::make_shared<ArchiveListing>();
  listing->entries = std::move(members);
  // The lambda holds the listing by reference, so it and the copy given to the services are only
  // good during this call. A name other than /data/a.zip gets null, which a lister uses for an
  // archive it cannot read.
  const ArchiveLister lister = [&](std::string_view archive) -> std::shared_ptr<const ArchiveListing> {
    return archive == "/data/a.zip" ? listing : nullptr;
  };
  return list_archive_location(*archive_location("/data/a.zip", inner), lister, places_test_services(lister));
}

std::vector<ArchiveEntry> docs_archive() {
  return {member("docs/a.txt", 10), member("docs/img/b.png", 20), member("readme.md", 3)};
}

TEST(ArchiveFolder, FoldersAreMadeUpFromMemberPathsWithTheirCounts) {
  const auto root = list_members(docs_archive(), "");
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0].name, "docs");
  EXPECT_TRUE(root[0].is_folder);
  EXPECT_EQ(root[0].path, *archive_location("/data/a.zip", "docs"));
  // Totals cover all depths: a.txt with 10 bytes and img/b.png with 20 make 2 files and 30 bytes.
  EXPECT_EQ(root[0].files_below, 2u);
  // The img folder is only implied by a member's path, and such folders are not counted here. Only
  // a folder with its own member is, as docs/sub shows in the next test.
  EXPECT_EQ(root[0].folders_below, 0u);
  EXPECT_EQ(root[0].bytes_below, 30u);
  // No member stands for docs itself, so there is no time to show, and none is borrowed from the
  // files inside.
  EXPECT_EQ(root[0].modified, std::nullopt);
  EXPECT_EQ(root[0].count_state, kCountKnown);
  EXPECT_EQ(root[1].name, "readme.md");
  EXPECT_EQ(root[1].size, 3u);
  EXPECT_EQ(root[1].kind_text, "type of readme.md");
  EXPECT_EQ(root[1].count_state, kNothingToCount);

  const auto docs = list_members(docs_archive(), "docs");
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].name, "img");
  EXPECT_EQ(docs[0].files_below, 1u);
  EXPECT_EQ(docs[0].bytes_below, 20u);
  EXPECT_EQ(docs[1].name, "a.txt");
  EXPECT_EQ(docs[1].path, *archive_location("/data/a.zip", "docs/a.txt"));
}

TEST(ArchiveFolder, AFolderKeepsTheTimeOfItsOwnMember) {
  const auto root = list_members({member("docs", 0, true, 5000), member("docs/a.txt", 1, false, 7000),
                                  member("docs", 0, true, 6000), member("docs/sub", 0, true)},
                                 "");
  ASSERT_EQ(root.size(), 1u);
  // The first docs member wins over the later duplicate with 6000, and the newer file inside has
  // no say.
  EXPECT_EQ(root[0].modified->seconds, 5000);
  // Only docs/sub counts; the repeated docs member is the folder itself, not something below it.
  EXPECT_EQ(root[0].folders_below, 1u);
}

TEST(ArchiveFolder, MembersThatCouldLeadElsewhereAreLeftOut) {
  auto members = docs_archive();
  // The explicit length 5 keeps the zero byte and the x after it, which a plain literal would cut
  // off. Bytes 1 and 2 matter because location strings use them as marks.
  for (std::string hostile : {std::string("../up.txt"), std::string("/etc/passwd"), std::string("a\x01z.zip"),
                              std::string("b\x02z"), std::string("nul\0x", 5), std::string("docs/../../x"),
                              std::string("docs/\x02/y")}) {
    members.push_back(member(hostile, 1));
  }
  const auto root = list_members(members, "");
  ASSERT_EQ(root.size(), 2u);
  EXPECT_EQ(root[0].files_below, 2u);  // nothing hostile counted below docs either
  EXPECT_EQ(root[1].name, "readme.md");
}

TEST(ArchiveFolder, LocalTimesUseTheOffsetOfTheirOwnInstant) {
  // Central Europe: +1 h in winter, +2 h in summer.
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();
  const std::int64_t winter_noon = 1705320000;  // 2024-01-15 12:00 read as universal time
  const std::int64_t summer_noon = 1719835200;  // 2024-07-01 12:00
  // The conversions run while the Central European zone is in force and are compared once UTC is
  // back, since other tests expect UTC. Noon in January is 11:00 universal time, 3600 seconds
  // less; noon in July is 10:00, 7200 less.
  const std::int64_t winter = member_universal_time(winter_noon, false);
  const std::int64_t summer = member_universal_time(summer_noon, false);
  // 100 less the winter hour is -3500, which is raised to 0.
  const std::int64_t early = member_universal_time(100, false);
  const std::int64_t kept = member_universal_time(summer_noon, true);
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(winter, winter_noon - 3600);
  EXPECT_EQ(summer, summer_noon - 7200);
  EXPECT_EQ(early, 0);  // before 1970 once corrected: 0, not absent
  EXPECT_EQ(kept, summer_noon);
}

TEST(ArchiveFolder, ReadsARealArchiveFile) {
  quorin::testing::TempDir tmp;
  const std::string file = (tmp.path() / "docs.tar").string();
  archive* writer = archive_write_new();
  archive_write_set_format_pax_restricted(writer);
  ASSERT_EQ(archive_write_open_filename(writer, file.c_str()), ARCHIVE_OK);
  for (const auto& [name, body] : {std::pair<std::string, std::string>{"docs/a.txt", "0123456789"},
                                   {"./docs/img/b.png", std::string(20, 'x')},
                                   {"readme.md", "abc"}}) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    // A tar header carries the size, so it has to be set before the header is written.
    archive_entry_set_size(entry, static_cast<la_int64_t>(body.size()));
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_mtime(entry, 1700000000, 0);
    archive_write_header(writer, entry);
    archive_write_data(writer, body.data(), body.size());
    archive_entry_free(entry);
  }
  // Closing writes the end of the archive, so it must come before the file is read back.
  archive_write_close(writer);
  archive_write_free(writer);

  const auto listing = archive_listing_ok(file);
  ASSERT_NE(listing, nullptr);
  ASSERT_EQ(listing->entries.size(), 3u);
  // The member was written as ./docs/img/b.png; the leading ./ is gone after reading, so it lands
  // in the same docs folder as a.txt.
  EXPECT_EQ(listing->entries[1].name, "docs/img/b.png");
  EXPECT_EQ(listing->total_size, 33u);

  // No services are passed here, so this takes the ordinary route from a location to its rows.
  const auto entries = list_location(*archive_location(file, "docs"));
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[1].name, "a.txt");
  EXPECT_EQ((*entries)[1].modified->seconds, 1700000000);

  EXPECT_EQ(archive_listing_ok((tmp.path() / "missing.zip").string()), nullptr);
  // A missing archive still gives a list, only an empty one, while the reader itself answers null.
  EXPECT_EQ(list_location(*archive_location((tmp.path() / "missing.zip").string(), ""))->size(), 0u);
}

}  // namespace
}  // namespace quorin::fs
