// Glyph resolution against the atlases, with a scripted rasteriser, and the
// glyph shader's fallback ladder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "gpu/glyph_resolver.h"
#include "gpu/glyph_shader.h"
#include "gpu/recording_device.h"

namespace quorin::gpu {
namespace {

// Glyph id → what the scripted rasteriser returns: 0 blank, 1 a 3 × 2 grey
// mask, 2 a 5 × 5 colour image, 3 a colour image wider than any atlas,
// 4 a grey mask wider than any atlas.
int g_calls = 0;
std::optional<GlyphBitmap> scripted(const text::Face&, std::uint32_t glyph, std::uint16_t, std::uint8_t,
                                    std::uint8_t) {
  ++g_calls;
  GlyphBitmap b;
  b.left = 1, b.top = 2;
  const auto sized = [&](bool color, std::uint32_t w, std::uint32_t h) {
    b.color = color, b.width = w, b.height = h;
    b.pixels.assign(std::size_t{w} * h * (color ? 4 : 1), 200);
  };
  if (glyph == 1) sized(false, 3, 2);
  if (glyph == 2) sized(true, 5, 5);
  if (glyph == 3) sized(true, 70, 2);
  if (glyph == 4) sized(false, 70, 2);
  return b;
}

struct Fixture {
  fake::RecordingDevice device;
  std::optional<text::FaceTable> faces = text::FaceTable::create();
  GlyphAtlas grey = *create_glyph_atlas(device, "glyph", 64, TextureFormat::R8Unorm, false);
  GlyphAtlas color = *create_glyph_atlas(device, "color-glyph", 32, TextureFormat::Rgba8Unorm, true);
  GlyphResolver resolver{scripted};
  ResolvedGlyphs out;

  Fixture() {
    g_calls = 0;
    faces->load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans");
  }
  bool resolve(std::vector<std::uint32_t> glyphs) {
    FrameDrawData frame;
    for (std::uint32_t id : glyphs) {
      GlyphInstance g;
      g.face = 0, g.glyph_id = id, g.x = 10, g.y = 20, g.r = 0.5f, g.a = 0.8f, g.pixel_size = 14;
      frame.glyphs.push_back(g);
    }
    const auto n = static_cast<std::uint32_t>(glyphs.size());
    frame.segments = {{{0, 0, 100, 100}, 0, 0, 0, 0, 0, n, 0, 0}, {{5, 5, 10, 10}, 0, 0, 0, 0, n, n, 0, 0}};
    return resolver.resolve(frame, &*faces, grey, color, device.queue(), out);
  }
};

TEST(GlyphResolver, PlacesGreyAndColourGlyphsAndRasterisesEachOnce) {
  Fixture f;
  ASSERT_EQ(f.faces->size(), 1u);
  EXPECT_FALSE(f.resolve({1, 0, 2, 1}));
  EXPECT_EQ(g_calls, 3) << "one rasterisation per distinct glyph, blanks included";
  ASSERT_EQ(f.out.grey.size(), 2u);
  ASSERT_EQ(f.out.color.size(), 1u);
  const TexturedQuad& q = f.out.grey[0];
  EXPECT_EQ(std::vector<float>(q.rect, q.rect + 4), (std::vector<float>{11, 18, 3, 2}));
  EXPECT_EQ(std::vector<float>(q.uv, q.uv + 4), (std::vector<float>{0, 0, 3 / 64.0f, 2 / 64.0f}));
  EXPECT_EQ(std::vector<float>(q.color, q.color + 4), (std::vector<float>{0.5f, 0, 0, 0.8f}));
  const TexturedQuad& c = f.out.color[0];
  EXPECT_EQ(std::vector<float>(c.color, c.color + 4), (std::vector<float>{1, 1, 1, 0.8f})) << "colour glyphs only fade";
  EXPECT_EQ(f.out.grey_ranges, (std::vector<QuadRange>{{{0, 0, 100, 100}, 0, 2}, {{5, 5, 10, 10}, 2, 2}}));

  EXPECT_FALSE(f.resolve({1, 0, 2}));
  EXPECT_EQ(g_calls, 3) << "an unchanged text rasterises nothing";
}

TEST(GlyphResolver, GlyphsThatNeverFitAreCachedEmptyInsteadOfResettingEveryFrame) {
  Fixture f;
  EXPECT_TRUE(f.resolve({3, 4})) << "the first attempt empties the atlases once";
  EXPECT_TRUE(f.out.grey.empty());
  EXPECT_TRUE(f.out.color.empty());
  for (const auto& w : f.device.recording()->writes) EXPECT_EQ(w.target.find("atlas"), std::string::npos);
  EXPECT_FALSE(f.resolve({3, 4})) << "cached as empty: no further resets, no redraw loop";
  EXPECT_EQ(g_calls, 2);
}

TEST(GlyphResolver, SettingChangesEmptyTheGreyAtlasOnce) {
  Fixture f;
  f.resolver.check_settings({1.0f, 0, true}, f.grey);
  f.resolve({1});
  f.resolver.check_settings({1.0f, 0, true}, f.grey);
  EXPECT_FALSE(f.resolve({1}));
  f.resolver.check_settings({1.2f, 0, true}, f.grey);
  EXPECT_TRUE(f.resolve({1}));
  EXPECT_EQ(g_calls, 2);
}

// Glyph id → a 7 × 5 grey mask whose every texel is the id, so a quad
// shows whose picture it samples.
std::optional<GlyphBitmap> numbered(const text::Face&, std::uint32_t glyph, std::uint16_t, std::uint8_t,
                                    std::uint8_t) {
  GlyphBitmap b;
  b.width = 7, b.height = 5;
  b.pixels.assign(35, static_cast<std::uint8_t>(glyph));
  return b;
}

// A queue that keeps the grey atlas's texels as they are written.
class TexelQueue final : public Queue {
 public:
  explicit TexelQueue(std::uint32_t side) : side_(side), texels_(std::size_t{side} * side) {}
  void write_buffer(Buffer&, std::uint64_t, std::span<const std::byte>) override {}
  void write_texture(Texture&, const PixelRect& r, std::span<const std::byte> bytes,
                     std::uint32_t bytes_per_row) override {
    for (std::uint32_t y = 0; y < r.height; ++y) {
      for (std::uint32_t x = 0; x < r.width; ++x) {
        texels_[std::size_t{r.y + y} * side_ + r.x + x] = static_cast<std::uint8_t>(bytes[y * bytes_per_row + x]);
      }
    }
  }
  void submit(std::unique_ptr<CommandEncoder>) override {}

  // Every texel the quad covers holds `id`.
  bool shows_only(const TexturedQuad& q, std::uint8_t id) const {
    const auto x0 = static_cast<std::uint32_t>(std::lround(q.uv[0] * static_cast<float>(side_)));
    const auto y0 = static_cast<std::uint32_t>(std::lround(q.uv[1] * static_cast<float>(side_)));
    for (std::uint32_t y = y0; y < y0 + static_cast<std::uint32_t>(q.rect[3]); ++y) {
      for (std::uint32_t x = x0; x < x0 + static_cast<std::uint32_t>(q.rect[2]); ++x) {
        if (texels_[std::size_t{y} * side_ + x] != id) return false;
      }
    }
    return true;
  }

 private:
  std::uint32_t side_;
  std::vector<std::uint8_t> texels_;
};

TEST(GlyphResolver, AnAtlasFilledMidFrameLeavesNoGlyphOfThatFrameOnAnotherGlyphsPicture) {
  // 32 × 32 texels hold twenty 7 × 5 masks with their gutters; ids 100–119
  // fill it in one frame. The next frame begins with glyphs found in the
  // cache, then meets new ones that do not fit: the atlas is emptied and the
  // new glyphs take the cells the cached ones were found in.
  struct Case {
    std::vector<std::uint32_t> second_frame;
    std::size_t drawn;
  };
  std::vector<std::uint32_t> all_old(20);
  std::iota(all_old.begin(), all_old.end(), 100u);
  std::vector<std::uint32_t> all_old_then_new = all_old;
  all_old_then_new.push_back(1);
  for (const Case& c : {Case{{100, 101, 1, 2, 3}, 5},
                        // One more than the atlas holds: the glyph left over
                        // is not drawn in this frame rather than drawn wrong.
                        Case{all_old_then_new, 20}}) {
    fake::RecordingDevice device;
    auto faces = text::FaceTable::create();
    faces->load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans");
    GlyphAtlas grey = *create_glyph_atlas(device, "glyph", 32, TextureFormat::R8Unorm, false);
    GlyphAtlas color = *create_glyph_atlas(device, "color-glyph", 32, TextureFormat::Rgba8Unorm, true);
    GlyphResolver resolver{numbered};
    TexelQueue queue(32);
    ResolvedGlyphs out;
    const auto frame_of = [](const std::vector<std::uint32_t>& ids) {
      FrameDrawData frame;
      for (std::uint32_t id : ids) {
        GlyphInstance g;
        g.glyph_id = id, g.r = static_cast<float>(id), g.a = 1, g.pixel_size = 14;
        frame.glyphs.push_back(g);
      }
      frame.segments = {{{0, 0, 100, 100}, 0, 0, 0, 0, 0, static_cast<std::uint32_t>(ids.size()), 0, 0}};
      return frame;
    };
    EXPECT_FALSE(resolver.resolve(frame_of(all_old), &*faces, grey, color, queue, out));
    ASSERT_EQ(out.grey.size(), 20u);

    EXPECT_TRUE(resolver.resolve(frame_of(c.second_frame), &*faces, grey, color, queue, out))
        << "every window still draws again";
    EXPECT_EQ(out.grey.size(), c.drawn);
    for (const TexturedQuad& q : out.grey) {
      const auto id = static_cast<std::uint8_t>(q.color[0]);
      EXPECT_TRUE(queue.shows_only(q, id)) << "glyph " << int{id} << " samples another glyph's picture";
    }
  }
}

TEST(GlyphShaderLadder, AFailedVariantIsRememberedAndLoggedThenSkipped) {
  std::atomic<std::uint8_t> failed{0};
  std::vector<GlyphShaderVariant> tried;
  const GlyphPipelineBuilder build = [&](GlyphShaderVariant v) -> std::expected<UiPipeline, Error> {
    tried.push_back(v);
    if (v == GlyphShaderVariant::MaskGamma) return std::unexpected(Error{"no such instruction"});
    UiPipeline p;
    p.name = "glyph";
    return p;
  };
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(choose_glyph_pipeline(true, failed, build));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, ::testing::HasSubstr(
                       "[glyph] shader 变体 (lcd=false, mask_gamma=true) 在这块驱动上编不过，降级重试：no such instruction"));
  EXPECT_EQ(failed.load(), 2);
  EXPECT_TRUE(choose_glyph_pipeline(true, failed, build));
  EXPECT_EQ(tried, (std::vector<GlyphShaderVariant>{GlyphShaderVariant::MaskGamma, GlyphShaderVariant::PlainMask,
                                                    GlyphShaderVariant::PlainMask}));
  // Everything failed: the plain mask is still built, and its error returned.
  failed = 3;
  EXPECT_TRUE(choose_glyph_pipeline(true, failed, build));
}

}  // namespace
}  // namespace quorin::gpu
