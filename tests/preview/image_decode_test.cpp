/*
 * Checks that encoded pictures decode to four bytes per pixel, with the right size and colour, and
 * that the helpers for scaling, size caps and alpha do their arithmetic exactly. The fixtures
 * build solid-colour files in memory, the decoder returns an image or nothing, and one pixel from
 * the middle is then compared within a small tolerance. Damaged input may give either answer, but
 * an image that does come back must have a buffer matching its size.
 */
#include <gtest/gtest.h>

#include <random>

#include "preview/raster/area_scale.h"
#include "preview/raster/image_decode.h"
#include "preview/picture_fixtures.h"
#include "preview/raster/straight_alpha.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

using testing::Bytes;
using testing::Rgba;

// The image must not be empty. For 40 x 30 the offset is (15 * 40 + 20) * 4 = 2480; the product is
// taken in size_t so that it cannot wrap at 32 bits.
Rgba centre(const DecodedImage& image) {
  const std::size_t at = (std::size_t{image.height / 2} * image.width + image.width / 2) * 4;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

// Lossy formats may be off by a few steps.
bool near(Rgba a, Rgba b) {
  // The limit is inclusive: 252 passes for an expected 255, 251 does not.
  const auto d = [](int x, int y) { return std::abs(x - y) <= 3; };
  return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b) && d(a.a, b.a);
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Where a file holds two pictures, they differ in colour, so a decoder that picks the wrong frame
// or icon entry fails the colour check even if the size is right.
TEST(ImageDecode, EveryFormatGivesItsPicture) {
  const struct {
    const char* name;
    Bytes bytes;
    std::uint32_t width, height;
    Rgba colour;
  } cases[] = {
      {"png", testing::png_of(40, 30, kRed), 40, 30, kRed},
      {"png with alpha", testing::png_of(4, 4, {10, 20, 30, 128}), 4, 4, {10, 20, 30, 128}},
      {"16-bit png", testing::png_of(8, 6, kBlue, true), 8, 6, kBlue},
      {"grey png", testing::png_of(8, 6, {200, 200, 200}, false, true), 8, 6, {200, 200, 200}},
      {"16-bit grey png", testing::png_of(8, 6, {255, 255, 255}, true, true), 8, 6, {255, 255, 255}},
      {"jpeg", testing::jpeg_of(64, 48, kGreen), 64, 48, kGreen},
      {"animated gif: first frame", testing::gif_of(20, 10, kRed, kBlue), 20, 10, kRed},
      {"webp", testing::webp_of(30, 20, kBlue), 30, 20, kBlue},
      {"animated webp: first frame", testing::animated_webp_of(30, 20, kGreen, kRed), 30, 20, kGreen},
      {"tiff", testing::tiff_of(12, 9, kGreen), 12, 9, kGreen},
      {"bmp", testing::bmp_of(7, 5, kBlue), 7, 5, kBlue},
      {"ico: the largest bitmap entry", testing::ico_of(48, kRed, kGreen, false), 48, 48, kGreen},
      {"ico: the largest png entry", testing::ico_of(64, kRed, kBlue, true), 64, 64, kBlue},
  };
  for (const auto& c : cases) {
    // The target of 2048 is larger than every side in the table, so no case is scaled.
    const auto image = decode_image_bytes(c.bytes, 2048);
    // Must be an assertion that ends the test, since the lines below dereference the image.
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->width, c.width) << c.name;
    EXPECT_EQ(image->height, c.height) << c.name;
    EXPECT_EQ(image->pixels.size(), std::size_t{c.width} * c.height * 4) << c.name;
    EXPECT_TRUE(near(centre(*image), c.colour)) << c.name;
  }
}

// The longer side is brought down to the target and the other follows in proportion, rounded: 200
// * 256 / 300 = 170.67 gives 171. For 3 x 10000 the short side would come to 0.08 and is held at
// 1; 100 x 100 is already small enough and stays.
TEST(ImageDecode, ReducedToTheTargetNeverEnlarged) {
  const struct {
    std::uint32_t w, h, target, want_w, want_h;
  } cases[] = {{4000, 1000, 2048, 2048, 512}, {4000, 1000, 256, 256, 64}, {3, 10000, 256, 1, 256},
               {100, 100, 2048, 100, 100},    {300, 200, 256, 256, 171}};
  for (const auto& c : cases) {
    EXPECT_EQ(fit_within(c.w, c.h, c.target), (PixelSize{c.want_w, c.want_h})) << c.w << "x" << c.h;
  }
  // A real decode of each path gives the same sizes, the JPEG one after its
  // whole-factor reduction too.
  const auto png = decode_image_bytes(testing::png_of(4000, 1000, kRed), 256);
  ASSERT_TRUE(png);
  EXPECT_EQ(PixelSize(png->width, png->height), (PixelSize{256, 64}));
  EXPECT_TRUE(near(centre(*png), kRed));
  const auto jpeg = decode_image_bytes(testing::jpeg_of(300, 200, kGreen), 256);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(PixelSize(jpeg->width, jpeg->height), (PixelSize{256, 171}));
}

TEST(ImageDecode, AreaAverageWeighsCoveredShares) {
  // Two columns, black and white, into one: their mean. Three into two:
  // the middle pixel is shared half and half.
  DecodedImage two{{0, 0, 0, 255, 255, 255, 255, 255}, 2, 1};
  // The mean of 0 and 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(area_reduce(two, {1, 1}).pixels, (std::vector<std::uint8_t>{128, 128, 128, 255}));
  DecodedImage three{{0, 0, 0, 255, 90, 90, 90, 255, 255, 255, 255, 255}, 3, 1};
  // Each result covers one and a half source pixels: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 255) /
  // 1.5 = 200.
  EXPECT_EQ(area_reduce(three, {2, 1}).pixels, (std::vector<std::uint8_t>{30, 30, 30, 255, 200, 200, 200, 255}));
}

TEST(ImageDecode, SizeCapsAreCheckedFromTheHeader) {
  // 16384 x 8192 is 2^27 pixels and still passes; one row more does not.
  EXPECT_TRUE(within_image_caps(16384, 8192));
  EXPECT_FALSE(within_image_caps(16384, 8193));
  EXPECT_FALSE(within_image_caps(0, 10));
  // Only a header that claims just over the cap: refused before any pixel.
  EXPECT_FALSE(decode_image_bytes(testing::png_header_only(16384, 8193), 256));
}

TEST(ImageDecode, FilesTakeTheirFormatFromContentFirst) {
  quorin::testing::TempDir dir;
  // A PNG named .jpg decodes as the PNG it is; an unknown name with no
  // known content fails.
  testing::write_file(dir.path() / "really-png.jpg", testing::png_of(5, 5, kBlue));
  testing::write_file(dir.path() / "noise.png", testing::bytes_of("not a picture at all"));
  const auto png = decode_image_file((dir.path() / "really-png.jpg").string(), 2048);
  ASSERT_TRUE(png);
  EXPECT_TRUE(near(centre(*png), kBlue));
  // The name says PNG but the content is no picture, so the extension alone is not enough.
  EXPECT_FALSE(decode_image_file((dir.path() / "noise.png").string(), 2048));
  EXPECT_FALSE(decode_image_file((dir.path() / "missing.png").string(), 2048));
  EXPECT_FALSE(decode_image_file(dir.path().string(), 2048));  // a folder
}

TEST(ImageDecode, DamagedFilesFailWithoutHarm) {
  const std::vector<Bytes> pictures{testing::png_of(16, 16, kRed),      testing::jpeg_of(16, 16, kGreen),
                                    testing::gif_of(16, 16, kRed, kBlue), testing::webp_of(16, 16, kBlue),
                                    testing::tiff_of(16, 16, kRed),     testing::bmp_of(16, 16, kGreen),
                                    testing::ico_of(32, kRed, kGreen, false)};
  // Seeded, so that a failing round comes back the same in the next run.
  std::mt19937 random(1234);
  for (const Bytes& original : pictures) {
    // Cut short at several lengths, then with seeded bytes flipped: each
    // decode gives a picture or nothing, and the sanitizers watch.
    for (std::size_t keep : {std::size_t{0}, std::size_t{3}, original.size() / 3, original.size() - 1}) {
      const Bytes cut(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(keep));
      // Either answer is accepted for a cut file, but a picture must own a full buffer, or whoever
      // reads it by width and height would run past the end.
      if (const auto image = decode_image_bytes(cut, 64)) {
        EXPECT_EQ(image->pixels.size(), std::size_t{image->width} * image->height * 4);
      }
    }
    for (int round = 0; round < 40; ++round) {
      Bytes damaged = original;
      for (int flips = 0; flips < 4; ++flips) {
        // The XOR value is 1 to 255, never 0, so each step changes its byte; only two steps on the
        // same byte can cancel out.
        damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
      }
      if (const auto image = decode_image_bytes(damaged, 64)) {
        EXPECT_EQ(image->pixels.size(), std::size_t{image->width} * image->height * 4);
      }
    }
  }
}

TEST(ImageDecode, PremultipliedColourBecomesStraight) {
  // Four pixels, one per case. At alpha 128 a red of 128 becomes 128 * 255 / 128 = 255; alpha 0 is
  // left alone, as there is nothing to divide by; alpha 255 is unchanged; at alpha 1 a value of 1
  // becomes 255.
  std::vector<std::uint8_t> px{128, 0, 0, 128, 10, 20, 30, 0, 10, 20, 30, 255, 1, 1, 1, 1};
  make_straight_alpha(px);
  EXPECT_EQ(px, (std::vector<std::uint8_t>{255, 0, 0, 128, 10, 20, 30, 0, 10, 20, 30, 255, 255, 255, 255, 1}));
}

}  // namespace
}  // namespace quorin::preview
