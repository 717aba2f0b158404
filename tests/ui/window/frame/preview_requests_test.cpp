/*
 * Checks which preview decodes a frame asks for, given the view mode, cursor, panel and scroll of
 * a window. The fixture fills one tab with four entries and puts stubs in place of the decode
 * launchers, so a request can be sent and marked in flight with no decoding. Tests set up the tab,
 * call build() to get the requests as a list, and compare that list with the expected one; the
 * stepping functions such as request_window_previews are called where the effect on ui and memory
 * matters. Both ui and memory live as long as the fixture, so what one call leaves in them shapes
 * the next. The last test needs no window and checks the pictures that a single folder card asks
 * for.
 */
#include "ui/window/frame/preview_requests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/locations/path_hash.h"
#include "preview/requests/decode_slots.h"
#include "preview/requests/frame_requests.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/settings_reset.h"
#include "store/settings/view_levels.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/frame/preview_view_steps.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/page_layouts.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using preview::PreviewKind;
using Seen = std::vector<std::tuple<PreviewKind, std::uint32_t, std::uint64_t, bool>>;

// Turns requests into tuples so that one comparison covers kind, size, key, prefetch flag and
// order together. The path is not among them, so a mismatch shows up through the key.
Seen seen_of(const std::vector<preview::PreviewRequest>& requests) {
  Seen seen;
  for (const auto& r : requests) seen.emplace_back(r.kind, r.target_px, r.key, r.prefetch);
  return seen;
}

// One window whose pane lists /d: a picture, a PDF, a text file and a
// folder.
class FramePreviewRequestsTest : public ::testing::Test {
 protected:
  FramePreviewRequestsTest() : ui(new_ui_state(ctx, "/nowhere", [] {}, 800.0F)) {
    // These stores belong to the process, not to the fixture, so a level set by one test would
    // reach the next. They are reset here and again in the destructor.
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
    std::vector<fs::DirEntry> entries;
    for (const char* path : {"/d/a.png", "/d/b.pdf", "/d/n.txt", "/d/sub"}) {
      fs::DirEntry entry;
      entry.path = path;
      // Dropping three characters removes "/d/", so "/d/a.png" becomes "a.png". A listing under a
      // longer folder name would need another offset.
      entry.name = std::string(path).substr(3);
      entry.is_folder = entry.name == "sub";
      entry.size = 10;
      entries.push_back(entry);
    }
    ui::set_entries(tab(), std::move(entries), {});
    // Rows refer to entries, so the view is rebuilt after the entries are in place. The rows put
    // the folder first, while the entries keep the order of the list above.
    fs::rebuild_view(tab());
    // Decodes are never started; a counted one gives its slot back at once.
    ui.preview.launch = [](preview::DecodeJob job) {
      // An uncounted job holds no prefetch slot, so releasing one for it would upset the count.
      if (job.counted) preview::release_prefetch_slot();
      return true;
    };
    ui.preview.launch_text = [](preview::TextDecodeJob) { return true; };
  }
  ~FramePreviewRequestsTest() override {
    store::reset_all_settings_for_tests();
    store::reset_view_levels();
  }
  Tab& tab() { return active_tab(focused_pane(ui)); }
  // The window is laid out anew on each call, so a change to the tab between two calls is seen.
  // The fixed 800 by 600 size matters: it decides how many rows and pages are in view.
  PaneLayout layout() { return layout_panes(ui, Rect{0, 0, 800, 600}); }
  // Repeated calls give the same requests again, since building them does not mark them as in
  // flight; request_window_previews is the step that launches.
  FramePreviewRequests build() { return build_preview_requests(ui, memory, layout()); }

  // Members are built in declaration order and the constructor hands ctx to new_ui_state, so ctx
  // has to stay ahead of ui.
  ui::TabContext ctx;
  UiState ui;
  PreviewFrameMemory memory;
};

TEST_F(FramePreviewRequestsTest, AnIconGridAsksForThumbnailsAndNotesItsRangeOnce) {
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = store::icon_step_for_class(2);
  const FramePreviewRequests first = build();
  // The folder and the text file are in range too but ask for no thumbnail. Thumbnails in a grid
  // count as prefetches, and at this icon step they come at 256 pixels.
  EXPECT_EQ(seen_of(first.requests),
            (Seen{{PreviewKind::Image, 256, preview::thumbnail_key("/d/a.png"), true},
                  {PreviewKind::Pdf, 256, preview::pdf_thumbnail_key("/d/b.pdf"), true}}));
  ASSERT_EQ(first.icon_ranges.size(), 1U);
  // The range is half open and counts rows, not requests: 0 to 4 takes in all four rows although
  // only two of them asked for something.
  EXPECT_EQ(first.icon_ranges[0].first, 0U);
  EXPECT_EQ(first.icon_ranges[0].end, 4U);

  // The frame keeps the range: the next frame sees it unchanged.
  request_window_previews(ui, memory, layout());
  EXPECT_EQ(memory.tabs[tab().tab_id].icon_range, (std::pair<std::size_t, std::size_t>{0, 4}));
  // A range is reported only when it differs from the one in memory. That is now {0, 4}, the same
  // as this layout gives, so the list is empty.
  EXPECT_TRUE(build().icon_ranges.empty());
  EXPECT_TRUE(ui.preview.image_in_flight.contains(preview::thumbnail_key("/d/a.png")));
}

TEST_F(FramePreviewRequestsTest, AnHdGridOfFewItemsPrefetchesFullPicturesLast) {
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = store::icon_step_for_class(2);
  // HD levels are stored as percentages, so the tab's icon step is converted first. Without this
  // level the grid would ask for thumbnails only.
  ASSERT_TRUE(store::set_icon_hd_levels({store::icon_level_percent(tab().icon_level)}));
  // With the panel open the cursor's item is shown large too.
  tab().preview_hidden = false;
  tab().cursor = "/d/n.txt";
  FramePreviewRequests frame = build();
  // Built in row order, each picture's thumbnail comes before its full size. The panel's text
  // comes last and is no prefetch, because it is on show now; its size is 0 as text has no pixel
  // target.
  EXPECT_EQ(seen_of(frame.requests),
            (Seen{{PreviewKind::Image, 256, preview::thumbnail_key("/d/a.png"), true},
                  {PreviewKind::Image, 2048, preview::main_preview_key("/d/a.png"), true},
                  {PreviewKind::Pdf, 256, preview::pdf_thumbnail_key("/d/b.pdf"), true},
                  {PreviewKind::Pdf, 2048, preview::preview_page_key("/d/b.pdf", 0, true), true},
                  {PreviewKind::Text, 0, preview::main_preview_key("/d/n.txt"), false}}));
  // Ordering moves the full-size prefetches behind everything else. The five requests become the
  // two thumbnails at 0 and 1, the shown text at 2, and the two 2048 pixel prefetches at 3 and 4.
  preview::order_frame_requests(frame.requests);
  EXPECT_EQ(std::get<2>(seen_of(frame.requests)[2]), preview::main_preview_key("/d/n.txt"));
  EXPECT_EQ(std::get<1>(seen_of(frame.requests)[3]), 2048U);
  EXPECT_EQ(std::get<1>(seen_of(frame.requests)[4]), 2048U);
}

TEST_F(FramePreviewRequestsTest, TheDetailsPanelShowsTheCursorsItem) {
  tab().cursor = "/d/a.png";
  EXPECT_TRUE(build().requests.empty()) << "the panel is closed";
  tab().preview_hidden = false;
  // The large picture is asked for before its thumbnail, and neither is a prefetch because the
  // panel shows the item at once.
  EXPECT_EQ(seen_of(build().requests),
            (Seen{{PreviewKind::Image, 2048, preview::main_preview_key("/d/a.png"), false},
                  {PreviewKind::Image, 256, preview::thumbnail_key("/d/a.png"), false}}));
  // A PDF asks for the pages around the current one: 0 and 1 while its
  // count is unknown, only page 0 once it is known to have one page.
  tab().cursor = "/d/b.pdf";
  EXPECT_EQ(seen_of(build().requests),
            (Seen{{PreviewKind::Pdf, 2048, preview::preview_page_key("/d/b.pdf", 0, true), false},
                  {PreviewKind::Pdf, 2048, preview::preview_page_key("/d/b.pdf", 1, true), false}}));
  // Page counts are looked up by the hash of the path, and the record carries the path as well.
  // With a count of 1, page 1 does not exist and its request falls away.
  ui.preview.page_counts[fs::path_hash("/d/b.pdf")] = preview::PageCount{.path = "/d/b.pdf", .count = 1};
  EXPECT_EQ(build().requests.size(), 1U);
  tab().cursor = "/d/sub";
  EXPECT_TRUE(build().requests.empty());
}

// The pages a document asks for follow its layout: the continuous strip
// those in view of its scroll (and one before), not the current page's;
// two side by side the current one, one before and three after.
TEST_F(FramePreviewRequestsTest, ADocumentAsksForThePagesItsLayoutShows) {
  tab().cursor = "/d/b.pdf";
  tab().preview_hidden = false;
  ui.preview.page_counts[fs::path_hash("/d/b.pdf")] = preview::PageCount{.path = "/d/b.pdf", .count = 40};
  // Finds page numbers by comparing each request's key with the keys of all 40 pages, as a key
  // cannot be read back into a page. Requests that match no page are left out, and the order of
  // the requests is kept.
  const auto pages_asked = [&] {
    std::vector<std::uint32_t> pages;
    for (const preview::PreviewRequest& r : build().requests) {
      for (std::uint32_t p = 0; p < 40; ++p) {
        if (r.key == preview::preview_page_key("/d/b.pdf", p, true)) pages.push_back(p);
      }
    }
    return pages;
  };
  tab().current_page = 10;
  // Layout 2 is the side by side one, and 1 below is the continuous strip. From page 10 this gives
  // 9 before it and 11, 12 and 13 after it.
  tab().page_layout = 2;
  EXPECT_EQ(pages_asked(), (std::vector<std::uint32_t>{9, 10, 11, 12, 13}));
  tab().page_layout = 1;
  // The strip's scroll depends on the size of the card, so the test takes the rectangle the panel
  // really gets in this layout.
  const std::optional<Rect> card = info_panel_rect_in_window(focused_pane(ui), layout());
  ASSERT_TRUE(card);
  go_to_page(tab(), 30, 40, *card, 1.414F);
  // The current page is put far away from the scrolled place, so pages around 30 can only come
  // from the scroll.
  tab().current_page = 0;
  const std::vector<std::uint32_t> strip = pages_asked();
  // The second element is read below, so a shorter list has to end the test here.
  ASSERT_GE(strip.size(), 2U);
  EXPECT_EQ(strip.front(), 29U) << "one page before the one at the top";
  EXPECT_EQ(strip[1], 30U);
  EXPECT_LT(strip.size(), 10U) << "only what the card shows";
}

TEST_F(FramePreviewRequestsTest, TheGalleryAsksOnlyOnceSettled) {
  tab().view_mode = fs::ViewMode::Gallery;
  // Folders first: the PDF is the third row.
  tab().gallery_index = 1.5F;
  tab().gallery_target = 2.0F;
  EXPECT_TRUE(build().requests.empty());
  tab().gallery_index = 1.99F;
  // The stage's picture at full size alone, then the filmstrip's thumbnails.
  EXPECT_EQ(seen_of(build().requests),
            (Seen{{PreviewKind::Pdf, 2048, preview::preview_page_key("/d/b.pdf", 0, true), false},
                  {PreviewKind::Pdf, 2048, preview::preview_page_key("/d/b.pdf", 1, true), false},
                  {PreviewKind::Image, 256, preview::thumbnail_key("/d/a.png"), true},
                  {PreviewKind::Pdf, 256, preview::pdf_thumbnail_key("/d/b.pdf"), true}}));
}

TEST_F(FramePreviewRequestsTest, APreviewTabShowsItsPinnedFile) {
  Tab preview = ui::build_file_tab(ctx, "/nowhere", {});
  preview.preview = std::make_unique<fs::PreviewView>();
  // The pinned path lies outside the listed folder, so the request can only come from the follow
  // and not from a row or the cursor.
  preview.preview->follow.kind = fs::PreviewFollow::Kind::Pin;
  preview.preview->follow.path = "/e/doc.md";
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(std::move(preview));
  // Requests follow the active tab, so without this the pane would still show the listing of /d.
  pane.active = pane.tabs.size() - 1;
  EXPECT_EQ(seen_of(build().requests), (Seen{{PreviewKind::Text, 0, preview::main_preview_key("/e/doc.md"), false}}));
}

TEST_F(FramePreviewRequestsTest, IconGridsLearnThumbnailSizes) {
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = store::icon_step_for_class(2);
  tab().shown_icon_level = static_cast<float>(tab().icon_level);
  // This frame step comes first so that memory holds the grid's row range before any sizes are
  // learned.
  request_window_previews(ui, memory, layout());
  const std::uint64_t generation = tab().layout_generation;
  ui.preview.image_sizes[preview::thumbnail_key("/d/a.png")] = {256, 128};
  // The width does not fit in 16 bits. It is held at 0xFFFF, that is 65535, where a plain
  // narrowing would leave 70000 - 65536 = 4464.
  ui.preview.image_sizes[preview::pdf_thumbnail_key("/d/b.pdf")] = {70000, 256};
  // Sizes are stored by key alone; the owner record ties a key to the file it was decoded for.
  preview::set_key_owner(ui.preview, preview::thumbnail_key("/d/a.png"), "/d/a.png");
  preview::set_key_owner(ui.preview, preview::pdf_thumbnail_key("/d/b.pdf"), "/d/b.pdf");
  learn_thumbnail_sizes(ui, memory, layout());
  EXPECT_EQ(tab().entries[0].image_width, 256);
  EXPECT_EQ(tab().entries[0].image_height, 128);
  EXPECT_EQ(tab().entries[1].image_width, 0xFFFF);
  // Two entries changed but the generation rises by one, once for the whole call. A call that
  // learns nothing new leaves it alone, so layouts built for it stay valid.
  EXPECT_EQ(tab().layout_generation, generation + 1);
  learn_thumbnail_sizes(ui, memory, layout());
  EXPECT_EQ(tab().layout_generation, generation + 1) << "nothing changed";
}

TEST_F(FramePreviewRequestsTest, FoldersOfAnIconGridShowTheirPictures) {
  tab().view_mode = fs::ViewMode::Icons;
  tab().icon_level = store::icon_step_for_class(2);
  request_window_previews(ui, memory, layout());
  // A folder gets a card even before its pictures are known. Apart from the path the card equals a
  // default one.
  EXPECT_EQ(folder_cards(ui, memory, layout()), (std::vector<FolderCard>{{.path = "/d/sub"}}));
  ui.folder_images["/d/sub"] = {fs::FolderImage{.name = "cat.png", .modified = std::nullopt, .size = 5}};
  // The stale entry shows that the list is replaced by the folders now on show and not added to.
  ui.previewed_folders = {"/old"};
  request_folder_cards(ui, memory, layout());
  EXPECT_TRUE(ui.preview.image_in_flight.contains(preview::thumbnail_key("/d/sub/cat.png")));
  EXPECT_EQ(ui.previewed_folders, std::vector<std::string>{"/d/sub"});
}

TEST_F(FramePreviewRequestsTest, ClosedTabsTakeTheirRecordsWithThem) {
  memory.tabs[tab().tab_id].paged_item_path = "/d/b.pdf";
  // Indexing creates the record. No tab in the pane tree has this id, so the record counts as that
  // of a closed tab.
  memory.tabs[987654].paged_item_path = "/gone.pdf";
  forget_closed_tabs(memory, ui.pane_root);
  EXPECT_EQ(memory.tabs.size(), 1U);
  EXPECT_TRUE(memory.tabs.contains(tab().tab_id));
}

TEST(FolderCardRequests, ALargeCardAsksForEachPictureAroundTheLeadOnce) {
  // Builds a folder of numbered pictures and returns the names asked for, in order. Cutting three
  // characters removes "/f/", and a star marks a request at the full 2048 pixels.
  const auto indices = [](const FolderCard& card, std::size_t count) {
    std::vector<fs::FolderImage> images;
    for (std::size_t i = 0; i < count; ++i) images.push_back(fs::FolderImage{.name = std::to_string(i) + ".png", .modified = std::nullopt, .size = 0});
    std::vector<preview::PreviewRequest> out;
    request_folder_card(out, card, images);
    std::vector<std::string> seen;
    for (const auto& r : out) seen.push_back(r.path.substr(3) + (r.target_px == 2048 ? "*" : ""));
    return seen;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(indices({.path = "/f", .large = true}, 3), (V{"0.png", "1.png", "2.png"}));
  // From the lead 0 the card takes the next four pictures and then two backwards, wrapping from 0
  // to 9 and 8. With only three pictures those steps meet the same ones again, and each is still
  // asked for once.
  EXPECT_EQ(indices({.path = "/f", .large = true}, 10), (V{"0.png", "1.png", "2.png", "3.png", "4.png", "9.png", "8.png"}));
  // A small card asks for its lead alone. The trailing slash is not doubled when the name is
  // joined on, or the result would read "/0.png".
  EXPECT_EQ(indices({.path = "/f/", .large = false}, 10), (V{"0.png"}));
  // A hovered card leads with its counter's picture and asks for it whole,
  // and for the pictures either side of it that its fan shows.
  EXPECT_EQ(indices({.path = "/f", .counter = 12, .hovered = true, .large = false}, 10),
            (V{"2.png", "3.png", "1.png", "2.png*"}));
  EXPECT_TRUE(indices({.path = "/f", .large = true}, 0).empty());
}

}  // namespace
}  // namespace quorin::ui
