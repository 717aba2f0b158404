// Glyph resolution against the atlases, with a scripted rasteriser, and the
// glyph shader's fallback ladder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
