/*
 * Checks the readable tokens that stand for virtual places in saved window snapshots.
 * location_token writes them and parse_location_token reads them, and kSnapshotCodec hands both
 * directions to the snapshot writer and reader. The way back is not always exact: a place inside a
 * device or an archive is saved as a simpler one.
 */
#include "fs/locations/location_token.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/session/snapshot_text.h"

namespace quorin::fs {
namespace {

TEST(LocationToken, VirtualPlacesBecomeTokensAndComeBack) {
  struct Case {
    std::string location;
    std::string token;
    std::string read_back;
  };
  // A device becomes This PC, and an archive becomes the folder of its outermost file: "in.zip"
  // inside "/srv/outer.zip" is saved as "/srv". With no such folder, as for "a.zip", This PC is
  // used. The terminal and Trash items have no token and pass through unchanged.
  const std::vector<Case> cases = {
      {"", "@ThisPC", ""},
      {welcome_location(), "@Welcome", welcome_location()},
      {preview_location(), "@Preview", preview_location()},
      {trash_location(), "@Trash", trash_location()},
      {sidebar_section_location(4), "@Side:4", sidebar_section_location(4)},
      {tag_location(4000000000u), "@Tag:4000000000", tag_location(4000000000u)},
      {device_location("phone", "DCIM"), "@ThisPC", ""},
      {*archive_location("/home/u/a.zip", "docs/x"), "/home/u", "/home/u"},
      {*archive_location(*archive_location("/srv/outer.zip", "in.zip"), "deep"), "/srv", "/srv"},
      {*archive_location("/a.zip", "x"), "/", "/"},
      {*archive_location("a.zip", "x"), "@ThisPC", ""},
      {"/home/u/@Trash", "/home/u/@Trash", "/home/u/@Trash"},
      {terminal_location(), terminal_location(), terminal_location()},
      {*trash_item_location("/home/u/f", "/home/u/.local/share/Trash/files/f"),
       *trash_item_location("/home/u/f", "/home/u/.local/share/Trash/files/f"),
       *trash_item_location("/home/u/f", "/home/u/.local/share/Trash/files/f")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(location_token(c.location), c.token) << c.location;
    EXPECT_EQ(parse_location_token(c.token), c.read_back) << c.token;
  }
}

// A token that does not parse is returned as it stands, so it reads as an ordinary path. Case
// matters, and "@Devices" is a second spelling of This PC.
TEST(LocationToken, OnlyValidNumbersMakeSectionsAndTags) {
  EXPECT_EQ(parse_location_token("@Devices"), "");
  EXPECT_EQ(parse_location_token("@Side:+2"), sidebar_section_location(2));
  EXPECT_EQ(parse_location_token("@Side:256"), "@Side:256");
  EXPECT_EQ(parse_location_token("@Side:x"), "@Side:x");
  EXPECT_EQ(parse_location_token("@Tag:"), "@Tag:");
  EXPECT_EQ(parse_location_token("@Tag:4294967296"), "@Tag:4294967296");
  EXPECT_EQ(parse_location_token("@thispc"), "@thispc");
}

TEST(LocationToken, SnapshotTextWritesTokensThroughTheCodec) {
  store::TabSnapshot welcome;
  welcome.location = welcome_location();
  // The newline in the second entry must come out as %0A, since each history entry takes one line
  // of the snapshot.
  welcome.history = {"", "/home/u\n", welcome.location};
  welcome.history_index = 2;
  const store::WindowSnapshot snapshot{
      .root = store::SnapshotNode{store::SnapshotLeaf{.tabs = {welcome}, .columns = std::nullopt, .active = 0}},
      .focused = 0};
  std::string text;
  store::write_window_snapshot(text, snapshot, kSnapshotCodec);
  EXPECT_EQ(text, "focused 0\nL 0 1\nT list name asc mixed @Welcome\nH 2\nY @ThisPC\nY /home/u%0A\nY @Welcome\n");

  std::vector<std::string_view> lines;
  // The lines are views into text, so text has to stay unchanged until the snapshot is read back.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(std::string_view(text).substr(at, end - at));
  }
  store::LineSource source(lines);
  EXPECT_EQ(store::read_window_snapshot(source, kSnapshotCodec), snapshot);
}

}  // namespace
}  // namespace quorin::fs
