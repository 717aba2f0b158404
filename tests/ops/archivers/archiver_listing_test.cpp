#include "ops/archivers/archiver_listing.h"

#include <gtest/gtest.h>

#include "ops/archivers/recorded_outputs.h"

namespace quorin::ops {
namespace {

}  // namespace

void PrintTo(const ExternalEntry& e, std::ostream* os) {
  *os << "{" << e.path << ", " << e.size << (e.is_folder ? ", folder" : "") << (e.encrypted ? ", encrypted" : "");
  if (e.modified) *os << ", @" << *e.modified;
  *os << "}";
}

namespace {

ExternalEntry entry(std::string path, std::uint64_t size, bool folder = false, bool encrypted = false) {
  return ExternalEntry{.path = std::move(path), .size = size, .is_folder = folder, .encrypted = encrypted, .modified = std::nullopt};
}

ExternalEntry at(ExternalEntry e, std::int64_t modified) {
  e.modified = modified;
  return e;
}

// 2026-12-14 09:07:26 as a wall-clock reading counted as universal time.
constexpr std::int64_t kRecordedTime = 1797239246;

TEST(ArchiverListing, SevenZipRecordedListings) {
  // The archive's own "Path = enc.7z" block above the dashes is not an entry,
  // and "Packed Size" is not "Size". A 7z folder is known by the D of its
  // attribute letters alone.
  EXPECT_EQ(parse_seven_zip_listing(recorded::kSevenZipEncrypted7z),
            (std::vector{at(entry("sub", 0, true), kRecordedTime), at(entry("a.txt", 6, false, true), kRecordedTime),
                         at(entry("sub/b.txt", 2, false, true), kRecordedTime)}));
  EXPECT_EQ(parse_seven_zip_listing(recorded::kSevenZipZip),
            (std::vector{at(entry("a.txt", 6), kRecordedTime), at(entry("sub", 0, true), kRecordedTime),
                         at(entry("sub/b.txt", 2), kRecordedTime)}));
}

TEST(ArchiverListing, SevenZipBlockDetails) {
  const char* text =
      "Size = 99\n"  // before the dashes: not read
      "----------\r\n"
      "Folder = +\n"  // before the first Path: ignored
      "Path = first\n"
      "Encrypted = +\n"
      "Path =  spaced name \n"  // kept as printed
      "Size = 12x\n"            // unreadable: 0
      "no separator here\n"
      "Path = last\n"
      "Size = 18446744073709551615";
  EXPECT_EQ(parse_seven_zip_listing(text), (std::vector{entry("first", 0, false, true), entry(" spaced name ", 0),
                                                        entry("last", 18446744073709551615ull)}));
  EXPECT_TRUE(parse_seven_zip_listing("Path = x\nSize = 3\n").empty());
}

TEST(ArchiverListing, SevenZipTimes) {
  const struct {
    const char* text;
    std::optional<std::int64_t> seconds;
  } cases[] = {
      {"2026-12-14 09:07:26.9988255", kRecordedTime},  // the fraction is dropped, never rounded up
      {"2026-12-14 09:07:26", kRecordedTime},
      {"1970-01-01 00:00:00", 0},
      {"1969-12-31 23:59:59", -1},
      {"2024-02-29 23:59:59.5", 1709251199},
      {"2023-02-29 12:00:00", std::nullopt},  // no such day
      {"2026-13-01 00:00:00", std::nullopt},
      {"2026-12-14 24:00:00", std::nullopt},
      {"2026-12-14 09:60:00", std::nullopt},
      {"2026-12-14 09:07:26.", std::nullopt},
      {"2026-12-14 09:07:26.12x", std::nullopt},
      {"2026-12-14T09:07:26", std::nullopt},
      {"2026-12-14 9:07:26", std::nullopt},
      {"20x6-12-14 09:07:26", std::nullopt},
      {"2026-12-14", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_seven_zip_time(c.text), c.seconds) << c.text;

  // In a listing: a missing or bad value leaves the member without a time.
  const char* text =
      "----------\n"
      "Path = kept\n"
      "Modified =  2026-12-14 09:07:26 \n"
      "Path = bad\n"
      "Modified = yesterday\n"
      "Path = empty\n"
      "Modified = \n"
      "Path = none\n";
  EXPECT_EQ(parse_seven_zip_listing(text),
            (std::vector{at(entry("kept", 0), kRecordedTime), entry("bad", 0), entry("empty", 0), entry("none", 0)}));
}

TEST(ArchiverListing, UnrarRecordedListing) {
  const auto parsed = parse_unrar_listing(recorded::kUnrarListing);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, (std::vector{entry("photos\\one.jpg", 2048), entry("photos\\secret notes.txt", 70000, false, true),
                                  entry("photos", 0, true), entry("odd size.bin", 0)}));
}

TEST(ArchiverListing, UnrarMalformedTables) {
  const std::string head = " Attributes      Size     Date    Time   Name\n----------- ---------  ---------- -----  ----\n";
  const std::string row = " -rw-r--r--         5  2024-03-01 10:15  a.txt\n";
  const std::string close = "----------- ---------  ---------- -----  ----\n";
  EXPECT_FALSE(parse_unrar_listing("no table at all\n").has_value());
  EXPECT_FALSE(parse_unrar_listing(head + row).has_value());  // never closed
  // Lines too short for the name column or with fewer than two fields are
  // skipped; an empty table is still a table.
  const auto skipped = parse_unrar_listing(head + " short\n" + "                                        x\n" + row + close);
  ASSERT_TRUE(skipped.has_value());
  EXPECT_EQ(*skipped, (std::vector{entry("a.txt", 5)}));
  const auto empty = parse_unrar_listing(head + close);
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace quorin::ops
