#include "ui/views/preview/preview_lookup.h"

#include <gtest/gtest.h>

#include "ui/views/preview/card_test_support.h"

namespace quorin::ui {
namespace {

using card_testing::Tables;

TEST(PreviewLookup, EachKindProbesOnlyItsOwnTables) {
  Tables t;
  // Everything a picture could have, stored under a text file's keys too.
  for (const char* path : {"/d/a.png", "/d/n.txt"}) {
    t.texture(preview::main_preview_key(path), path);
    t.texture(preview::thumbnail_key(path), path);
    t.state.page_counts[fs::path_hash(path)] = preview::PageCount{.path = path, .count = 3};
  }
  EXPECT_TRUE(t.lookup.preview_image("/d/a.png"));
  EXPECT_TRUE(t.lookup.thumbnail("/d/a.png"));
  EXPECT_FALSE(t.lookup.page_count("/d/a.png")) << "a picture has no pages";
  // A text file asks for nothing but its text: no picture, no pages, and
  // it waits for its text instead of saying there is no preview.
  EXPECT_FALSE(t.lookup.preview_image("/d/n.txt"));
  EXPECT_FALSE(t.lookup.thumbnail("/d/n.txt"));
  EXPECT_FALSE(t.lookup.page_count("/d/n.txt"));
  EXPECT_FALSE(t.lookup.text_preview("/d/n.txt"));
  EXPECT_FALSE(t.lookup.no_preview("/d/n.txt"));
}

TEST(PreviewLookup, NoPreviewAndFailureTexts) {
  Tables t;
  t.failure(preview::thumbnail_key("/d/b.jpg"), "/d/b.jpg", "broken header");
  t.failure(preview::main_preview_key("/d/c.jpg"), "/d/c.jpg", "too large");
  t.failure(preview::thumbnail_key("/d/c.jpg"), "/d/c.jpg", "thumb fails too");
  struct Case {
    const char* path;
    bool no_preview;
    std::optional<std::string_view> failure;
  };
  const Case cases[] = {
      {"/d/a.jpg", false, std::nullopt},               // still on its way
      {"/d/b.jpg", true, "broken header"},             // only its thumbnail failed
      {"/d/c.jpg", true, "too large"},                 // the path's own message first
      {"/d/x.unknownkind", true, std::nullopt},        // no preview kind at all
      {"/d/s.xlsx", false, std::nullopt},              // sheets, PDFs and texts load
      {"/d/p.pdf", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.lookup.no_preview(c.path), c.no_preview) << c.path;
    EXPECT_EQ(t.lookup.failure_text(c.path), c.failure) << c.path;
  }
}

TEST(PreviewLookup, CombinationsFallBackInOrder) {
  Tables t;
  const std::string pdf = "/d/p.pdf";
  EXPECT_FALSE(t.lookup.thumbnail_or_pdf_thumbnail(pdf));
  t.texture(preview::pdf_thumbnail_key(pdf), pdf, {181, 256});
  t.texture(preview::preview_page_key(pdf, 0, true), pdf, {1240, 1754});
  // A PDF is no media file: its first page and its own thumbnail stand in.
  EXPECT_EQ(t.lookup.image_or_first_page(pdf), (PreviewTexture{preview::preview_page_key(pdf, 0, true), 1240, 1754}));
  EXPECT_EQ(t.lookup.thumbnail_or_pdf_thumbnail(pdf), (PreviewTexture{preview::pdf_thumbnail_key(pdf), 181, 256}));
  // A picture's own thumbnail comes first.
  t.texture(preview::thumbnail_key("/d/a.png"), "/d/a.png", {256, 192});
  EXPECT_EQ(t.lookup.thumbnail_or_pdf_thumbnail("/d/a.png")->width, 256U);
}

// Keys are hashes of paths: what was decoded for one name and landed under
// a key another name shares is never shown for the other.
TEST(PreviewLookup, AResultLandedForAnotherPathIsNeverThisPaths) {
  Tables t;
  const std::string mine = "/d/mine.png", other = "/elsewhere/other.png";
  t.texture(preview::main_preview_key(mine), other);
  t.texture(preview::thumbnail_key(mine), other);
  t.failure(preview::thumbnail_key("/d/ok.png"), other, "not mine");
  const std::string pdf = "/d/p.pdf";
  t.texture(preview::preview_page_key(pdf, 0, true), "/elsewhere/q.pdf");
  t.state.page_counts[fs::path_hash(pdf)] = preview::PageCount{.path = "/elsewhere/q.pdf", .count = 9};
  EXPECT_FALSE(t.lookup.preview_image(mine));
  EXPECT_FALSE(t.lookup.thumbnail(mine));
  EXPECT_FALSE(t.lookup.no_preview("/d/ok.png"));
  EXPECT_FALSE(t.lookup.failure_text("/d/ok.png"));
  EXPECT_FALSE(t.lookup.page_texture(pdf, 0));
  EXPECT_FALSE(t.lookup.page_count(pdf));
}

}  // namespace
}  // namespace quorin::ui
