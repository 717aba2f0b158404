/*
 * Pins down how locations are written as text and read back. A first byte "\x01" marks a virtual
 * location and "\x02" parts its two halves, so the tests compare builders and parsers with literal
 * texts as well as with each other. Later tests walk nested archives up to the real folder and
 * check that parts which would shift the split are refused. Literals such as "\x01" "ar:" are cut
 * in two because a hex escape would swallow the letters after it that are also hex digits.
 */
#include "fs/locations/location.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

using namespace std::string_literals;

TEST(Location, ClassifiedByFirstMatchingForm) {
  // Text that starts like a virtual form but does not fit it falls back to Path instead of
  // failing. Section numbers run from 0 to 255 and tags up to 4294967295; a leading "+" is taken,
  // while a minus sign, a space or no digits at all are not. A device or archive with an empty
  // first half is a Path too.
  const std::vector<std::pair<std::string, LocationKind>> table = {
      {"", LocationKind::ThisPc},
      {"/home/u", LocationKind::Path},
      {"relative/dir", LocationKind::Path},
      {"\x01welcome", LocationKind::Welcome},
      {"\x01welcomex", LocationKind::Path},
      {"\x01pv", LocationKind::Preview},
      {"\x01term", LocationKind::Terminal},
      {"\x01trash", LocationKind::Trash},
      {"\x01side:0", LocationKind::SidebarSection},
      {"\x01side:255", LocationKind::SidebarSection},
      {"\x01side:256", LocationKind::Path},
      {"\x01tag:+7", LocationKind::Tag},
      {"\x01tag:4294967295", LocationKind::Tag},
      {"\x01tag:-7", LocationKind::Path},
      {"\x01tag:", LocationKind::Path},
      {"\x01tag:+", LocationKind::Path},
      {"\x01tag: 7", LocationKind::Path},
      {"\x01tag:4294967296", LocationKind::Path},
      {"\x01" "dev:phone\x02", LocationKind::Device},
      {"\x01" "dev:\x02" "DCIM", LocationKind::Path},
      {"\x01" "ar:/x/a.zip\x02", LocationKind::Archive},
      {"\x01" "ar:\x02" "docs", LocationKind::Path},
      // A Trash item is no kind of its own: only its parser knows it.
      {"\x01trash:/home/u/a.txt\x02/home/u/.local/share/Trash/files/a.txt", LocationKind::Path},
      // Not valid UTF-8: never one of the parsed forms.
      {"\x01tag:7\xff"s, LocationKind::Path},
      {"\x01" "ar:/x/\xff.zip\x02"s, LocationKind::Path},
  };
  for (const auto& [text, kind] : table) EXPECT_EQ(location_kind(text), kind) << ::testing::PrintToString(text);
}

TEST(Location, BuildersWriteTheExactTexts) {
  EXPECT_EQ(welcome_location(), "\x01welcome");
  EXPECT_EQ(preview_location(), "\x01pv");
  EXPECT_EQ(terminal_location(), "\x01term");
  EXPECT_EQ(trash_location(), "\x01trash");
  EXPECT_EQ(tag_location(4294967295u), "\x01tag:4294967295");
  EXPECT_EQ(sidebar_section_location(7), "\x01side:7");
  EXPECT_EQ(device_location("phone", "DCIM/a"), "\x01" "dev:phone\x02" "DCIM/a");
  EXPECT_EQ(archive_location("/x/a.zip", "docs"), "\x01" "ar:/x/a.zip\x02" "docs");
  EXPECT_EQ(archive_location("/x/\xff.zip"s, ""), std::nullopt);  // not UTF-8: refused, not renamed
  // An empty origin is allowed and leaves the separator right after the colon.
  EXPECT_EQ(trash_item_location("", "/t/files/a"), "\x01trash:\x02/t/files/a");

  EXPECT_EQ(parse_tag_location(tag_location(42)), 42u);
  EXPECT_EQ(parse_sidebar_section_location(sidebar_section_location(255)), 255);
}

// The empty text is This PC and fails all four predicates, so "not virtual" must not be taken to
// mean "real".
TEST(Location, ThisPcIsNeitherVirtualNorReal) {
  EXPECT_FALSE(is_virtual_location(""));
  EXPECT_FALSE(is_real_location(""));
  EXPECT_FALSE(is_plain_fs_path(""));
  EXPECT_FALSE(is_absolute_real_path(""));
}

TEST(Location, ClassPredicates) {
  // The first byte alone decides: an unknown form and invalid UTF-8 both count as virtual, while a
  // "\x01" further in does not.
  EXPECT_TRUE(is_virtual_location("\x01whatever"));
  EXPECT_TRUE(is_virtual_location("\x01\xff"s));
  EXPECT_FALSE(is_virtual_location("/\x01"));
  EXPECT_TRUE(is_real_location("rel"));
  EXPECT_FALSE(is_absolute_real_path("rel"));
  EXPECT_TRUE(is_absolute_real_path("/x"));
  EXPECT_FALSE(is_real_location(trash_location()));

  EXPECT_TRUE(is_plain_fs_path("/x"));
  for (const auto& v : {welcome_location(), preview_location(), terminal_location(), trash_location(), tag_location(1),
                        sidebar_section_location(1), device_location("d", ""), *archive_location("/a.zip", "")}) {
    EXPECT_FALSE(is_plain_fs_path(v));
  }

  EXPECT_TRUE(is_unc_path("\\\\server\\share"));
  // This prefix also starts with two backslashes, yet it names a local drive and not a share.
  EXPECT_FALSE(is_unc_path("\\\\?\\C:\\x"));
  EXPECT_FALSE(is_unc_path("/x"));
}

TEST(Location, TrashItemParts) {
  EXPECT_EQ(parse_trash_item_location("\x01trash:/home/u/a\x02/t/files/a"),
            (TrashItemParts{.origin = "/home/u/a", .item = "/t/files/a"}));
  // An empty origin reads back as nullopt, not as an empty string. The item has no such freedom:
  // without it, or without the separator, the text is no Trash item.
  EXPECT_EQ(parse_trash_item_location("\x01trash:\x02/t/files/a"), (TrashItemParts{.origin = std::nullopt, .item = "/t/files/a"}));
  EXPECT_FALSE(is_trash_item_location("\x01trash:/home/u/a\x02"));
  EXPECT_FALSE(is_trash_item_location("\x01trash:/home/u/a"));
  EXPECT_FALSE(is_trash_item_location(trash_location()));
}

TEST(Location, DeviceParts) {
  EXPECT_EQ(parse_device_location("\x01" "dev:phone\x02" "DCIM/x"), (DeviceParts{.device_id = "phone", .inner = "DCIM/x"}));
  EXPECT_TRUE(is_device_root_location("\x01" "dev:phone\x02"));
  EXPECT_FALSE(is_device_root_location("\x01" "dev:phone\x02" "DCIM"));
  EXPECT_FALSE(is_device_location("\x01" "dev:\x02" "DCIM"));
  // The title is the last part of the inner path, or the device id at the device's root.
  EXPECT_EQ(device_location_title("\x01" "dev:phone\x02" "DCIM/x"), "x");
  EXPECT_EQ(device_location_title("\x01" "dev:phone\x02"), "phone");
  EXPECT_EQ(device_location_title("/x"), std::nullopt);
}

TEST(Location, NestedArchiveRoundTripAndParentChain) {
  const Location outer_root = *archive_location("/x/a.zip", "");
  const Location a = *archive_location("/x/a.zip", "docs/b.zip");
  const Location l = *archive_location(a, "img/c");
  EXPECT_EQ(l, "\x01" "ar:\x01" "ar:/x/a.zip\x02" "docs/b.zip\x02" "img/c");

  // The outer text holds two separators, and the split falls on the last one: everything before it
  // is the inner archive's own location. This works because an inner path may not hold a separator
  // itself.
  EXPECT_EQ(parse_archive_location(l), (ArchiveParts{.archive = a, .inner = "img/c"}));
  EXPECT_EQ(archive_file_path(l), "/x/a.zip");
  EXPECT_EQ(outermost_archive_path(l), "/x/a.zip");
  EXPECT_EQ(archive_file_path("/x/a.zip"), std::nullopt);

  std::vector<std::string> chain;
  std::optional<Location> up = l;
  // Each step drops one inner component. From the root of b.zip the next step is "docs" in a.zip,
  // the folder that holds b.zip, and from the root of a.zip it is the real folder "/x". That first
  // real path is still recorded before the loop ends.
  while ((up = archive_location_parent(*up))) {
    chain.push_back(*up);
    if (!is_archive_location(*up)) break;
  }
  const std::vector<std::string> expected = {*archive_location(a, "img"), *archive_location(a, ""),
                                             *archive_location("/x/a.zip", "docs"), outer_root, "/x"};
  EXPECT_EQ(chain, expected);
  EXPECT_EQ(archive_location_parent("/x"), std::nullopt);
  EXPECT_EQ(archive_location_parent(*archive_location("/a.zip", "")), "/");
  // A bare file name has no folder part to go up to, unlike "/a.zip", whose parent is "/".
  EXPECT_EQ(archive_location_parent(*archive_location("a.zip", "")), std::nullopt);
}

TEST(Location, ArchiveTitles) {
  const Location a = *archive_location("/x/a.zip", "docs/b.zip");
  EXPECT_EQ(archive_location_title(*archive_location(a, "img/c")), "c");
  // At an archive's root the title is the file name of the innermost archive, not of the outermost
  // one on disk.
  EXPECT_EQ(archive_location_title(*archive_location(a, "")), "b.zip");
  EXPECT_EQ(archive_location_title(*archive_location("/x/a.zip", "")), "a.zip");
  EXPECT_EQ(archive_location_title("/x/a.zip"), std::nullopt);
}

// Member names and Trash origins come from files anyone can make: a name
// that holds a separator byte would move where the location splits, and a
// ".." or a leading "/" would lead out of the archive or the Trash.
TEST(Location, OutsidePartsThatWouldChangeTheSplitAreRefused) {
  // The s suffix keeps the NUL: without it "a\0b" would end up as plain "a" and be accepted.
  for (const std::string& inner : {"a\x02" "b"s, "a\x01" "b"s, "a\0b"s, "../etc"s, "docs/../../x"s, ".."s, "/etc/passwd"s}) {
    EXPECT_EQ(archive_location("/x/a.zip", inner), std::nullopt) << inner;
    // The same text written by hand never reads back as that member.
    EXPECT_NE(parse_archive_location("\x01" "ar:/x/a.zip\x02"s + inner),
              (ArchiveParts{.archive = "/x/a.zip", .inner = inner}))
        << inner;
  }
  EXPECT_EQ(archive_location("/x/a\0.zip"s, "docs"), std::nullopt);
  // Only a whole ".." component is refused; dots that are part of a longer name are fine.
  EXPECT_TRUE(archive_location("/x/a.zip", "..a/b..").has_value());

  for (const std::string& origin : {"/home/u/a\x02/etc/passwd"s, "/home/u/\x01x"s, "/home/u/a\0b"s, "/home/u/../../etc"s}) {
    EXPECT_EQ(trash_item_location(origin, "/t/files/a"), std::nullopt) << origin;
  }
  // The item half is checked for ".." like the origin, and the parser repeats the check on text
  // that no builder made.
  EXPECT_EQ(trash_item_location("/home/u/a", "/t/files/../../../etc"), std::nullopt);
  EXPECT_FALSE(is_trash_item_location("\x01trash:/a/../b\x02/t/files/a"));
}

TEST(Location, FileNameOf) {
  EXPECT_EQ(file_name_of("/x/a.zip"), "a.zip");
  EXPECT_EQ(file_name_of("/x/dir/"), "dir");
  EXPECT_EQ(file_name_of("/x/dir/."), "dir");
  EXPECT_EQ(file_name_of("/"), "/");
  // A path that ends in no usable name comes back whole, while a trailing "/" or "/." is skipped.
  // Invalid bytes become U+FFFD, so the result may differ from the name on disk.
  EXPECT_EQ(file_name_of("/x/.."), "/x/..");
  EXPECT_EQ(file_name_of("name"), "name");
  EXPECT_EQ(file_name_of("/x/\xff"s), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace quorin::fs
