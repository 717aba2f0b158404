/*
 * Checks that a file tab is built complete, with its labels, columns and an empty row cache sized
 * to its entries, and that replacing the entries resets what depended on the old ones. The tab
 * context supplies the shaping and hint callbacks, and an empty context is enough where only the
 * label texts matter. Expected texts are English, so the tests that compare them set up
 * EnglishTexts before building a tab.
 */
#include "ui/views/file_view/tab_build.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "support/temp_dir.h"
#include "text/text_layout.h"

namespace quorin::ui {
namespace {

using quorin::testing::EnglishTexts;

fs::DirEntry entry(std::string name, bool folder) {
  fs::DirEntry e;
  // The path has to be built before the name is moved from on the next line.
  e.path = "/d/" + name;
  e.name = std::move(name);
  e.is_folder = folder;
  return e;
}

TEST(TabBuild, AFolderTabComesWithItsLabelsAnEmptyRowCacheAndOneColumn) {
  EnglishTexts english;
  const Tab tab = build_file_tab(TabContext{}, "/d", {entry("b.txt", false), entry("a", true), entry("C.txt", false)});
  EXPECT_EQ(tab.row_cache.size(), 3U);
  EXPECT_EQ(tab.folder_count_label.text, "1");
  EXPECT_EQ(tab.file_count_label.text, "2");
  EXPECT_EQ(tab.display_name_label.text, "d");
  ASSERT_EQ(tab.breadcrumb_labels.size(), 3U);
  EXPECT_EQ(tab.breadcrumb_labels[0].text, "This PC");
  EXPECT_EQ(tab.column_scrolls, std::vector<float>{0.0F});
  EXPECT_EQ(tab.column_widths.size(), 1U);
  EXPECT_FALSE(tab.listing_status_label);
  EXPECT_FALSE(tab.loading_label);
}

TEST(TabBuild, ATabFromTheSessionShowsItsListingsStatus) {
  EnglishTexts english;
  ::quorin::testing::TempDir dir;
  // The folder is never created inside the fresh temporary directory, so its listing is bound to
  // fail.
  const Tab missing = file_tab_from_session(TabContext{}, (dir.path() / "gone").string());
  ASSERT_TRUE(missing.listing_status_label);
  EXPECT_EQ(missing.listing_status_label->text, "This location no longer exists or is inaccessible");

  // A network share gets a loading label here instead of a finished listing's status.
  const Tab network = file_tab_from_session(TabContext{}, "\\\\server\\share");
  ASSERT_TRUE(network.loading_label);
  EXPECT_EQ(network.loading_label->text, "Loading…");
}

TEST(TabBuild, NewEntriesEmptyTheRowCacheAndDropTheHover) {
  EnglishTexts english;
  Tab tab = build_file_tab(TabContext{}, "/d", {entry("a", false)});
  // The hover is a row index, so it could point at a different item once the entries are replaced.
  tab.hovered_row = 0;
  set_entries(tab, {entry("X", false), entry("y", true)}, {});
  EXPECT_EQ(tab.row_cache.size(), 2U);
  EXPECT_FALSE(tab.hovered_row);
  EXPECT_TRUE(tab.changes.empty());
}

TEST(TabBuild, TheStartPageCarriesItsHints) {
  EnglishTexts english;
  TabContext ctx;
  ctx.welcome_hints = [] {
    return WelcomeHintTexts{.hints = {{"Open Settings", "Ctrl+,"}}, .keymap_revision = 4};
  };
  int shaped = 0;
  // The callback returns no layout, yet the labels still carry their text; the counter only proves
  // that shaping was asked for.
  ctx.shape_label = [&shaped](std::string_view) {
    ++shaped;
    return std::shared_ptr<const text::TextLayout>();
  };
  const Tab tab = build_file_tab(ctx, fs::welcome_location(), {});
  ASSERT_TRUE(tab.welcome_hints);
  ASSERT_EQ(tab.welcome_hints->hints.size(), 1U);
  EXPECT_EQ(tab.welcome_hints->hints[0].chord.text, "Ctrl+,");
  EXPECT_EQ(tab.welcome_hints->keymap_revision, 4U);
  EXPECT_GT(shaped, 0);
  // The same context builds an ordinary folder without hints, so the location decides and not the
  // presence of the callback.
  EXPECT_FALSE(build_file_tab(ctx, "/d", {}).welcome_hints);
}

}  // namespace
}  // namespace quorin::ui
