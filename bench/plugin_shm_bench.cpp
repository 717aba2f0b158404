// Plug-in pictures and sound through shared memory: one 2048 × 2048 still
// frame from object creation to the private copy (goal: at least 30 a
// second, so at most 33.3 ms each), and the audio callback on one 50-ms
// buffer at 48 kHz with the volume applied (goal: under 50 µs).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_goals.h"
#include "plugins/audio_output.h"
#include "plugins/playback_region.h"
#include "plugins/shm_frame.h"
#include "plugins/shm_object.h"
#include "store/settings/settings_table.h"

namespace {

using namespace quorin::plugins;

constexpr std::uint32_t kEdge = 2048;

void BM_StillFrame2048(benchmark::State& state) {
  for (auto _ : state) {
    auto area = create_shm(*frame_area_size(kEdge));
    if (!area) {
      state.SkipWithError("no shared memory");
      return;
    }
    // What the plug-in does: header and pixels.
    std::uint8_t* d = area->data();
    const std::uint32_t header[5] = {kShmMagic, 1, 1, kEdge, kEdge};
    std::memcpy(d, header, sizeof header);
    std::memset(d + kFrameHeaderSize, 0x7f, std::size_t(kEdge) * kEdge * 4);
    auto pixels = read_frame(*area, kEdge, kEdge, 1);
    benchmark::DoNotOptimize(pixels);
  }
}
BENCHMARK(BM_StillFrame2048)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AudioCallback50ms(benchmark::State& state) {
  auto region = std::make_shared<ShmObject>(*create_playback_region(16, 16));
  auto generation = std::make_shared<std::atomic<std::uint32_t>>(0);
  auto playing = std::make_shared<std::atomic<bool>>(true);
  set_audio_source_for_tests(std::make_unique<PluginAudioSource>(region, generation, playing, 48000));
  quorin::store::preview_volume.set(50);
  constexpr std::size_t kFrames = 2400;  // 50 ms at 48 kHz
  std::vector<float> buffer(kFrames * 2);
  std::uint64_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    written += kFrames;  // the plug-in keeps the ring full
    std::memcpy(region->data() + region::kAudioWritten, &written, 8);
    state.ResumeTiming();
    fill_audio_buffer(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  set_audio_source_for_tests(nullptr);
}
BENCHMARK(BM_AudioCallback50ms)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return quorin::bench::run_benchmarks_with_goals(
      argc, argv,
      {
          {.work = "plugin_still_frame_2048_ms", .benchmark = "BM_StillFrame2048", .at_most = 33.3},
          {.work = "plugin_audio_callback_50ms_us", .benchmark = "BM_AudioCallback50ms", .at_most = 50},
      });
}
