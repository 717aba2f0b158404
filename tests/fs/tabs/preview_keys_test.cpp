/*
 * Pins the path hash to fixed values and checks what is built on it: a key for each kind of
 * preview, the decode requests for one file, and the pages of a document worth decoding. The keys
 * are the path's hash combined with a constant for the purpose, so a change to the hash moves
 * every path-based key at once.
 */
#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "fs/tabs/preview_keys.h"

namespace quorin::fs {
namespace {

TEST(PathHash, SipHash13WithZeroKeys) {
  // The two inputs cover a text shorter than one 8-byte block and one of 19 bytes, which is two
  // blocks and a remainder of three.
  EXPECT_EQ(siphash13("abc"), 13851880170939887858ULL);
  EXPECT_EQ(siphash13("0123456789abcdefXYZ"), 2899885535711926331ULL);
}

TEST(PathHash, SpellingsOfOnePathHashAlike) {
  const std::uint64_t h = path_hash("/home/user/a.txt");
  // Doubled slashes, "." parts and a trailing slash don't count, and neither does the leading
  // slash, so a relative path hashes like the absolute one. A ".." is not resolved and gives
  // another hash.
  for (const char* same : {"home/user/a.txt", "/home//user/a.txt", "/home/./user/a.txt", "/home/user/a.txt/",
                           "//home/user/./a.txt"}) {
    EXPECT_EQ(path_hash(same), h) << same;
  }
  for (const char* other : {"/home/user/a.txtx", "/home/usera.txt", "/home/user/../user/a.txt", "/home/user/.a.txt"}) {
    EXPECT_NE(path_hash(other), h) << other;
  }
  // Where one component ends matters, not only the bytes.
  EXPECT_NE(path_hash("/ab/c"), path_hash("/a/bc"));
}

TEST(PreviewKeys, EachPurposeHasItsOwnKey) {
  const std::string path = "/pics/cat.png";
  const std::uint64_t h = path_hash(path);
  // XOR with different constants keeps the keys for one path apart; the large preview uses the
  // bare hash.
  EXPECT_EQ(thumbnail_key(path), h ^ 0x7468756D625F3235ULL);
  EXPECT_EQ(pdf_thumb_key(path), h ^ 0x5044465F74686D62ULL);
  EXPECT_EQ(pdf_large_key(path), h ^ 0x5044465F70675F00ULL);
  EXPECT_EQ(large_preview_key(path), h);
  EXPECT_EQ(large_icon_key(42), 42ULL ^ 0x6C6172675F69636EULL);
}

TEST(PreviewKeys, RequestsOfOneListedFile) {
  using K = PreviewRequest::Kind;
  const std::string p = "/d/f";
  const struct {
    PreviewSource source;
    bool in_archive;
    bool large;
    bool plugins;
    std::vector<PreviewRequest> want;
  } cases[] = {
      {PreviewSource::Media, false, false, true, {{K::Media, 0, 256, thumbnail_key(p), p, true}}},
      {PreviewSource::Media,
       false,
       true,
       true,
       {{K::Media, 0, 256, thumbnail_key(p), p, true}, {K::Media, 0, 2048, path_hash(p), p, true}}},
      {PreviewSource::Media, true, true, true, {}},
      {PreviewSource::Pdf,
       false,
       true,
       false,
       {{K::PdfPage, 0, 256, pdf_thumb_key(p), p, true}, {K::PdfPage, 0, 2048, pdf_large_key(p), p, true}}},
      {PreviewSource::Plugin, false, false, true, {{K::Plugin, 0, 256, thumbnail_key(p), p, true}}},
      {PreviewSource::Plugin, false, true, false, {}},
      {PreviewSource::None, false, true, true, {}},
  };
  // A wanted large preview adds a 2048 request after the 256 one and doesn't replace it. Files in
  // an archive get no request, and a plug-in source gets none while plug-ins are off.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::vector<PreviewRequest> out;
    request_item_previews(out, p, cases[i].source, cases[i].in_archive, cases[i].large, cases[i].plugins);
    EXPECT_EQ(out, cases[i].want) << i;
  }
}

TEST(PreviewKeys, PagesWorthDecoding) {
  using M = PageViewMode;
  using V = std::vector<std::uint32_t>;
  // With a pitch of 100, scroll 300 and height 200 cover pages 3 and 4, and one neighbour on each
  // side is added. A scroll of 5000 against a limit of 350 covers 350 to 450, which is again pages
  // 3 and 4.
  const PageStrip strip{.pitch = 100.0F, .max_scroll = 1000.0F};
  // One known page in the strip: only page 0.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 1, true, strip, 0, 500), V{0});
  // Pages 3 and 4 visible: 2 through 5.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 20, true, strip, 300, 200), (V{2, 3, 4, 5}));
  // The scroll is held to the strip's end.
  EXPECT_EQ(pages_to_request(M::Strip, 0, 20, true, PageStrip{100.0F, 350.0F}, 5000, 100), (V{2, 3, 4, 5}));
  EXPECT_EQ(pages_to_request(M::Single, 4, 10, true, strip, 0, 0), (V{3, 4, 5}));
  // Page 0 has no page before it, and an unknown page count doesn't stop the next one from being
  // requested.
  EXPECT_EQ(pages_to_request(M::Single, 0, std::nullopt, true, strip, 0, 0), (V{0, 1}));
  // The spread's five-page window stops at the last page.
  EXPECT_EQ(pages_to_request(M::Spread, 8, 10, true, strip, 0, 0), (V{7, 8, 9}));
  // A plug-in document of unknown length: the current page only.
  EXPECT_EQ(pages_to_request(M::Spread, 6, std::nullopt, false, strip, 0, 0), V{6});
}

TEST(PreviewKeys, VisibleThumbnailsOnlyForFewLargeIcons) {
  // Both limits are tested at the edge: 48 is still accepted and 49 is not. The flag in the last
  // case rules thumbnails out whatever the size.
  EXPECT_TRUE(wants_visible_thumbnails(24.0F, false, 48));
  EXPECT_FALSE(wants_visible_thumbnails(24.0F, false, 49));
  EXPECT_FALSE(wants_visible_thumbnails(20.0F, false, 10));
  EXPECT_FALSE(wants_visible_thumbnails(96.0F, true, 10));
}

}  // namespace
}  // namespace quorin::fs
