/*
 * Checks the text form of the folder view memory in both directions. A record is one line holding
 * a stamp, a comma-separated field list or "-" for a default view, and the folder's key. Most
 * tests format a map, compare the exact text and parse it again, while the others feed
 * hand-written lines to the parser. Both directions share the same icon level table, since the
 * text holds pixels and the view holds a level.
 */
#include "store/folder_views/folder_views_ini.h"

#include <array>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quorin::store {
namespace {

constexpr std::string_view kHeader = "# quorin folder view memory — 每个文件夹记住的视图与排序\n";
// A view's icon level is an index into this table and the file stores the pixel size found there:
// level 2 is written as ipx:72.
constexpr std::array<std::uint16_t, 4> kIconLevels = {16, 32, 72, 152};

FolderViewMap parse(std::string_view text) { return parse_folder_views(text, kIconLevels); }
std::string format(const FolderViewMap& views) { return format_folder_views(views, kIconLevels); }
StampedFolderView stamped(std::uint64_t stamp) { return {.stamp = stamp, .view = default_folder_view()}; }

TEST(FolderViewsIni, WritesOnlyWhatDiffersFromTheDefaultAndReadsItBack) {
  FolderView every;
  every.view_mode = ViewMode::Gallery;
  every.icon_level = 2;
  every.view_variant = 3;
  every.zoom_percent = {130, 85, 200};
  every.sort_key = SortKey::Size;
  every.sort_ascending = false;
  every.placement = FolderPlacement::Mixed;
  every.group_by = GroupBy::Extension;
  // The side fields do not share one numbering. Here 2 is written as l, gallery_details_side 1 is
  // written as t, and preview_side uses 0 for l and 2 for t.
  every.gallery_strip_side = 2;
  every.gallery_strip_sliding = true;
  every.gallery_strip_size = 80.5F;
  every.gallery_details_hidden = true;
  every.gallery_details_side = 1;
  every.gallery_panel_width = 300;
  every.preview_hidden = false;
  every.column_preview_hidden = true;
  every.preview_side = 0;  // left, in the details panel's own numbering
  every.preview_size = 333;
  every.info_strip_hidden = true;
  every.info_strip_height = 120;

  const FolderViewMap views = {{"/z", {.stamp = 5, .view = default_folder_view()}}, {"/a b", {.stamp = 99, .view = every}}};
  const std::string text = format(views);
  EXPECT_EQ(text, std::string(kHeader) +
                      "v = 99 m:gallery,ipx:72,ar:mosaic,zg:130,zc:85,zl:200,sk:size,sa:0,dfo:mixed,gb:ext,gsd:l,gsf:1,"
                      "gth:80.5,gim:off,gis:t,giz:300,sdm:pin,sdc:off,sdd:l,sds:333,smm:off,sms:120 /a b\n"
                      "v = 5 - /z\n");

  EXPECT_EQ(parse(text), views);
}

TEST(FolderViewsIni, KeysStayOneLineAndKeepTheirBlanks) {
  const FolderViewMap views = {{"/tmp/x\nv = 1 - /injected", stamped(1)},
                               {"/tmp/ends in blank ", stamped(2)},
                               {"/tmp/100%", stamped(3)}};
  const std::string text = format(views);
  // The reader trims a line's end, so a key's last blank must become %20 or it would be lost,
  // while inner blanks can stay. A raw line break would turn the rest of the first key into a
  // record of its own, and escaping the percent sign keeps the escapes unambiguous.
  EXPECT_EQ(text, std::string(kHeader) + "v = 3 - /tmp/100%25\nv = 2 - /tmp/ends in blank%20\nv = 1 - /tmp/x%0Av = 1 - /injected\n");
  EXPECT_EQ(parse(text), views);
}

TEST(FolderViewsIni, ReadsLinesOneByOne) {
  const FolderViewMap views = parse(
      "\xEF\xBB\xBF# comment\n"
      "v = 12 m:icons,gb:type,zz:9 /a b\n"
      "v = 13 zz:1 /unknown-only\n"
      "v = 14 sa:maybe /bad-flag\n"
      "v = 15 gth:-1,zg:70 /sizes\n"
      "v = 16 ipx:70,sdd:t /icons\n"
      "v = x - /no-stamp\n"
      "v = 17 -\n"
      "v = 18 - %01virtual\n"
      "w = 19 - /not-a-record\n"
      "v = 20 m:columns /a b\n"
      "   v = 21 - /padded   \n");

  // The five keys are /a b, /sizes, /icons, /no-stamp and /padded. An unknown field is ignored
  // beside a known one, but a line left with no usable field is dropped, as are lines with no key,
  // with a control character in the key or with another record letter.
  ASSERT_EQ(views.size(), 5U);
  const StampedFolderView& ab = views.at("/a b");
  EXPECT_EQ(ab.stamp, 12U);  // the first line of a key counts
  EXPECT_EQ(ab.view.view_mode, ViewMode::Icons);
  EXPECT_EQ(ab.view.group_by, GroupBy::Type);
  const FolderView& sizes = views.at("/sizes").view;
  // The negative size is replaced by 64, and the valid zoom on the same line still counts.
  EXPECT_EQ(sizes.gallery_strip_size, 64.0F);
  EXPECT_EQ(sizes.zoom_percent[0], 70);
  const FolderView& icons = views.at("/icons").view;
  EXPECT_EQ(icons.icon_level, 2U);    // 72 px is the nearest level
  EXPECT_EQ(icons.preview_side, 2U);  // top
  // An unreadable stamp becomes 0 and the record is kept, which makes it among the first to go
  // when the limit is reached.
  EXPECT_EQ(views.at("/no-stamp").stamp, 0U);
  EXPECT_EQ(views.at("/no-stamp").view, default_folder_view());
  EXPECT_TRUE(views.contains("/padded"));
}

TEST(FolderViewsIni, KeepsTheNewestFiveHundredTwelve) {
  // 600 folders, three to a stamp; keys run the other way round, so that
  // a smaller key never comes from file order.
  std::string text(kHeader);
  const auto key = [](int i) { return fmt::format("/f{:03}", 599 - i); };
  for (int i = 0; i < 600; ++i) text += fmt::format("v = {} - {}\n", i / 3, key(i));
  const FolderViewMap views = parse(text);

  ASSERT_EQ(views.size(), kFolderViewLimit);
  // 88 go: stamps 0..28 whole (87), then of stamp 29 (i = 87, 88, 89) the
  // smallest key, which is line 89's.
  for (int i = 0; i < 600; ++i) {
    const bool dropped = i < 87 || i == 89;
    EXPECT_EQ(views.contains(key(i)), !dropped) << i;
  }
}

}  // namespace
}  // namespace quorin::store
