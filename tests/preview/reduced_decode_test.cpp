// Pictures decoded at the size asked for: rows are reduced as they are
// read, so what a picture claims or stores at full size is never held, and
// a normal picture looks the same as when it was reduced whole.

#include <gif_lib.h>
#include <png.h>

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "preview/raster/area_scale.h"
#include "preview/raster/image_decode.h"
#include "preview/raster/raster_decoders.h"
#include "preview/raster/row_area_reducer.h"

namespace quorin::preview {
namespace {

using testing::Bytes;

DecodedImage random_picture(std::uint32_t w, std::uint32_t h, std::mt19937& random) {
  DecodedImage image{std::vector<std::uint8_t>(std::size_t{w} * h * 4), w, h};
  for (std::uint8_t& b : image.pixels) b = static_cast<std::uint8_t>(random());
  return image;
}

TEST(RowAreaReducer, PartRowsAndClearRowsReduceLikeTheWholePicture) {
  std::mt19937 random(11);
  struct Case {
    std::uint32_t w, h, target, first, count;
  };
  // Pixels [first, first + count) of every third row are given; the other
  // rows are clear.
  for (const Case& c : {Case{37, 23, 10, 5, 20}, Case{300, 7, 64, 0, 300}, Case{16, 16, 16, 3, 2},
                        Case{1000, 3, 3, 999, 1}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const DecodedImage source = random_picture(c.w, c.h, random);
    DecodedImage cleared{std::vector<std::uint8_t>(source.pixels.size(), 0), c.w, c.h};
    RowAreaReducer reducer({c.w, c.h}, fit_within(c.w, c.h, c.target));
    for (std::uint32_t y = 0; y < c.h; y += 3) {
      const std::size_t at = (std::size_t{y} * c.w + c.first) * 4;
      std::memcpy(cleared.pixels.data() + at, source.pixels.data() + at, std::size_t{c.count} * 4);
      reducer.push_clear_rows(y - reducer.rows_pushed());
      reducer.push_row(std::span(source.pixels).subspan(at, std::size_t{c.count} * 4), c.first);
    }
    const DecodedImage reduced = reducer.finish();
    const DecodedImage whole = area_reduce(cleared, fit_within(c.w, c.h, c.target));
    EXPECT_EQ(reduced.width, whole.width);
    EXPECT_EQ(reduced.height, whole.height);
    EXPECT_EQ(reduced.pixels, whole.pixels);
  }
}

// A PNG written by the library's row writer in any of its stored forms,
// filled with a pattern (and a transparent colour when `transparent`).
Bytes png_stored_as(std::uint32_t w, std::uint32_t h, int colour, int depth, bool interlaced, bool transparent,
                    double gamma) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* sink = static_cast<Bytes*>(png_get_io_ptr(p));
        sink->insert(sink->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, w, h, depth, colour, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i / 2), 77};
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 1 << depth);
  png_byte alphas[2] = {0, 128};
  png_color_16 key{};
  key.gray = 1;
  key.red = 1;
  if (transparent) png_set_tRNS(png, info, alphas, colour == PNG_COLOR_TYPE_PALETTE ? 2 : 0, &key);
  if (gamma > 0) png_set_gAMA(png, info, gamma);
  png_write_info(png, info);
  const int passes = png_set_interlace_handling(png);
  const std::size_t stride = png_get_rowbytes(png, info);
  std::vector<std::vector<png_byte>> rows(h, std::vector<png_byte>(stride));
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::size_t i = 0; i < stride; ++i) rows[y][i] = static_cast<png_byte>((y * 31 + i * 7) ^ (i >> 2));
  }
  for (int pass = 0; pass < passes; ++pass) {
    for (auto& row : rows) png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// What the library's whole-picture reader gives as 8-bit RGBA, reduced.
DecodedImage whole_picture_reading(const Bytes& bytes, std::uint32_t target) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  image.format = PNG_FORMAT_RGBA;
  DecodedImage out{std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image)), image.width, image.height};
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr));
  return area_reduce(out, fit_within(out.width, out.height, target));
}

TEST(ReducedDecode, PngRowsLookAsTheWholePictureReadingDoes) {
  struct Case {
    const char* name;
    int colour, depth;
    bool interlaced = false, transparent = false;
    double gamma = 0;
  };
  const Case cases[] = {
      {"rgba", PNG_COLOR_TYPE_RGBA, 8},
      {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 4, false, true},
      {"16-bit rgba", PNG_COLOR_TYPE_RGBA, 16},
      {"16-bit grey with gamma", PNG_COLOR_TYPE_GRAY, 16, false, false, 0.7},
      {"rgb with gamma", PNG_COLOR_TYPE_RGB, 8, false, false, 1.0},
      {"interlaced rgb", PNG_COLOR_TYPE_RGB, 8, true},
      {"interlaced palette", PNG_COLOR_TYPE_PALETTE, 8, true, true},
  };
  for (const Case& c : cases) {
    for (const std::uint32_t target : {1000U, 13U}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(target));
      const Bytes bytes = png_stored_as(45, 31, c.colour, c.depth, c.interlaced, c.transparent, c.gamma);
      const auto ours = decode_png(bytes, target);
      ASSERT_TRUE(ours);
      const DecodedImage want = whole_picture_reading(bytes, target);
      EXPECT_EQ(ours->width, want.width);
      EXPECT_EQ(ours->height, want.height);
      EXPECT_EQ(ours->pixels, want.pixels);
    }
  }
  // Cut short: nothing.
  Bytes cut = png_stored_as(45, 31, PNG_COLOR_TYPE_RGB, 8, false, false, 0);
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(decode_png(cut, 1000));
}

struct GifFrame {
  std::uint16_t left, top, width, height;
};

// A GIF of a two-colour screen of w × h holding frames whose data each hold
// a single pixel of colour 0: 35 bytes for one frame.
Bytes gif_screen(std::uint16_t w, std::uint16_t h, std::initializer_list<GifFrame> frames) {
  const auto le = [](std::uint16_t v) { return Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; };
  Bytes out = testing::bytes_of("GIF89a");
  const auto add = [&](const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); };
  for (const Bytes& part : {le(w), le(h), Bytes{0x80, 0, 0, 200, 10, 20, 0, 0, 0}}) add(part);
  for (const GifFrame& f : frames) {
    for (const Bytes& part : {Bytes{0x2C}, le(f.left), le(f.top), le(f.width), le(f.height),
                              Bytes{0, 2, 2, 0x44, 0x01, 0}}) {
      add(part);
    }
  }
  add({0x3B});
  return out;
}

TEST(ReducedDecode, GifPicturesAreTheBoxTheirFramesFill) {
  const std::vector<std::uint8_t> kDot{200, 10, 20, 255};
  // A screen claimed 11000 px square, with one pixel drawn in a corner or
  // the other.
  const Bytes tiny = gif_screen(11000, 11000, {{0, 0, 1, 1}});
  ASSERT_EQ(tiny.size(), 35U);
  for (const Bytes& bytes : {tiny, gif_screen(11000, 11000, {{10999, 10999, 1, 1}})}) {
    const auto one = decode_image_bytes(bytes, 256);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width, 1U);
    EXPECT_EQ(one->height, 1U);
    EXPECT_EQ(one->pixels, kDot);
  }
  // The box holds every frame; the first is shown in its place, clear
  // around it.
  const auto two = decode_image_bytes(gif_screen(11000, 11000, {{2, 1, 1, 1}, {4, 3, 1, 1}}), 256);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->width, 3U);
  EXPECT_EQ(two->height, 3U);
  EXPECT_EQ(std::vector<std::uint8_t>(two->pixels.begin(), two->pixels.begin() + 4), kDot);
  EXPECT_EQ(std::count(two->pixels.begin() + 4, two->pixels.end(), 0), 32);
  // A frame claiming the whole screen with the data of one pixel.
  EXPECT_FALSE(decode_image_bytes(gif_screen(11000, 11000, {{0, 0, 11000, 11000}}), 256));
}

TEST(ReducedDecode, InterlacedGifRowsLandInOrder) {
  // Row y of colour y % 3, written in the four passes' order.
  constexpr int kW = 3, kH = 11;
  Bytes bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, [](GifFileType* g, const GifByteType* data, int n) {
    auto* sink = static_cast<Bytes*>(g->UserData);
    sink->insert(sink->end(), data, data + n);
    return n;
  }, &error);
  GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, kW, kH, 2, 0, map);
  EGifPutImageDesc(gif, 0, 0, kW, kH, true, nullptr);
  for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
    for (int y = start; y < kH; y += step) {
      GifPixelType line[kW] = {GifPixelType(y % 3), GifPixelType(y % 3), GifPixelType(y % 3)};
      EGifPutLine(gif, line, kW);
    }
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  const auto image = decode_image_bytes(bytes, 256);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->height, std::uint32_t{kH});
  for (int y = 0; y < kH; ++y) {
    const std::uint8_t* p = image->pixels.data() + std::size_t(y) * kW * 4;
    EXPECT_EQ(p[y % 3], 255) << "row " << y;
  }
}

}  // namespace
}  // namespace quorin::preview
