// Frame time of the UI renderer at 1920 × 1080 offscreen: 20,000 rounded
// rectangles and 20,000 glyphs, uploads, passes and the wait for the GPU.
// Run from a release build; on lavapipe this measures the CPU rasteriser.
// Goal: the median frame within one 60 Hz frame, 16.7 ms.

#include "bench_goals.h"

#include "software_gpu.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "gpu/gpu_warmup.h"
#include "gpu/ui_renderer.h"
#include "gpu/vulkan/vk_instance.h"

namespace {

using namespace quorin;
using namespace std::chrono_literals;

constexpr std::uint32_t kW = 1920, kH = 1080;

gpu::FrameDrawData make_frame(text::FaceId face, std::uint32_t first_glyph) {
  gpu::FrameDrawData frame;
  // A UI-like grid: rows of small rounded boxes, and a line of text in each.
  for (std::uint32_t i = 0; i < 20000; ++i) {
    const float x = static_cast<float>((i % 160) * 12), y = static_cast<float>((i / 160) * 8.6);
    frame.rects.push_back({x, y, 11, 8, 0.3f, 0.4f, 0.6f, 1, 3, (i % 3 == 0) ? 1.0f : 0.0f, 0, 0, 0});
    gpu::GlyphInstance g;
    g.face = face;
    g.glyph_id = first_glyph + i % 60;
    g.x = x;
    g.y = y + 8;
    g.r = g.g = g.b = g.a = 1;
    g.pixel_size = 9;
    frame.glyphs.push_back(g);
  }
  frame.segments = {{{0, 0, kW, kH}, 0, 20000, 0, 0, 0, 20000, 0, 0}};
  return frame;
}

// The device, fonts and renderer, made once for all repetitions, with the
// atlases and buffers already filled by a first frame.
struct Bench {
  std::optional<gpu::GpuContext> context;
  std::optional<text::FaceTable> faces;
  std::optional<gpu::UiRenderer> renderer;
  std::shared_ptr<gpu::Texture> target;
  gpu::FrameSettings settings;
  gpu::FrameDrawData frame;
  std::string error;

  Bench() {
    context = bench::software_gpu_context();
    if (!context || !context->device) {
      error = "no GPU device";
      return;
    }
    gpu::Device& device = *context->device->device;
    faces = text::FaceTable::create();
    const auto face = faces->load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVu Sans");
    renderer.emplace(device, gpu::RendererConfig{});
    target = *device.create_texture({"bench-frame", kW, kH, gpu::TextureFormat::Bgra8Unorm,
                                     gpu::TextureUsage::RenderAttachment | gpu::TextureUsage::CopySrc});
    settings.scale = {1, 1, true, kW, kH};
    settings.faces = &*faces;
    frame = make_frame(face.value_or(0), 36);
    draw();
  }
  bool draw() {
    auto drawn = renderer->render(gpu::FrameDrawData(frame), settings, *target);
    if (!drawn) error = drawn.error().message;
    context->device->device->wait_idle();
    return drawn.has_value();
  }
};

// One frame per repetition, so the report's median is the median frame.
void BM_RenderFrame(benchmark::State& state) {
  static Bench bench;
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  for (auto _ : state) {
    if (!bench.draw()) state.SkipWithError(bench.error.c_str());
  }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(50)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {{.work = "ui_renderer_frame_median_ms", .benchmark = "BM_RenderFrame", .at_most = 16.7,
        .aggregate = "median"}});
}
