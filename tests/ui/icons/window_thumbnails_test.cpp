#include <gtest/gtest.h>

#include "preview/preview_keys.h"
#include "ui/icons/window_thumbnails.h"

namespace quorin::ui {
namespace {

TEST(WindowThumbnails, UploadedThumbnailsReplaceIconsUnderTheirOwnKeys) {
  fs::FileTab tab;
  for (const char* name : {"/d/a.png", "/d/b.pdf", "/d/c.png", "/d/sub"}) {
    fs::DirEntry entry;
    entry.path = name;
    entry.is_folder = std::string_view(name) == "/d/sub";
    tab.entries.push_back(entry);
  }
  preview::PreviewState previews;
  EXPECT_FALSE(window_thumbnails(previews, tab));  // nothing uploaded: icons only
  previews.image_sizes[preview::thumbnail_key("/d/a.png")] = {256, 128};
  // A PDF's grid picture is its first page under the PDF thumbnail key.
  previews.image_sizes[preview::pdf_thumbnail_key("/d/b.pdf")] = {181, 256};
  previews.image_sizes[preview::thumbnail_key("/d/b.pdf")] = {1, 1};
  previews.image_sizes[preview::thumbnail_key("/d/sub")] = {1, 1};
  const ThumbnailLookup lookup = window_thumbnails(previews, tab);
  ASSERT_TRUE(lookup);
  const auto a = lookup(0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->texture_key, preview::thumbnail_key("/d/a.png"));
  EXPECT_EQ(a->width, 256.0F);
  const auto pdf = lookup(1);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(pdf->texture_key, preview::pdf_thumbnail_key("/d/b.pdf"));
  EXPECT_EQ(pdf->height, 256.0F);
  EXPECT_FALSE(lookup(2));   // not decoded yet
  EXPECT_FALSE(lookup(3));   // folders keep their icon
  EXPECT_FALSE(lookup(99));  // past the entries
}

}  // namespace
}  // namespace quorin::ui
