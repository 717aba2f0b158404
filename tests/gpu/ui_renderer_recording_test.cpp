// The renderer against the recording device: which passes, scissors and
// draw ranges a frame records, how instance buffers grow, and how a window
// that gets no surface texture retries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "gpu/recording_device.h"
#include "gpu/ui_renderer.h"

namespace quorin::gpu {
namespace {

using namespace std::chrono_literals;
using fake::RecordedDraw;
using fake::RecordedPass;

// These tests run frames through the renderer on a device that records its work, then compare the
// recorded passes, draws, buffers and copies with hand-computed lists. Small builders make quads
// whose shape decides which pipeline they take, and a fixture readies the renderer before the
// first frame. Frames go either straight into a texture or through a scripted surface that can
// refuse one, which exercises the retry state and the kept picture. The recording grows over a
// test's life, so the helpers compare against its size before a call or take the newest entry.
RectInstance rect(float x, float y, float w, float h) {
  RectInstance r;
  r.x = x, r.y = y, r.width = w, r.height = h, r.a = 1;
  return r;
}

// Half a pixel of radius is enough to make a whole-pixel opaque box fail the flat test, so tests
// use this to send a quad to the "rect" pipeline instead of "flat-rect".
RectInstance rounded(RectInstance r) {
  r.radius = 0.5f;
  return r;
}

// Size and y are fixed because the tests using this look at how images are grouped by texture key,
// not at their geometry.
ImageInstance image(std::uint64_t key, float x) {
  ImageInstance i;
  i.texture_key = key;
  i.x = x, i.y = 0, i.width = 10, i.height = 10;
  return i;
}

struct RecordingFixture {
  // Declared before the renderer, which is built from it: members are constructed in this order
  // and destroyed in reverse, so the device outlives the renderer.
  fake::RecordingDevice device;
  UiRenderer renderer{device, {}};
  std::unique_ptr<Texture> target = fake::make_recording_texture(
      {"frame", 200, 100, TextureFormat::Bgra8Unorm, TextureUsage::RenderAttachment});
  FrameSettings settings;

  // The target and the surface size in the settings agree at 200 by 100, so a clip of {0, 0, 200,
  // 100} covers the whole frame. Pipelines are built here for the target's format, ahead of the
  // first render.
  RecordingFixture() {
    settings.scale.surface_width = 200;
    settings.scale.surface_height = 100;
    settings.clear = {0.1, 0.2, 0.3, 1};
    EXPECT_TRUE(renderer.ensure(TextureFormat::Bgra8Unorm));
  }
  std::vector<RecordedPass> render(FrameDrawData frame) {
    // Passes from earlier renders stay in the recording, so the count taken here lets the result
    // hold just those this call added.
    const std::size_t before = device.recording()->passes.size();
    auto outcome = renderer.render(std::move(frame), settings, *target);
    // The message is evaluated only when the check fails, so error() is not called on a successful
    // outcome.
    EXPECT_TRUE(outcome) << outcome.error().message;
    const auto& passes = device.recording()->passes;
    return {passes.begin() + static_cast<std::ptrdiff_t>(before), passes.end()};
  }
  // The last buffer with the label wins, because a grown buffer is recorded as a further entry
  // beside the one it replaces. A label that was not recorded gives 0.
  std::uint64_t buffer_size(const std::string& label) const {
    std::uint64_t size = 0;
    for (const auto& b : device.recording()->buffers) {
      if (b.label == label) size = b.size;
    }
    return size;
  }
};

// The part of a recorded draw the tests compare. The defaulted equality lets whole lists be
// checked at once, so a missing, extra or reordered draw fails too.
struct Draw {
  std::string pipeline;
  std::string group1;
  PixelRect scissor;
  std::uint32_t first, count;
  bool operator==(const Draw&) const = default;
};

std::vector<Draw> draws(const RecordedPass& pass) {
  std::vector<Draw> out;
  for (const RecordedDraw& d : pass.draws) {
    // A quad is two triangles, six vertices, and instancing supplies the rest. Checking it here
    // keeps the vertex count out of each expected list.
    EXPECT_EQ(d.vertex_count, 6u);
    // A draw with nothing bound past group 0 gets an empty group1, so the index is not read out of
    // range.
    out.push_back({d.pipeline, d.bind_groups.size() > 1 ? d.bind_groups[1] : "", d.scissor, d.first_instance,
                   d.instance_count});
  }
  return out;
}

TEST(UiRendererRecording, PreviewUploadTakesOnlyExactlySizedPictures) {
  RecordingFixture f;
  // A buffer shorter or longer than width × height × 4 is some other
  // picture: no texture, nothing entered in the cache.
  EXPECT_FALSE(f.renderer.upload_preview_texture(1, 2, 2, std::vector<std::uint8_t>(15, 255)));
  EXPECT_FALSE(f.renderer.upload_preview_texture(2, 2, 2, std::vector<std::uint8_t>(17, 255)));
  // Here 0 × 2 × 4 equals the empty buffer's length, so a length comparison alone would accept it;
  // a zero dimension has to be refused by itself.
  EXPECT_FALSE(f.renderer.upload_preview_texture(3, 0, 2, {}));
  EXPECT_EQ(f.renderer.texture_cache()->size(), 0u);
  ASSERT_TRUE(f.renderer.upload_preview_texture(4, 2, 2, std::vector<std::uint8_t>(16, 255)));
  // The cache total is in bytes: 2 × 2 pixels at 4 bytes each make 16.
  EXPECT_EQ(f.renderer.texture_cache()->total(), 16u);
}

// A playing video writes a picture every frame: its texture is made once
// per size, written in place otherwise, and freed on release.
TEST(UiRendererRecording, PlaybackPicturesReuseTheirTextureUntilTheSizeChanges) {
  RecordingFixture f;
  // Counts creations by label in the recording. A replaced texture still counts, which is why the
  // result reaches 2 after the resize although the key then holds a single 4-wide texture.
  const auto made = [&] {
    return std::count(f.device.recording()->textures.begin(), f.device.recording()->textures.end(),
                      "preview-playback-tex");
  };
  const std::uint64_t key = 5 | (std::uint64_t{1} << 63);
  EXPECT_FALSE(f.renderer.upload_playback_texture(key, 2, 2, std::vector<std::uint8_t>(15, 1)));
  ASSERT_TRUE(f.renderer.upload_playback_texture(key, 2, 2, std::vector<std::uint8_t>(16, 1)));
  // Same key and size with other bytes: the upload succeeds and the count stays at 1, so the
  // pixels went into the existing texture.
  ASSERT_TRUE(f.renderer.upload_playback_texture(key, 2, 2, std::vector<std::uint8_t>(16, 2)));
  EXPECT_EQ(made(), 1);
  // The new width needs 4 × 2 × 4 = 32 bytes, and the changed size forces a second texture.
  ASSERT_TRUE(f.renderer.upload_playback_texture(key, 4, 2, std::vector<std::uint8_t>(32, 3)));
  EXPECT_EQ(made(), 2);
  EXPECT_EQ(f.renderer.playback_textures().at(key).width, 4u);
  EXPECT_EQ(f.renderer.texture_cache()->size(), 0u) << "outside the budget";
  const std::vector<std::uint64_t> released{key};
  f.renderer.release_playback_textures(released);
  EXPECT_TRUE(f.renderer.playback_textures().empty());
}

TEST(UiRendererRecording, OnePassDrawsTheSegmentsInOrderEachUnderItsClip) {
  RecordingFixture f;
  ASSERT_TRUE(f.renderer.upload_preview_texture(7, 2, 2, std::vector<std::uint8_t>(16, 255)));
  ASSERT_TRUE(f.renderer.upload_preview_texture(8, 2, 2, std::vector<std::uint8_t>(16, 255)));

  FrameDrawData frame;
  // By shape these go flat, rect, flat, rect, flat. Each pipeline numbers its own instances, so
  // the third quad is flat instance 1 and the fourth is rect instance 1.
  frame.rects = {rect(0, 0, 10, 10), rounded(rect(5, 5, 10, 10)), rect(0, 0, 200, 100), rounded(rect(1, 1, 1, 1)),
                 rect(1, 1, 1, 1)};
  frame.images = {image(7, 0), image(8, 20), image(8, 40), image(99, 60)};
  // After the clip, the first pair of numbers is the segment's range of rects and the last pair
  // its range of images, end exclusive. The first segment thus takes rects 0 to 2 and images 0 to
  // 2; the third has a rect but no images.
  frame.segments = {
      {{0, 0, 200, 100}, 0, 3, 0, 0, 0, 0, 0, 3},   // two textures in one clip
      {{10, 20, 30, 40}, 3, 4, 0, 0, 0, 0, 3, 4},  // a texture never uploaded
      {{10, 20, 0, 40}, 4, 5, 0, 0, 0, 0, 4, 4},   // an empty clip
  };
  const auto passes = f.render(std::move(frame));

  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].label, "ui-frame-pass");
  EXPECT_EQ(passes[0].target, "frame");
  EXPECT_EQ(passes[0].load, LoadOp::Clear);
  EXPECT_EQ(passes[0].clear, (ClearColor{0.1, 0.2, 0.3, 1}));
  const PixelRect all{0, 0, 200, 100}, box{10, 20, 30, 40};
  // Images 0 to 2 have keys 7, 8, 8, giving a draw of one and a draw of two. Key 99 has no
  // texture, so its image yields no draw while the rect in the same segment is still drawn under
  // its own clip.
  EXPECT_EQ(draws(passes[0]), (std::vector<Draw>{{"flat-rect", "", all, 0, 1},
                                                 {"rect", "", all, 0, 1},
                                                 {"flat-rect", "", all, 1, 1},
                                                 {"preview", "preview", all, 0, 1},
                                                 {"preview", "preview", all, 1, 2},
                                                 // group 1 stays bound from the previews; rects read none
                                                 {"rect", "preview", box, 1, 1}}))
      << "rects keep their order across the two pipelines; the previews are split where the texture changes; "
         "an empty clip draws nothing";
}

// Only boxes whose every touched pixel is covered fully and opaquely go to
// the flat pipeline; anything with a soft edge or a see-through colour keeps
// the shaped one.
TEST(UiRendererRecording, FlatFillsAreOpaqueSquareBoxesOnWholePixels) {
  const RectInstance plain = rect(3, 4, 10, 2);
  EXPECT_TRUE(is_flat_fill(plain));
  // Each case alters one field of a box that passes, so a failure points at that field's
  // condition.
  const auto with = [&](auto change) {
    RectInstance r = plain;
    change(r);
    return is_flat_fill(r);
  };
  EXPECT_FALSE(with([](RectInstance& r) { r.a = 0.99f; }));
  EXPECT_FALSE(with([](RectInstance& r) { r.radius = 1; }));
  EXPECT_FALSE(with([](RectInstance& r) { r.stroke = 1; }));
  EXPECT_FALSE(with([](RectInstance& r) { r.arc_half = -1; }));
  EXPECT_FALSE(with([](RectInstance& r) { r.x = 3.5f; }));
  EXPECT_FALSE(with([](RectInstance& r) { r.height = 2.25f; }));
  // A box with no area is refused as well, although its edges lie on whole pixels and it is
  // opaque.
  EXPECT_FALSE(with([](RectInstance& r) { r.width = 0; }));
}

// Arcs and segments go to the curve pipeline, other shaped boxes to the
// rect one, so a box never pays for the curves' per-pixel work; the runs
// keep the frame's order across all three pipelines.
TEST(UiRendererRecording, ArcsAndSegmentsTakeTheCurvePipelineInDrawOrder) {
  // Radius and stroke are the same for each curve, leaving arc_half as the difference. The values
  // 1, -1 and 3.14159 show that either sign selects the curve pipeline.
  const auto curve = [](float arc_half) {
    RectInstance r = rect(0, 0, 10, 10);
    r.radius = 3, r.stroke = 1, r.arc_half = arc_half;
    return r;
  };
  // A stroke without an arc_half of its own stays with the rect pipeline, so the stroke by itself
  // does not make a quad a curve.
  RectInstance outline = rounded(rect(0, 0, 10, 10));
  outline.stroke = 1;
  RectInstance see_through = rect(0, 0, 10, 10);
  see_through.a = 0.5f;
  RecordingFixture f;
  FrameDrawData frame;
  frame.rects = {outline, curve(1), curve(-1), rect(0, 0, 10, 10), see_through, curve(3.14159f)};
  frame.segments = {{{0, 0, 200, 100}, 0, 6, 0, 0, 0, 0, 0, 0}};
  const auto passes = f.render(std::move(frame));
  ASSERT_EQ(passes.size(), 1u);
  const PixelRect all{0, 0, 200, 100};
  // The two neighbouring curves merge into one draw of instances 0 and 1. The last curve comes
  // after other pipelines' quads, so it needs a draw of its own starting at instance 2; merging it
  // with the first two would paint it too early.
  EXPECT_EQ(draws(passes[0]), (std::vector<Draw>{{"rect", "", all, 0, 1},
                                                 {"curve", "", all, 0, 2},
                                                 {"flat-rect", "", all, 0, 1},
                                                 {"rect", "", all, 1, 1},
                                                 {"curve", "", all, 2, 1}}));
}

// The lazy build puts a start and a done mark around each pipeline it
// makes, in the fixed order, and marks nothing once everything is built.
TEST(UiRendererRecording, LazyBuildMarksEachPipelineItMakes) {
  fake::RecordingDevice device;
  std::vector<std::string> events;
  std::size_t seen = 0;
  RendererConfig config;
  // Each mark first lists the pipelines made since the previous one, then itself, so a pipeline
  // shows up between the marks that enclose it. One made after the last mark would not appear in
  // the events at all.
  config.startup_mark = [&](std::string_view label) {
    const auto& made = device.recording()->pipelines;
    for (; seen < made.size(); ++seen) events.push_back("made " + made[seen]);
    events.emplace_back(label);
  };
  // The callback captures the locals above by reference; they are declared before the renderer and
  // so outlive it.
  UiRenderer renderer(device, std::move(config));
  ASSERT_TRUE(renderer.ensure(TextureFormat::Bgra8Unorm));
  // The second call for the same format must add no event, otherwise the list below would be
  // longer.
  ASSERT_TRUE(renderer.ensure(TextureFormat::Bgra8Unorm));
  EXPECT_EQ(events, (std::vector<std::string>{
                        "rect_renderer: build start", "made rect", "made flat-rect", "made curve", "rect_renderer: build done",
                        "glyph_renderer: build start", "made glyph", "glyph_renderer: build done",
                        "color_glyph_renderer: build start", "made color-glyph", "color_glyph_renderer: build done",
                        "icon_renderer: build start", "made icon", "icon_renderer: build done"}));
}

// The pass is recorded even with nothing to draw, because its clear is what puts the background
// into the target.
TEST(UiRendererRecording, FrameWithoutSegmentsOnlyClears) {
  RecordingFixture f;
  const auto passes = f.render(FrameDrawData{});
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].label, "ui-frame-pass");
  EXPECT_EQ(passes[0].load, LoadOp::Clear);
  EXPECT_TRUE(passes[0].draws.empty());
}

TEST(UiRendererRecording, InstanceBuffersGrowByDoublingToAPowerOfTwoAndNeverShrink) {
  RecordingFixture f;
  // Buffers exist at their starting capacity before any frame: 1024 rect instances and 8 previews,
  // at 48 bytes an instance.
  EXPECT_EQ(f.buffer_size("rect-instances"), 1024 * 48u);
  EXPECT_EQ(f.buffer_size("preview-instances"), 8 * 48u);
  const auto frame_of = [](std::size_t n) {
    FrameDrawData frame;
    // The quads are rounded so that they fill the "rect" buffer this test measures; plain ones
    // would go to "flat-rect".
    frame.rects.assign(n, rounded(rect(0, 0, 1, 1)));
    frame.segments = {{{0, 0, 200, 100}, 0, static_cast<std::uint32_t>(n), 0, 0, 0, 0, 0, 0}};
    return frame;
  };
  // 1500 instances do not fit in 1024, and one doubling to 2048 is enough.
  f.render(frame_of(1500));
  EXPECT_EQ(f.renderer.pipeline("rect")->capacity, 2048u);
  // 5000 needs two doublings from 2048, through 4096 to 8192, reached within a single frame.
  f.render(frame_of(5000));
  EXPECT_EQ(f.renderer.pipeline("rect")->capacity, 8192u);
  EXPECT_EQ(f.buffer_size("rect-instances"), 8192 * 48u);
  // Taken after the growth, so any buffer made for the small frame that follows would raise the
  // count.
  const std::size_t buffers = f.device.recording()->buffers.size();
  const auto passes = f.render(frame_of(100));
  EXPECT_EQ(f.renderer.pipeline("rect")->capacity, 8192u);
  EXPECT_EQ(f.device.recording()->buffers.size(), buffers) << "steady frames make no buffers";
  EXPECT_EQ(draws(passes[0]), (std::vector<Draw>{{"rect", "", {0, 0, 200, 100}, 0, 100}}));

  EXPECT_EQ(grown_capacity(8, 1), 8u);
  EXPECT_EQ(grown_capacity(8, 9), 16u);
  // Doubling zero gives zero, so an empty capacity has to start from 1: a need of 1 gives 1, and a
  // need of 3 goes 1, 2, 4.
  EXPECT_EQ(grown_capacity(0, 1), 1u);
  EXPECT_EQ(grown_capacity(0, 3), 4u);
}

// A surface that hands out scripted statuses.
class ScriptedSurface final : public Surface {
 public:
  std::deque<SurfaceStatus> statuses;
  int configures = 0, presents = 0;
  bool takes_copies = false;
  std::vector<std::vector<PixelRect>> changed;  // what each present named
  std::unique_ptr<Texture> texture =
      fake::make_recording_texture({"surface", 64, 64, TextureFormat::Bgra8Unorm, TextureUsage::RenderAttachment});

  std::vector<TextureFormat> formats(const Adapter&) const override { return {TextureFormat::Bgra8Unorm}; }
  std::expected<void, Error> configure(Device&, const SurfaceConfiguration&) override {
    ++configures;
    return {};
  }
  // Takes one status per call and reports Success once the script runs out, so tests script just
  // the failures. A texture comes along with Success and Suboptimal alone; the other statuses
  // carry null.
  SurfaceFrame acquire() override {
    const SurfaceStatus s = statuses.empty() ? SurfaceStatus::Success : statuses.front();
    if (!statuses.empty()) statuses.pop_front();
    const bool ok = s == SurfaceStatus::Success || s == SurfaceStatus::Suboptimal;
    return {s, ok ? texture.get() : nullptr, takes_copies};
  }
  SurfaceStatus present(std::span<const PixelRect> rects) override {
    ++presents;
    // A span does not own its rects, so they are copied to be readable after the call returns.
    changed.emplace_back(rects.begin(), rects.end());
    return SurfaceStatus::Success;
  }
};

TEST(UiRendererRecording, FailedAcquisitionsReconfigureOnceAndRetryWithDoublingDeadlines) {
  RecordingFixture f;
  ScriptedSurface surface;
  const SurfaceConfiguration config{TextureFormat::Bgra8Unorm, 64, 64};
  RedrawRetry retry;
  WindowTarget window{surface, config, retry, false, {}};
  int pre_presents = 0;
  window.pre_present = [&] { ++pre_presents; };

  // Outdated, then a texture after reconfiguring: drawn and presented.
  surface.statuses = {SurfaceStatus::Outdated, SurfaceStatus::Success};
  auto outcome = f.renderer.render(FrameDrawData{}, f.settings, window);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->drawn);
  EXPECT_EQ(surface.presents, 1);
  EXPECT_EQ(surface.configures, 1);
  EXPECT_EQ(pre_presents, 1);
  EXPECT_FALSE(retry.deadline);

  // Lost twice: the frame is skipped and a retry is due 16 ms ahead.
  const auto before = std::chrono::steady_clock::now();
  surface.statuses = {SurfaceStatus::Lost, SurfaceStatus::Lost};
  // A skipped frame is still a successful outcome; the missing present and the retry's deadline
  // are what show that nothing was drawn.
  ASSERT_TRUE(f.renderer.render(FrameDrawData{}, f.settings, window));
  EXPECT_EQ(surface.presents, 1);
  ASSERT_TRUE(retry.deadline);
  // The clock is read before and after the call, which brackets the deadline without knowing the
  // exact instant the renderer used. The interval already holds the next wait, 32 ms.
  EXPECT_GE(*retry.deadline, before + 16ms);
  EXPECT_LE(*retry.deadline, std::chrono::steady_clock::now() + 16ms);
  EXPECT_EQ(retry.interval, 32ms);

  // Occluded: no reconfiguring, and no deadline for a hidden window.
  surface.statuses = {SurfaceStatus::Occluded};
  window.occluded = true;
  ASSERT_TRUE(f.renderer.render(FrameDrawData{}, f.settings, window));
  // Still 2: one from the outdated frame and one from the lost frame, whose second failure did not
  // reconfigure again. The occluded frame added none and cleared the pending deadline.
  EXPECT_EQ(surface.configures, 2);
  EXPECT_FALSE(retry.deadline);

  // A good frame resets the interval.
  window.occluded = false;
  // The script is empty by now, so the surface reports Success.
  ASSERT_TRUE(f.renderer.render(FrameDrawData{}, f.settings, window));
  EXPECT_EQ(retry.interval, 16ms);
  EXPECT_EQ(surface.presents, 2);
}

// A window that keeps its picture draws the first frame whole into it,
// then only the boxes that changed (each cleared to the background first,
// with only the quads that reach them), and shows the picture by copying it
// to the surface, naming the changed pixels.
TEST(UiRendererRecording, AWindowKeepingItsPictureRedrawsOnlyWhatChanged) {
  RecordingFixture f;
  ScriptedSurface surface;
  surface.takes_copies = true;
  const SurfaceConfiguration config{TextureFormat::Bgra8Unorm, 64, 64};
  RedrawRetry retry;
  FrameHistory history;
  WindowTarget window{surface, config, retry, false, {}, &history};
  // The first quad stays in the corner and the second moves with x, so two frames differ in a
  // known box.
  const auto frame_with_box_at = [](float x) {
    FrameDrawData frame;
    frame.rects = {rect(0, 0, 10, 10), rect(x, 20, 10, 10)};
    frame.segments = {{{0, 0, 64, 64}, 0, 2, 0, 0, 0, 0, 0, 0}};
    return frame;
  };
  // Checks on each frame that exactly one pass was recorded and that the copy to the surface
  // followed it. The pass is returned by value, so it stays valid when later frames grow the
  // recording.
  const auto render = [&](FrameDrawData frame) {
    const std::size_t before = f.device.recording()->passes.size();
    EXPECT_TRUE(f.renderer.render(std::move(frame), f.settings, window));
    const auto& passes = f.device.recording()->passes;
    EXPECT_EQ(passes.size(), before + 1);
    EXPECT_EQ(f.device.recording()->copies.back().to, "surface");
    EXPECT_EQ(f.device.recording()->copies.back().after_passes, before + 1) << "copied after drawing";
    return passes.back();
  };

  const RecordedPass first = render(frame_with_box_at(20));
  EXPECT_EQ(first.target, "window-canvas");
  EXPECT_EQ(first.load, LoadOp::Clear);
  EXPECT_EQ(draws(first), (std::vector<Draw>{{"flat-rect", "", {0, 0, 64, 64}, 0, 2}}));
  // An empty list handed to present means the whole surface changed, not that nothing did.
  EXPECT_EQ(surface.changed.back(), std::vector<PixelRect>{}) << "all of it";

  const RecordedPass same = render(frame_with_box_at(20));
  EXPECT_EQ(same.load, LoadOp::Load);
  EXPECT_TRUE(same.draws.empty());
  // Since an empty list would mean everything, an unchanged frame has to name some pixel.
  EXPECT_EQ(surface.changed.back(), (std::vector<PixelRect>{{0, 0, 1, 1}})) << "one pixel stands for none";

  history.show_whole = true;  // the window was uncovered
  // The kept picture is still right, so nothing is redrawn; just the list given to present
  // changes. The next frame goes back to one pixel, so the request is used up by one present.
  EXPECT_TRUE(render(frame_with_box_at(20)).draws.empty());
  EXPECT_EQ(surface.changed.back(), std::vector<PixelRect>{}) << "shown whole, though nothing changed";
  render(frame_with_box_at(20));
  EXPECT_EQ(surface.changed.back(), (std::vector<PixelRect>{{0, 0, 1, 1}})) << "once";

  const RecordedPass moved = render(frame_with_box_at(22));
  // The quad covered x 20 to 30 and now covers 22 to 32; together that is 20 to 32, a width of 12,
  // with y unchanged.
  const PixelRect box{20, 20, 12, 10};
  EXPECT_EQ(moved.load, LoadOp::Load);
  // The load keeps old pixels, so the old quad must be painted over first. That background quad is
  // instance 1, placed after the frame's own, yet drawn first. The moved quad is instance 0
  // because the corner quad does not reach the box and was left out.
  EXPECT_EQ(draws(moved), (std::vector<Draw>{{"flat-rect", "", box, 1, 1}, {"flat-rect", "", box, 0, 1}}))
      << "the background, then the frame's quads that reach the changed box";
  EXPECT_EQ(surface.changed.back(), std::vector<PixelRect>{box});

  // The configuration still says 64 by 64, so it is the size of the acquired texture that makes
  // the kept picture unusable.
  surface.texture = fake::make_recording_texture(
      {"surface", 80, 64, TextureFormat::Bgra8Unorm, TextureUsage::RenderAttachment});
  const RecordedPass resized = render(frame_with_box_at(22));
  EXPECT_EQ(resized.load, LoadOp::Clear) << "a new size draws everything";
  EXPECT_EQ(surface.changed.back(), std::vector<PixelRect>{});
}

TEST(RedrawRetry, DeadlinesDoubleUpTo500MsAndAPendingOneIsKept) {
  RedrawRetry retry;
  const auto t0 = std::chrono::steady_clock::time_point{} + 1h;
  std::vector<std::chrono::milliseconds> waits;
  for (int i = 0; i < 8; ++i) {
    // Each round sets a deadline from the current interval and doubles that for the next. The
    // second call, 1 ms later, must neither move the deadline nor double again, or the waits would
    // skip steps. Clearing just the deadline keeps the interval; after 256 the doubled 512 is
    // capped at 500.
    schedule_redraw_retry(retry, false, t0);
    waits.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(*retry.deadline - t0));
    schedule_redraw_retry(retry, false, t0 + 1ms);  // still pending: unchanged
    EXPECT_EQ(*retry.deadline, t0 + waits.back());
    retry.deadline.reset();  // the loop woke and redrew, failing again
  }
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{16ms, 32ms, 64ms, 128ms, 256ms, 500ms, 500ms, 500ms}));
  // With the occluded flag set no deadline is made, even though none is pending.
  schedule_redraw_retry(retry, true, t0);
  EXPECT_FALSE(retry.deadline);
  reset_redraw_retry(retry);
  EXPECT_EQ(retry.interval, 16ms);
}

}  // namespace
}  // namespace quorin::gpu
