#include "ops/archivers/archiver_listing.h"

#include <gtest/gtest.h>

#include "ops/archivers/recorded_outputs.h"

namespace quorin::ops {
namespace {

}  // namespace

void PrintTo(const ExternalEntry& e, std::ostream* os) {
  *os << "{" << e.path << ", " << e.size << (e.is_folder ? ", folder" : "") << (e.encrypted ? ", encrypted" : "") << "}";
}

namespace {

ExternalEntry entry(std::string path, std::uint64_t size, bool folder = false, bool encrypted = false) {
  return ExternalEntry{.path = std::move(path), .size = size, .is_folder = folder, .encrypted = encrypted};
}

TEST(ArchiverListing, SevenZipRecordedListings) {
  // The archive's own "Path = enc.7z" block above the dashes is not an entry,
  // and "Packed Size" is not "Size". A 7z folder is known by the D of its
  // attribute letters alone.
  EXPECT_EQ(parse_seven_zip_listing(recorded::kSevenZipEncrypted7z),
            (std::vector{entry("sub", 0, true), entry("a.txt", 6, false, true), entry("sub/b.txt", 2, false, true)}));
  EXPECT_EQ(parse_seven_zip_listing(recorded::kSevenZipZip),
            (std::vector{entry("a.txt", 6), entry("sub", 0, true), entry("sub/b.txt", 2)}));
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
