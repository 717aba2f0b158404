#include "ui/views/preview/preview_readiness.h"

#include <gtest/gtest.h>

#include "ui/views/preview/card_test_support.h"

namespace quorin::ui {
namespace {

using card_testing::Tables;

// A gallery tab on one entry of /d, shown large.
Tab gallery_on(const std::string& name, bool folder) {
  Tab tab;
  tab.location = "/d";
  tab.view_mode = fs::ViewMode::Gallery;
  fs::DirEntry entry;
  entry.name = name;
  entry.path = "/d/" + name;
  entry.is_folder = folder;
  tab.entries.push_back(entry);
  tab.rows.push_back(fs::ViewRow{.match_positions = {}, .entry = 0, .depth = 0, .score = 0});
  return tab;
}

// A picture is ready by its own key; a paged file by the tab's current page
// or its first page, never by another page.
TEST(PreviewReadiness, APictureOrTheCurrentOrFirstPageIsReady) {
  Tables t;
  Tab tab;
  t.texture(preview::main_preview_key("/d/a.png"), "/d/a.png");
  EXPECT_TRUE(preview_image_ready(t.lookup, tab, "/d/a.png"));
  EXPECT_FALSE(preview_image_ready(t.lookup, tab, "/d/b.png"));

  t.pages("/d/p.pdf", 5);
  t.page("/d/p.pdf", 3, {100, 141});
  tab.current_page = 2;
  EXPECT_FALSE(preview_image_ready(t.lookup, tab, "/d/p.pdf")) << "page 3 is neither current nor first";
  tab.current_page = 3;
  EXPECT_TRUE(preview_image_ready(t.lookup, tab, "/d/p.pdf"));
  tab.current_page = 4;
  t.page("/d/p.pdf", 0, {100, 141});
  EXPECT_TRUE(preview_image_ready(t.lookup, tab, "/d/p.pdf")) << "the first page stands in";
}

// Without a ready picture only the gallery shows content: a folder and an
// item that shows a card count before anything is decoded; media, PDFs and
// texts wait for their preview.
TEST(PreviewReadiness, TheGalleryCountsFoldersAndCardsBeforeAnyDecode) {
  Tables t;
  struct Case {
    const char* name;
    bool folder;
    bool content;
  };
  const Case cases[] = {
      {"sub", true, true},          {"notes.unknownkind", false, true}, {"a.png", false, false},
      {"p.pdf", false, false},      {"n.txt", false, false},
  };
  for (const Case& c : cases) {
    Tab tab = gallery_on(c.name, c.folder);
    const std::string path = std::string("/d/") + c.name;
    EXPECT_EQ(preview_has_content(t.lookup, tab, path), c.content) << c.name;
    tab.view_mode = fs::ViewMode::Details;
    EXPECT_FALSE(preview_has_content(t.lookup, tab, path)) << c.name << " outside the gallery";
  }
  Tab tab = gallery_on("a.png", false);
  tab.view_mode = fs::ViewMode::Icons;
  t.texture(preview::main_preview_key("/d/a.png"), "/d/a.png");
  EXPECT_TRUE(preview_has_content(t.lookup, tab, "/d/a.png")) << "a ready picture counts in every view";
}

}  // namespace
}  // namespace quorin::ui
