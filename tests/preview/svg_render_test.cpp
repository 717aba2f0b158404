/*
 * Renders small SVG texts through render_svg and checks the size, the pixels or the refusal that
 * comes back. drawing() wraps a body in a root element, bytes_of() or gzip() turns the text into
 * input bytes, and pixel() reads one RGBA value out of the result. The second argument of
 * render_svg is the length the longer side is scaled to. The later tests press on the byte cap and
 * on how many elements, and how deep, references may produce.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "preview/requests/bounded_read.h"
#include "preview/picture_fixtures.h"
#include "preview/raster/svg_render.h"

namespace quorin::preview {
namespace {

using testing::Bytes;
using testing::bytes_of;

std::string drawing(std::string_view size, std::string_view body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(size) + ">" + std::string(body) + "</svg>";
}

// Pixels lie row by row, four bytes each and without padding: x 500, y 1000 in a 1024-wide image
// starts at byte (1000 * 1024 + 500) * 4 = 4098000. Widening y first keeps the product out of
// 32-bit arithmetic. The coordinates must lie inside the image, as nothing here checks them.
std::array<std::uint8_t, 4> pixel(const DecodedImage& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * image.width + x) * 4;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

TEST(SvgRender, ScaledToFitTheTarget) {
  const auto blue = bytes_of(drawing(R"(width="10" height="20")", R"(<rect width="10" height="20" fill="blue"/>)"));
  // The longer side, 20, becomes 2048, a scale of 102.4, so the width of 10 becomes 1024.
  const auto big = render_svg(blue, 2048);  // drawn up
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width, 1024U);
  EXPECT_EQ(big->height, 2048U);
  EXPECT_EQ(pixel(*big, 500, 1000), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  const auto small = render_svg(blue, 7);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 4U);  // 3.5 rounds away from zero
  EXPECT_EQ(small->height, 7U);
  // The view box gives the size when no width and height are written.
  const auto boxed = render_svg(bytes_of(drawing(R"(viewBox="0 0 30 10")", "")), 300);
  ASSERT_TRUE(boxed);
  // 30 by 10 units fitted to 300 is a scale of 10, hence a height of 100.
  EXPECT_EQ(boxed->height, 100U);
}

TEST(SvgRender, HalfTransparentColourIsStraight) {
  const auto red = render_svg(
      bytes_of(drawing(R"(width="4" height="4")", R"(<rect width="4" height="4" fill="#ff0000" fill-opacity="0.5"/>)")),
      4);
  ASSERT_TRUE(red);
  const auto p = pixel(*red, 2, 2);
  // Premultiplied storage would give a red near 128 here. Straight colour keeps 255 and leaves the
  // half to alpha alone.
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  // 0.5 * 255 is 127.5, so rounding either way must pass.
  EXPECT_NEAR(p[3], 128, 1);
}

Bytes gzip(const std::string& text) {
  // compressBound covers the worst case with the smaller zlib wrapper; the extra 64 bytes leave
  // room for the longer gzip header and trailer.
  Bytes gz(compressBound(text.size()) + 64);
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);  // gzip framing
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = gz.data();
  z.avail_out = static_cast<uInt>(gz.size());
  // The whole input is present and the buffer holds the worst case, so a single call with Z_FINISH
  // completes the stream. total_out is then the real length to cut to.
  deflate(&z, Z_FINISH);
  gz.resize(z.total_out);
  deflateEnd(&z);
  return gz;
}

TEST(SvgRender, CompressedDrawingsAreInflated) {
  const std::string text = drawing(R"(width="8" height="8")", R"(<rect width="8" height="8" fill="lime"/>)");
  // No flag says the bytes are compressed; render_svg has to tell from the data.
  const auto image = render_svg(gzip(text), 8);
  ASSERT_TRUE(image);
  EXPECT_EQ(pixel(*image, 4, 4), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
}

TEST(SvgRender, BadDrawingsGiveNothing) {
  EXPECT_FALSE(render_svg(bytes_of(drawing(R"(width="0" height="20")", "")), 256));  // zero width
  // The markup breaks off inside a tag, so it is not well-formed XML.
  EXPECT_FALSE(render_svg(bytes_of("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"), 256));
  EXPECT_FALSE(render_svg(bytes_of("plain text"), 256));
  EXPECT_FALSE(render_svg({}, 256));
}

TEST(SvgRender, ThirtyTwoMebibytesAtMost) {
  // The body ends in an open comment, so the padding adds bytes without adding elements.
  std::string text = drawing(R"(width="2" height="2")", R"(<rect width="2" height="2" fill="red"/><!--)");
  const std::string tail = "--></svg>";
  text.resize(text.size() - 6);  // drop the closing tag written by drawing()
  const std::size_t pad = kSvgByteCap - text.size() - tail.size();
  text.append(pad, 'x');
  text += tail;
  ASSERT_EQ(text.size(), kSvgByteCap);
  EXPECT_TRUE(render_svg(bytes_of(text), 16));
  // The extra byte goes in just before the tail, still inside the comment. The drawing stays well
  // formed at one byte over the cap, so size alone decides the refusal.
  text.insert(text.size() - tail.size(), "x");
  EXPECT_FALSE(render_svg(bytes_of(text), 16));
}

// Levels of groups, each using the level below `fan` times: fan^levels
// elements drawn from a few hundred bytes.
std::string nested_uses(int levels, int fan) {
  // Level 0 is one lime unit square, and each later level is a group of references to the level
  // before. The instances all land on the top left pixel, while the blue rectangle drawn last
  // covers the right half.
  std::string defs = R"(<rect id="l0" width="1" height="1" fill="lime"/>)";
  for (int level = 1; level <= levels; ++level) {
    defs += "<g id=\"l" + std::to_string(level) + "\">";
    for (int i = 0; i < fan; ++i) defs += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
    defs += "</g>";
  }
  return drawing(R"(width="4" height="4")", "<defs>" + defs + "</defs><use href=\"#l" + std::to_string(levels) +
                                              "\"/><rect x=\"2\" width=\"2\" height=\"4\" fill=\"blue\"/>");
}

TEST(SvgRender, DrawingsPastTheirBudgetAreRefused) {
  // Within the budget the references draw as ever.
  const auto few = render_svg(bytes_of(nested_uses(3, 4)), 4);
  ASSERT_TRUE(few);
  EXPECT_EQ(pixel(*few, 0, 0), (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(*few, 3, 3), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  // A million instances from 600 bytes, also compressed; a chain of
  // references deeper than the budget; entities that would add elements
  // the markup does not show.
  std::string chain = R"(<rect id="c0" width="1" height="1"/>)";
  // c40 refers to c39 and so on down to c0. This tests depth, since no element has more than one
  // reference.
  for (int i = 1; i <= 40; ++i) {
    chain += "<use id=\"c" + std::to_string(i) + "\" href=\"#c" + std::to_string(i - 1) + "\"/>";
  }
  const std::string entity = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY r "<rect width='1' height='1'/>">]>)" +
                             drawing(R"(width="4" height="4")", "&r;&r;");
  for (const std::string& text : {nested_uses(6, 10), drawing(R"(width="4" height="4")", chain), entity}) {
    EXPECT_FALSE(render_svg(bytes_of(text), 4)) << text.substr(0, 120);
  }
  EXPECT_FALSE(render_svg(gzip(nested_uses(6, 10)), 4));
  // Inflated data is held to the same cap as plain data.
  std::string big = drawing(R"(width="2" height="2")", "<!--" + std::string(kSvgByteCap, 'x') + "-->");
  // A long run of one letter deflates to a tiny fraction of its size, so a check on the compressed
  // length alone would let this through.
  EXPECT_FALSE(render_svg(gzip(big), 4));
}

}  // namespace
}  // namespace quorin::preview
