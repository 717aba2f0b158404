#include <gtest/gtest.h>

#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "ui/views/icons/window_thumbnails.h"

namespace quorin::ui {
namespace {

// A texture uploaded under the key for `path`, as a landed decode leaves it.
void uploaded(preview::PreviewState& previews, std::uint64_t key, const char* path, preview::ImageSize size) {
  previews.image_sizes[key] = size;
  preview::set_key_owner(previews, key, path);
}

TEST(WindowThumbnails, UploadedThumbnailsReplaceIconsUnderTheirOwnKeys) {
  Tab tab;
  for (const char* name : {"/d/a.png", "/d/b.pdf", "/d/c.png", "/d/sub", "/d/e.png"}) {
    fs::DirEntry entry;
    entry.path = name;
    entry.is_folder = std::string_view(name) == "/d/sub";
    tab.entries.push_back(entry);
  }
  preview::PreviewState state;
  const WindowPreviewLookup previews(state);
  EXPECT_FALSE(window_thumbnails(previews, tab)(0));  // nothing uploaded: icons only
  uploaded(state, preview::thumbnail_key("/d/a.png"), "/d/a.png", {256, 128});
  // A PDF's grid picture is its first page under the PDF thumbnail key.
  uploaded(state, preview::pdf_thumbnail_key("/d/b.pdf"), "/d/b.pdf", {181, 256});
  uploaded(state, preview::thumbnail_key("/d/b.pdf"), "/d/b.pdf", {1, 1});
  uploaded(state, preview::thumbnail_key("/d/sub"), "/d/sub", {1, 1});
  // A picture kept under e.png's key but decoded from another file (the
  // two names hash alike) is not e.png's.
  uploaded(state, preview::thumbnail_key("/d/e.png"), "/elsewhere/x.png", {64, 64});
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
  EXPECT_FALSE(lookup(4));   // another file's picture
  EXPECT_FALSE(lookup(99));  // past the entries
}

TEST(WindowThumbnails, IconPicturesOnceRendered) {
  preview::PreviewState state;
  const WindowPreviewLookup previews(state);
  const fs::IconKey txt = fs::IconKey::extension("txt");
  const std::uint64_t key = preview::icon_texture_key(txt, 256);
  EXPECT_FALSE(icon_texture(previews, txt, 256));  // not rendered yet: the atlas icon
  state.image_sizes[key] = {200, 100};
  EXPECT_FALSE(icon_texture(previews, txt, 512)) << "a larger picture is another one";
  const auto ready = icon_texture(previews, txt, 256);
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->texture_key, key);
  EXPECT_EQ(ready->width, 200.0F);
  EXPECT_EQ(ready->height, 100.0F);
  EXPECT_FALSE(icon_texture(previews, fs::IconKey::extension("pdf"), 256));
  // A key a file's decode owns holds that file's picture, not the icon.
  preview::set_key_owner(state, key, "/d/crafted");
  EXPECT_FALSE(icon_texture(previews, txt, 256));
}

}  // namespace
}  // namespace quorin::ui
