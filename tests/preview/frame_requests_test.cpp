#include <gtest/gtest.h>

#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "fs/locations/path_hash.h"
#include "preview/requests/frame_requests.h"
#include "preview/requests/preview_keys.h"

namespace quorin::preview {
namespace {

TEST(PreviewKeys, EachPurposeHasItsOwnKey) {
  const std::string path = "/pics/cat.png";
  const std::uint64_t h = fs::path_hash(path);
  EXPECT_EQ(main_preview_key(path), h);
  EXPECT_EQ(thumbnail_key(path), h ^ 0x7468756D625F3235ULL);
  EXPECT_EQ(pdf_thumbnail_key(path), h ^ 0x5044465F74686D62ULL);
  // A PDF's first page at full size is set apart from its main key; a
  // plug-in document's first page is the main key itself.
  EXPECT_EQ(preview_page_key(path, 0, true), h ^ 0x5044465F70675F00ULL);
  EXPECT_EQ(preview_page_key(path, 2, true), h ^ 0x5044465F70675F00ULL ^ (2 * 0x9e3779b97f4a7c15ULL));
  EXPECT_EQ(preview_page_key(path, 0, false), h);
  EXPECT_EQ(preview_page_key(path, 3, false), h ^ 0x504c475f70675f00ULL ^ (3 * 0x9e3779b97f4a7c15ULL));
  EXPECT_EQ(sheet_cache_key(path, 1), h ^ 0x53484545545f6b00ULL ^ 0x9e3779b97f4a7c15ULL);
  const fs::IconKey pdf_icon = fs::IconKey::extension("pdf");
  EXPECT_EQ(icon_texture_key(pdf_icon, 256), (fs::IconKeyHash{}(pdf_icon) ^ 0x6C6172675F69636EULL) + 256 * 0x9e3779b97f4a7c15ULL);
  EXPECT_NE(icon_texture_key(pdf_icon, 512), icon_texture_key(pdf_icon, 256));
}

// Every request is made one way: nothing ahead of need, each kind with
// only what it carries.
TEST(PreviewRequests, NewRequestKeepsWhatItIsGiven) {
  const std::string png = "/d/a.png";
  const FileStamp stamp{.size = 9, .seconds = 5, .nanoseconds = 1};
  const PreviewRequest thumb = new_preview_request(thumbnail_key(png), png, stamp, image_request(kThumbnailPx));
  PreviewRequest full = new_preview_request(main_preview_key(png), png, stamp, image_request(kMainViewPx));
  EXPECT_EQ(full.path, png);
  EXPECT_EQ(full.stamp, stamp);
  EXPECT_FALSE(full.prefetch);
  // The two requests of one picture differ only in size and key.
  full.target_px = kThumbnailPx;
  full.key = thumbnail_key(png);
  EXPECT_EQ(full, thumb);
  struct Case {
    RequestKind kind;
    PreviewKind tag;
    std::uint32_t max_dimension;
    std::uint16_t page;
    std::uint64_t sheet;
  };
  const Case cases[] = {
      {text_request(), PreviewKind::Text, 0, 0, 0},
      {sheet_request(2), PreviewKind::Sheet, 0, 0, 2},
      {pdf_page_request(3, kMainViewPx), PreviewKind::Pdf, kMainViewPx, 3, 0},
      {plugin_page_request(1, kMainViewPx), PreviewKind::Plugin, kMainViewPx, 1, 0},
  };
  for (const Case& c : cases) {
    const PreviewRequest r = new_preview_request(7, "/d/f", stamp, c.kind);
    EXPECT_EQ(r.kind, c.tag);
    EXPECT_EQ(r.target_px, c.max_dimension);
    EXPECT_EQ(r.page, c.page);
    EXPECT_EQ(r.sheet, c.sheet);
    EXPECT_EQ(r.key, 7U);
    EXPECT_FALSE(r.prefetch);
  }
}

using Seen = std::vector<std::tuple<PreviewKind, std::uint32_t, std::uint64_t, bool>>;

Seen seen_of(const std::vector<PreviewRequest>& out) {
  Seen seen;
  for (const auto& r : out) seen.emplace_back(r.kind, r.target_px, r.key, r.prefetch);
  return seen;
}

TEST(PreviewRequests, ThumbnailsOfOneListedItem) {
  const FileStamp stamp{.size = 7};
  const auto requested = [&](std::string_view path, bool large, bool plugins) {
    std::vector<PreviewRequest> out;
    request_item_previews(out, path, stamp, large, plugins);
    return seen_of(out);
  };
  const std::string png = "/d/a.PNG", mp3 = "/d/b.mp3", pdf = "/d/c.pdf", txt = "/d/n.txt";
  EXPECT_EQ(requested(png, false, true), (Seen{{PreviewKind::Image, 256, thumbnail_key(png), true}}));
  EXPECT_EQ(requested(mp3, true, false),
            (Seen{{PreviewKind::Image, 256, thumbnail_key(mp3), true}, {PreviewKind::Image, 2048, main_preview_key(mp3), true}}));
  EXPECT_EQ(requested(pdf, true, true),
            (Seen{{PreviewKind::Pdf, 256, pdf_thumbnail_key(pdf), true},
                  {PreviewKind::Pdf, 2048, preview_page_key(pdf, 0, true), true}}));
  EXPECT_EQ(requested(txt, true, true), Seen{});
  // Thumbnails are never asked of archive members, however previewable.
  EXPECT_EQ(requested(*fs::archive_location("/d/z.zip", "pics/a.png"), true, true), Seen{});
}

TEST(PreviewRequests, ShownItemsByKind) {
  std::vector<PreviewRequest> out;
  const auto shown = [&](std::string_view path, bool thumbnail, std::vector<std::uint32_t> pages = {}) {
    out.clear();
    request_shown_item(out, ShownItem{.path = path, .sheet = 0, .with_thumbnail = thumbnail}, pages);
    return seen_of(out);
  };
  EXPECT_EQ(shown("/d/a.jpg", true), (Seen{{PreviewKind::Image, 2048, main_preview_key("/d/a.jpg"), false},
                                          {PreviewKind::Image, 256, thumbnail_key("/d/a.jpg"), false}}));
  // The gallery stage: the full picture only.
  EXPECT_EQ(shown("/d/a.jpg", false), (Seen{{PreviewKind::Image, 2048, main_preview_key("/d/a.jpg"), false}}));
  // An archive member is shown full size, never as a thumbnail.
  const std::string member = *fs::archive_location("/d/z.zip", "a.png");
  ASSERT_TRUE(fs::is_archive_location(member));
  EXPECT_EQ(shown(member, true), (Seen{{PreviewKind::Image, 2048, main_preview_key(member), false}}));
  EXPECT_EQ(shown("/d/n.md", true), (Seen{{PreviewKind::Text, 0, main_preview_key("/d/n.md"), false}}));
  EXPECT_EQ(shown("/d/c.pdf", true, {0, 1, 1}),
            (Seen{{PreviewKind::Pdf, 2048, preview_page_key("/d/c.pdf", 0, true), false},
                  {PreviewKind::Pdf, 2048, preview_page_key("/d/c.pdf", 1, true), false}}));
  EXPECT_EQ(shown("/d/x.unknown", true), Seen{});

  // A spreadsheet is keyed by the path it is read from, as the views look
  // it up (a link's target).
  out.clear();
  request_shown_item(out, ShownItem{.path = "/real/b.xlsx", .sheet = 2}, {});
  ASSERT_EQ(out.size(), 1U);
  EXPECT_EQ(out[0].kind, PreviewKind::Sheet);
  EXPECT_EQ(out[0].path, "/real/b.xlsx");
  EXPECT_EQ(out[0].key, sheet_cache_key("/real/b.xlsx", 2));
  EXPECT_EQ(out[0].sheet, 2U);
}

TEST(PreviewRequests, LargePrefetchesGoLast) {
  const auto req = [](PreviewKind kind, std::uint32_t px, bool prefetch, std::uint64_t key) {
    PreviewRequest r = new_preview_request(key, "/d/f", FileStamp{}, RequestKind{.tag = kind, .max_dimension = px});
    r.prefetch = prefetch;
    return r;
  };
  std::vector<PreviewRequest> list{req(PreviewKind::Image, 2048, true, 1), req(PreviewKind::Image, 256, true, 2),
                                   req(PreviewKind::Pdf, 2048, true, 3), req(PreviewKind::Image, 2048, false, 4),
                                   req(PreviewKind::Plugin, 2048, true, 5)};
  order_frame_requests(list);
  std::vector<std::uint64_t> keys;
  for (const auto& r : list) keys.push_back(r.key);
  EXPECT_EQ(keys, (std::vector<std::uint64_t>{2, 4, 5, 1, 3}));
}

TEST(PreviewRequests, PagesWorthDecoding) {
  using M = PageViewMode;
  using V = std::vector<std::uint32_t>;
  const PageStrip strip{.pitch = 100.0F, .max_scroll = 1000.0F};
  // One known page in the strip: only page 0.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 1, true, strip, 0, 500), V{0});
  // Pages 3 and 4 visible: 2 through 5.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 20, true, strip, 300, 200), (V{2, 3, 4, 5}));
  // The scroll is held to the strip's end.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 20, true, PageStrip{100.0F, 350.0F}, 5000, 100), (V{2, 3, 4, 5}));
  // A known count of 10: never page -1 or page 10.
  EXPECT_EQ(pages_to_request(M::Single, 0, 10, true, strip, 0, 0), (V{0, 1}));
  EXPECT_EQ(pages_to_request(M::Single, 9, 10, true, strip, 0, 0), (V{8, 9}));
  EXPECT_EQ(pages_to_request(M::Spread, 0, 10, true, strip, 0, 0), (V{0, 1, 2, 3}));
  EXPECT_EQ(pages_to_request(M::Single, 4, 10, true, strip, 0, 0), (V{3, 4, 5}));
  // A PDF whose count is unknown may be asked past its end.
  EXPECT_EQ(pages_to_request(M::Single, 0, std::nullopt, true, strip, 0, 0), (V{0, 1}));
  EXPECT_EQ(pages_to_request(M::Spread, 8, 10, true, strip, 0, 0), (V{7, 8, 9}));
  // A plug-in document of unknown length: the current page only.
  EXPECT_EQ(pages_to_request(M::Spread, 6, std::nullopt, false, strip, 0, 0), V{6});
}

}  // namespace
}  // namespace quorin::preview
