// One fixed frame through the whole renderer on the real Vulkan driver
// (lavapipe unless one is pinned), validation on: shapes, grey and colour
// glyphs, an icon, a rotated rounded preview, three clip segments. The frame
// is written to gpu_frame.png in the working folder for a look by eye.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>

#include "gpu/adapter_order.h"
#include "gpu/gpu_warmup.h"
#include "gpu/theme_icon_source.h"
#include "gpu/ui_renderer.h"
#include "gpu/vulkan/vk_instance.h"
#include "support/env_guard.h"
#include "support/png_file.h"
#include "support/software_vulkan.h"

namespace quorin::gpu {
namespace {

using namespace std::chrono_literals;

// Clips, shapes and probed pixels below are laid out by hand for this size, so changing it means
// moving them too.
constexpr std::uint32_t kW = 256, kH = 160;
constexpr const char* kSansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Values follow the field order of RectInstance. A stroke of 0 fills the shape; a positive one
// draws only a band.
RectInstance shape(float x, float y, float w, float h, std::array<float, 4> c, float radius = 0, float stroke = 0,
                   float dir = 0, float arc_half = 0) {
  return RectInstance{x, y, w, h, c[0], c[1], c[2], c[3], radius, stroke, dir, arc_half, 0};
}

GlyphInstance glyph(std::uint32_t face, std::uint32_t id, float x, float y, std::uint16_t size,
                    std::array<float, 4> c) {
  GlyphInstance g;
  g.face = face, g.glyph_id = id, g.x = x, g.y = y, g.pixel_size = size;
  g.r = c[0], g.g = c[1], g.b = c[2], g.a = c[3];
  return g;
}

// The coverage curve of the contrast-corrected glyph shader, group g.
float mask_gamma(int group, float a) {
  static constexpr float kCurves[4][9] = {
      {0.0f, 0.1118f, 0.2255f, 0.3436f, 0.4660f, 0.5899f, 0.7234f, 0.8707f, 1.0f},
      {0.0f, 0.1309f, 0.2644f, 0.4003f, 0.5401f, 0.6795f, 0.8180f, 0.9413f, 1.0f},
      {0.0f, 0.1610f, 0.3199f, 0.4751f, 0.6280f, 0.7661f, 0.8834f, 0.9659f, 1.0f},
      {0.0f, 0.2052f, 0.3943f, 0.5641f, 0.7131f, 0.8327f, 0.9226f, 0.9784f, 1.0f}};
  // Nine points lie an eighth apart, with straight lines between them. The cap at 7 keeps i + 1
  // inside the table when a is 1. For group 0 and a = 0.5, i is 4 and t is 0, which gives 0.4660.
  const int i = std::min(7, static_cast<int>(a / 0.125f));
  const float t = (a - i * 0.125f) / 0.125f;
  return kCurves[group][i] + (kCurves[group][i + 1] - kCurves[group][i]) * t;
}

class UiRendererOffscreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    quorin::testing::keep_vulkan_libraries_loaded();
  }
  void SetUp() override {
    // The driver choice is made through the environment, so it has to be in place before warm_up
    // creates the instance.
    quorin::testing::use_software_vulkan(env_);
    env_.unset(kAdapterOverrideEnv);
  }
  // The warm-up's own lines (the adapter chosen) stay off the test output.
  GpuContext warm_up() {
    ::testing::internal::CaptureStderr();
    auto handover = make_gpu_handover();
    WarmupConfig config;
    // With validation on, the instance counts driver misuse, and each test checks that count at
    // its end.
    config.create_instance = [] { return vk::create_vulkan_instance({.validation = true}); };
    config.read_gpu_adapter = [] { return std::nullopt; };
    config.alert = [](std::string_view message) { ADD_FAILURE() << message; };
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(start_gpu_warmup(handover, config));
    auto context = handover->recv_for(60s);
    ::testing::internal::GetCapturedStderr();
    // No message gives an empty context; the caller must check its device before using it.
    return context ? std::move(*context) : GpuContext{};
  }
  quorin::testing::EnvGuard env_;
};

// Renders the frame into an offscreen texture, reads it back and probes it. Shapes are checked at
// single pixels with known colours, while glyphs and the icon are checked by counting pixels,
// because their exact outlines come from installed font and theme files.
TEST_F(UiRendererOffscreen, DrawsShapesTextIconAndPreviewUnderThreeClips) {
  GpuContext context = warm_up();
  ASSERT_TRUE(context.device);
  Device& device = *context.device->device;
  {
    auto faces = text::FaceTable::create();
    ASSERT_TRUE(faces);
    const auto sans = faces->load(kSansFont, 0, "DejaVu Sans");
    const auto emoji = faces->load("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0, "Noto Color Emoji");
    ASSERT_TRUE(sans && emoji);
    ASSERT_TRUE(faces->face(*emoji).color);
    const auto glyph_of = [&](text::FaceId id, char32_t c) { return FT_Get_Char_Index(faces->face(id).ft.get(), c); };

    RendererConfig config;
    config.icon_source = theme_icon_source(
        std::make_shared<const platform::IconTheme>(platform::IconTheme::load({"/usr/share"}, {"/usr/share/icons"}, "Adwaita")));
    UiRenderer renderer(device, config);
    // The same format as the target texture created further down.
    ASSERT_TRUE(renderer.ensure(TextureFormat::Rgba8Unorm));

    // A cell of exactly half coverage (128/255) for the contrast probes.
    constexpr text::FaceId kProbeFace = 9999;
    std::vector<std::uint8_t> half(8 * 8, 128);
    write_atlas_region(*renderer.glyph_atlas(), device.queue(), 2000, 2000, 8, 8, std::as_bytes(std::span(half)));
    // Puts the cell in the cache under the key that the probe glyphs will ask for: face 9999,
    // glyph 1, size 14, bin 0. The face table has no such face, so without this entry there would
    // be nothing to draw. With the top 8 above the baseline, a glyph at y = 78 covers rows 70 to
    // 77.
    renderer.glyph_atlas()->cache[{kProbeFace, 1, 14, 0}] = GlyphPlacement{2000, 2000, 8, 8, 0, 8};

    const IconPictureKey folder = IconPictureKey::of(fs::IconKey::folder());
    // The icon must be in the atlas before the frame is built, because the icon instance refers to
    // it by its atlas entry.
    renderer.ensure_icons(std::span(&folder, 1), 32, false);
    const auto folder_entry = renderer.icon_atlas()->entry(folder, 32);
    ASSERT_TRUE(folder_entry);

    std::vector<std::uint8_t> checker(64 * 64 * 4);
    for (std::uint32_t i = 0; i < 64 * 64; ++i) {
      // Squares of 8 pixels; a square is dark when its column and row numbers add up to an even
      // number.
      const bool dark = ((i % 64) / 8 + (i / 64) / 8) % 2 == 0;
      checker[i * 4 + 0] = dark ? 40 : 250;
      checker[i * 4 + 1] = dark ? 90 : 200;
      checker[i * 4 + 2] = dark ? 160 : 60;
      checker[i * 4 + 3] = 255;
    }
    // The preview instance below finds this texture by the same key, 5.
    ASSERT_TRUE(renderer.upload_preview_texture(5, 64, 64, checker));

    const std::array<float, 4> red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, blue{0.2f, 0.4f, 1, 1},
        white{1, 1, 1, 1}, black{0, 0, 0, 1}, amber{1, 0.7f, 0, 1};
    const float pi = std::numbers::pi_v<float>;
    FrameDrawData frame;
    // The segments refer to these rectangles by position, so adding or moving one means changing
    // the index ranges below.
    frame.rects = {
        // segment 0: the shapes
        shape(10, 10, 60, 40, red, 8),
        shape(80, 10, 60, 40, green, 8, 3),
        shape(150, 10, 40, 40, blue, 16, 4, 0, pi),
        shape(198, 14, 42, 16, amber, 13, 12, 0, -1),
        // segment 1: black and white grounds, an edge at x = 10.5
        shape(0, 56, 128, 104, black),
        shape(60, 60, 40, 20, white),
        shape(10.5f, 84, 40, 20, white),
        // segment 2: a bar reaching past its clip on the left
        shape(100, 146, 150, 8, amber),
    };
    frame.glyphs = {
        glyph(kProbeFace, 1, 70, 78, 14, black),
        glyph(kProbeFace, 1, 110, 78, 14, white),
        glyph(*sans, glyph_of(*sans, U'A'), 16, 140, 24, white),
        glyph(*sans, glyph_of(*sans, U'g'), 36, 140, 24, white),
        glyph(*emoji, glyph_of(*emoji, U'\U0001F44B'), 64, 146, 32, white),
    };
    IconInstance icon;
    icon.atlas_entry = *folder_entry, icon.x = 136, icon.y = 64, icon.width = 32, icon.height = 32;
    frame.icons = {icon};
    ImageInstance preview;
    preview.texture_key = 5, preview.x = 180, preview.y = 66, preview.width = 60, preview.height = 44;
    preview.rotation = 0.3f, preview.radius = 10;
    frame.images = {preview};
    // After the clip come pairs of begin and end indexes, the end excluded; the first pair is for
    // rectangles and the third for glyphs. Rectangles run 0 to 4, 4 to 7 and 7 to 8, so each is
    // drawn under one clip. The icon and the preview belong to the last segment.
    frame.segments = {
        {{0, 0, kW, 56}, 0, 4, 0, 0, 0, 0, 0, 0},
        {{0, 56, 128, 104}, 4, 7, 0, 0, 0, 5, 0, 0},
        {{128, 56, 128, 104}, 7, 8, 0, 1, 5, 5, 0, 1},
    };

    // CopySrc is needed for reading the picture back after the render.
    auto target = device.create_texture(
        {"test-frame", kW, kH, TextureFormat::Rgba8Unorm, TextureUsage::RenderAttachment | TextureUsage::CopySrc});
    ASSERT_TRUE(target);
    FrameSettings settings;
    settings.scale = {1, 1, true, kW, kH};
    settings.clear = {0.22, 0.24, 0.3, 1};
    settings.faces = &*faces;
    auto outcome = renderer.render(std::move(frame), settings, **target);
    ASSERT_TRUE(outcome) << outcome.error().message;
    EXPECT_TRUE(outcome->drawn);
    auto image = device.read_texture(**target);
    ASSERT_TRUE(image);
    EXPECT_TRUE(quorin::testing::write_rgba_png(std::filesystem::current_path() / "gpu_frame.png", *image, kW, kH));

    // The picture read back has rows of kW * 4 bytes with no padding between them.
    const auto px = [&](std::uint32_t x, std::uint32_t y) {
      const std::size_t at = (std::size_t{y} * kW + x) * 4;
      return std::array<int, 4>{(*image)[at], (*image)[at + 1], (*image)[at + 2], (*image)[at + 3]};
    };
    // The clear colour in bytes: 0.22 * 255 = 56.1, 0.24 * 255 = 61.2, and 0.3 * 255 = 76.5, which
    // arrives as 76.
    const std::array<int, 4> clear{56, 61, 76, 255};
    EXPECT_EQ(px(40, 30), (std::array<int, 4>{230, 26, 26, 255})) << "filled rounded rect";
    EXPECT_EQ(px(10, 10), clear) << "its rounded corner";
    EXPECT_EQ(px(110, 30), clear) << "an outline leaves the inside alone";
    // The band is 3 pixels wide from x = 80, so column 81 lies inside it; 0.8 * 255 = 204.
    EXPECT_EQ(px(81, 30)[1], 204) << "the outline's band lies inside the edge";
    EXPECT_EQ(px(170, 30), clear) << "the ring's centre";
    // The ring is centred on (170, 30), and the centre of this pixel lies 15.5 below that, close
    // to the radius of 16.
    EXPECT_EQ(px(170, 45)[2], 255) << "on the ring";
    EXPECT_EQ(px(219, 22), (std::array<int, 4>{255, 178, 0, 255})) << "the capsule";
    EXPECT_EQ(px(195, 22), clear) << "beyond the capsule's round end";

    // The white box starts at x = 10.5, so it covers half of column 10, and white over black gives
    // about 128.
    EXPECT_NEAR(px(10, 90)[0], 128, 3) << "an edge through the pixel centre covers half of it";
    const float a = 128 / 255.0f;
    // The probe cell's coverage is 128/255, just above 0.5. Curve 0 gives about 0.468, so black on
    // white leaves about 136; curve 3 gives about 0.715, so white on black reaches about 182.
    EXPECT_NEAR(px(73, 74)[0], 255 * (1 - mask_gamma(0, a)), 2) << "black text: the weakest curve";
    EXPECT_NEAR(px(113, 74)[0], 255 * mask_gamma(3, a), 2) << "white text: the strongest curve";
    // Ties the helper to its table: at exactly 0.5 it must return the stored point without
    // interpolation.
    EXPECT_NEAR(255 * (1 - mask_gamma(0, 0.5f)), 255 * (1 - 0.4660f), 0.01);

    // The bar spans x = 100 to 250 but its clip starts at 128, so column 120 keeps the black
    // ground and column 130 shows the bar.
    EXPECT_EQ(px(120, 150), (std::array<int, 4>{0, 0, 0, 255})) << "the bar is cut at its clip";
    EXPECT_EQ(px(130, 150), (std::array<int, 4>{255, 178, 0, 255}));
    int lit = 0, yellow = 0, icon_ink = 0;
    for (std::uint32_t y = 110; y < 150; ++y) {
      // The letters stand at x = 16 and 36 and the emoji at 64, so the two column ranges keep
      // their counts apart. White ink is bright in red and blue; yellow is bright in red only.
      for (std::uint32_t x = 10; x < 60; ++x) lit += px(x, y)[0] > 200 && px(x, y)[2] > 200;
      for (std::uint32_t x = 60; x < 100; ++x) yellow += px(x, y)[0] > 200 && px(x, y)[2] < 100;
    }
    for (std::uint32_t y = 64; y < 96; ++y) {
      // The icon's 32 x 32 area holds 1024 pixels, of which more than 200 must differ from the
      // background.
      for (std::uint32_t x = 136; x < 168; ++x) icon_ink += px(x, y) != clear;
    }
    EXPECT_GT(lit, 40) << "grey glyphs drawn";
    EXPECT_GT(yellow, 40) << "the colour emoji keeps its colours";
    EXPECT_GT(icon_ink, 200) << "the folder icon";
    // The preview turns about its centre, (180 + 30, 66 + 22), which shows the middle of the
    // checker. Texel (32, 32) is in square (4, 4), an even sum and so dark. The tolerance allows
    // for blending with neighbouring squares.
    const auto middle = px(210, 88);  // a dark square of the checker
  EXPECT_NEAR(middle[0], 40, 8) << "the preview's middle";
  EXPECT_NEAR(middle[1], 90, 8);
  EXPECT_NEAR(middle[2], 160, 8);
    // The top-left corner of the turned picture, rounded off.
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    // Turns the corner offset (-30, -22) by 0.3 about the centre. That gives about (187.8, 58.1),
    // so pixel (188, 58) is read; it lies inside the clip, which starts at row 56, and shows the
    // background only because the corner is rounded.
    const float cx = 210 + (-30 * c - -22 * s), cy = 88 + (-30 * s + -22 * c);
    EXPECT_EQ(px(static_cast<std::uint32_t>(cx + 0.5f), static_cast<std::uint32_t>(cy + 0.5f)), clear);
  }
  // The inner block has already destroyed the renderer and the target, which use the device. The
  // errors are counted after the device is released, so mistakes made during teardown count as
  // well.
  context.device.reset();
  EXPECT_EQ(context.instance->validation_error_count(), 0u);
}

// A window surface whose texture is an ordinary offscreen one, so what a
// window shows can be read back.
class TextureSurface final : public Surface {
 public:
  // Holds only a reference, so the texture must outlive the surface.
  explicit TextureSurface(Texture& texture) : texture_(texture) {}
  std::vector<TextureFormat> formats(const Adapter&) const override { return {texture_.format()}; }
  std::expected<void, Error> configure(Device&, const SurfaceConfiguration&) override { return {}; }
  // Hands out the same texture every time, so the previous frame's pixels are still there when the
  // next frame starts.
  SurfaceFrame acquire() override { return {SurfaceStatus::Success, &texture_, true}; }
  SurfaceStatus present(std::span<const PixelRect>) override { return SurfaceStatus::Success; }

 private:
  Texture& texture_;
};

// A header, a striped list of named rows scrolled `offset` pixels down with
// a rounded cursor row, and a scroll thumb drawn over the list under a clip
// of its own.
FrameDrawData list_frame(const text::FaceTable& faces, text::FaceId face, std::uint32_t offset, std::uint32_t cursor) {
  constexpr float kRow = 16, kTop = 20;
  const std::array<float, 4> header{0.15f, 0.15f, 0.2f, 1}, stripe{0.3f, 0.3f, 0.35f, 1}, accent{0.2f, 0.45f, 0.9f, 1},
      ink{0.95f, 0.95f, 0.9f, 1}, thumb{0.7f, 0.7f, 0.7f, 0.8f};
  const auto glyph_of = [&](char32_t c) { return FT_Get_Char_Index(faces.face(face).ft.get(), c); };
  FrameDrawData frame;
  frame.rects.push_back(shape(0, 0, kW, kTop, header));
  for (const char c : std::string_view("Name")) {
    // The number of glyphs so far serves as the column, which places the letters 9 pixels apart
    // starting at x = 8.
    frame.glyphs.push_back(glyph(face, glyph_of(static_cast<unsigned char>(c)), 8 + 9.0f * static_cast<float>(frame.glyphs.size()), 15, 12, ink));
  }
  DrawSegment top{{0, 0, kW, kH}, 0, 1, 0, 0, 0, static_cast<std::uint32_t>(frame.glyphs.size()), 0, 0};
  // Starts where the header's ranges end. The end indexes are placeholders until all rows have
  // been added.
  DrawSegment list{{0, static_cast<std::uint32_t>(kTop), kW, 120}, 1, 1, 0, 0, top.glyphs_end, top.glyphs_end, 0, 0};
  // Covers each row that touches the 120-pixel view, including partly visible ones. At offset 40
  // these are rows 2 to 10; row 2 starts at y = 12, above the list's top at 20, and the clip cuts
  // it.
  for (std::uint32_t row = offset / 16; row <= (offset + 120) / 16; ++row) {
    const float y = kTop + kRow * static_cast<float>(row) - static_cast<float>(offset);
    if (row % 2 == 0) frame.rects.push_back(shape(0, y, kW, kRow, stripe));
    if (row == cursor) frame.rects.push_back(shape(4, y + 1, kW - 8, kRow - 2, accent, 4));
    // Every row has a different name, so pixels moved by the wrong distance cannot pass for the
    // right ones.
    const std::string name = "file " + std::to_string(row * 37);
    for (std::size_t i = 0; i < name.size(); ++i) {
      frame.glyphs.push_back(glyph(face, glyph_of(static_cast<unsigned char>(name[i])), 10 + 8.0f * static_cast<float>(i), y + 12, 12, ink));
    }
  }
  list.rects_end = static_cast<std::uint32_t>(frame.rects.size());
  list.glyphs_end = static_cast<std::uint32_t>(frame.glyphs.size());
  // The thumb moves an eighth of the scroll distance: from offset 40 to 56 it goes from y = 29 to
  // 31 while the rows move 16. It therefore cannot simply be moved along with the list.
  frame.rects.push_back(shape(kW - 10, 24 + static_cast<float>(offset) / 8, 6, 30, thumb, 3));
  const auto n = static_cast<std::uint32_t>(frame.rects.size());
  // The thumb is the last rectangle, n - 1 to n, and its segment comes last so that it is drawn
  // over the rows.
  frame.segments = {top, list, {{kW - 12, static_cast<std::uint32_t>(kTop), 12, 120}, n - 1, n, 0, 0, list.glyphs_end, list.glyphs_end, 0, 0}};
  return frame;
}

// Frames drawn into a kept picture (a row scroll moved by copying, a cursor
// step redrawn in place) show exactly what the same frames drawn whole show.
TEST_F(UiRendererOffscreen, AKeptPictureShowsWhatAWholeRedrawShows) {
  // One renderer draws each step twice: to a window with a history, and to a plain texture without
  // one. The second result is the reference for the first.
  GpuContext context = warm_up();
  ASSERT_TRUE(context.device);
  Device& device = *context.device->device;
  {
    auto faces = text::FaceTable::create();
    ASSERT_TRUE(faces);
    const auto sans = faces->load(kSansFont, 0, "DejaVu Sans");
    ASSERT_TRUE(sans);
    UiRenderer renderer(device, {});
    ASSERT_TRUE(renderer.ensure(TextureFormat::Rgba8Unorm));
    // The usages allow drawing, reading back and copying into the texture.
    const auto texture = [&](const char* label) {
      auto made = device.create_texture({label, kW, kH, TextureFormat::Rgba8Unorm,
                                         TextureUsage::RenderAttachment | TextureUsage::CopySrc | TextureUsage::CopyDst});
      EXPECT_TRUE(made);
      return made ? *made : nullptr;
    };
    auto shown = texture("shown"), whole = texture("whole");
    ASSERT_TRUE(shown && whole);
    TextureSurface surface(*shown);
    const SurfaceConfiguration config{TextureFormat::Rgba8Unorm, kW, kH};
    RedrawRetry retry;
    // Declared outside the loop because it must carry over from step to step; a fresh one each
    // time would leave nothing to reuse.
    FrameHistory history;
    WindowTarget window{surface, config, retry, false, {}, &history};
    FrameSettings settings;
    settings.scale = {1, 1, true, kW, kH};
    settings.clear = {0.22, 0.24, 0.3, 1};
    settings.faces = &*faces;

    struct Step {
      std::string name;
      std::uint32_t offset, cursor;
    };
    // Each step builds on the picture left by the one before, so the order matters. From the first
    // to the second, offset and cursor both move by one row, so the cursor stays at y = 76 on
    // screen while the rows pass under it. The last step scrolls by less than a row.
    const std::vector<Step> steps = {
        {"first frame, drawn whole", 40, 6},
        {"a row scrolled up, the cursor on the next row", 56, 7},
        {"the cursor one row up, nothing scrolled", 56, 6},
        {"two rows scrolled down", 24, 6},
        {"three pixels scrolled up", 27, 6},
    };
    bool scrolled = false;
    for (const Step& step : steps) {
      // The frame is built anew for each render, so both calls receive equal, independent data.
      const auto outcome = renderer.render(list_frame(*faces, *sans, step.offset, step.cursor), settings, window);
      ASSERT_TRUE(outcome) << step.name;
      scrolled = scrolled || outcome->scrolled;
      ASSERT_TRUE(renderer.render(list_frame(*faces, *sans, step.offset, step.cursor), settings, *whole)) << step.name;
      const auto kept = device.read_texture(*shown), drawn = device.read_texture(*whole);
      ASSERT_TRUE(kept && drawn);
      // Compares every byte with no tolerance. Wrapping the comparison in EXPECT_TRUE makes a
      // failure print the step's name rather than both pictures of 163840 bytes.
      EXPECT_TRUE(*kept == *drawn) << step.name;
    }
    // Without this check the test would also pass if every frame were simply redrawn whole.
    EXPECT_TRUE(scrolled) << "a scrolled frame moved the kept pixels";
  }
  // As in the test above, everything that uses the device is gone by now, and teardown errors are
  // included in the count.
  context.device.reset();
  EXPECT_EQ(context.instance->validation_error_count(), 0u);
}

}  // namespace
}  // namespace quorin::gpu
