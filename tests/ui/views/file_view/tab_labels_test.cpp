/*
 * Checks that the labels a tab keeps beside its model follow the model's counts, name and listing
 * state. The tests build a tab, write model fields directly and then call an update or sync
 * function, because a field write alone leaves the labels as they were. sync_tab_labels reshapes
 * just the labels whose text differs, while update_count_labels reshapes the counts even when
 * nothing changed.
 */
#include "ui/views/file_view/tab_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fs/english_texts.h"
#include "fs/listing/dir_listing.h"
#include "support/temp_dir.h"
#include "text/text_layout.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

using quorin::testing::EnglishTexts;

TEST(TabLabels, CountsAndTheHiddenNote) {
  EnglishTexts english;
  const TabContext ctx;
  Tab tab = build_file_tab(ctx, "/d", {});
  tab.folder_count = 1260;
  tab.file_count = 3;
  tab.listing_extra.hidden_count = 4;
  update_count_labels(tab, ctx);
  // 1260 is 1.26 thousand, shown with one decimal, so it rounds up to 1.3k.
  EXPECT_EQ(tab.folder_count_label.text, "1.3k");
  EXPECT_EQ(tab.file_count_label.text, "3");
  ASSERT_TRUE(tab.hidden_count_label);
  EXPECT_EQ(tab.hidden_count_label->text, "4 hidden");
  // A count of zero takes the label away instead of leaving "0 hidden".
  tab.listing_extra.hidden_count = 0;
  update_count_labels(tab, ctx);
  EXPECT_FALSE(tab.hidden_count_label);
}

TEST(TabLabels, TheStatusMessageComesAndGoesWithTheListing) {
  EnglishTexts english;
  ::quorin::testing::TempDir dir;
  const std::string gone = dir.mkdir("gone").string();
  const TabContext ctx;
  Tab tab = build_file_tab(ctx, gone, {});
  // The folder goes after the tab is built, so the breadcrumbs still name it; the index expected
  // below is that of the last part.
  std::filesystem::remove(gone);

  EXPECT_EQ(update_listing_labels(tab, ctx, fs::kListingNotFound), tab.breadcrumb_parts.size() - 1);
  ASSERT_TRUE(tab.listing_status_label);
  EXPECT_EQ(tab.listing_status_label->text, "This location no longer exists or is inaccessible");
  update_listing_labels(tab, ctx, fs::kListingPermissionDenied);
  EXPECT_EQ(tab.listing_status_label->text.substr(0, 38), "No permission to access this location ");
  update_listing_labels(tab, ctx, fs::kListed);
  EXPECT_FALSE(tab.listing_status_label);
}

// A label is shaped again only when the model's text changed; a change of
// font shapes it again whatever its text.
TEST(TabLabels, LabelsFollowTheModelsTexts) {
  EnglishTexts english;
  TabContext ctx;
  int shaped = 0;
  ctx.shape_label = [&shaped](std::string_view) {
    ++shaped;
    return std::make_shared<const text::TextLayout>();
  };
  Tab tab = build_file_tab(ctx, "/d", {});
  // Building shapes labels too, so the later counts are taken relative to this one.
  const int after_build = shaped;
  EXPECT_GT(after_build, 0);
  sync_tab_labels(tab, ctx);
  EXPECT_EQ(shaped, after_build) << "nothing changed";
  tab.file_count = 7;
  tab.display_name = "renamed";
  sync_tab_labels(tab, ctx);
  EXPECT_EQ(shaped, after_build + 2);
  EXPECT_EQ(tab.file_count_label.text, "7");
  EXPECT_EQ(tab.display_name_label.text, "renamed");
  update_count_labels(tab, ctx);
  // No text changed since the sync, yet the folder and file counts are both shaped again.
  EXPECT_EQ(shaped, after_build + 4);
}

}  // namespace
}  // namespace quorin::ui
