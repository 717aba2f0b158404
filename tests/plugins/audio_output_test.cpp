/*
 * Checks the audio callback, the buffer size rule and the opening of the output, using a source
 * whose rate and supply of frames the test sets. The callback test calls fill_audio_buffer itself,
 * so it needs no device. The installed source and the volume settings are shared state that
 * outlives a test, so the fixture puts them back afterwards.
 */
#include "plugins/audio_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/settings/settings_table.h"
#include "support/env_guard.h"

namespace quorin::plugins {
namespace {

// Writes `frames` frames of 1.0 per call and counts what was taken.
class CountingSource final : public AudioSource {
 public:
  // `taken` may be null; otherwise it must stay valid for as long as fill can be called.
  CountingSource(std::size_t frames, std::uint32_t rate, std::size_t* taken)
      : frames_(frames), rate_(rate), taken_(taken) {}
  std::size_t fill(float* out, std::size_t count) override {
    // A frame is two floats, so 64 samples have room for 32 frames, and a source of 10 fills
    // samples 0 to 19.
    const std::size_t n = std::min(frames_, count / 2);
    for (std::size_t i = 0; i < n * 2; ++i) out[i] = 1.0f;
    if (taken_) *taken_ += n;
    return n;
  }
  std::uint32_t sample_rate() const override { return rate_; }

 private:
  std::size_t frames_;
  std::uint32_t rate_;
  std::size_t* taken_;
};

class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override {
    set_audio_source_for_tests(nullptr);
    store::preview_volume.set(100);
    store::preview_muted.set(false);
  }
};

TEST_F(AudioTest, CallbackAppliesVolumeAndLeavesTheRestSilent) {
  struct Case {
    std::uint32_t volume;
    bool muted;
    float expected;
  };
  // Volume 50 gives 0.25 and not 0.5: the expected gain is the square of the fraction.
  for (const Case c : {Case{100, false, 1.0f}, Case{50, false, 0.25f}, Case{100, true, 0.0f}}) {
    std::size_t taken = 0;
    set_audio_source_for_tests(std::make_unique<CountingSource>(10, 48000, &taken));
    store::preview_volume.set(c.volume);
    store::preview_muted.set(c.muted);
    // Starts at 7 so that a sample the callback never wrote can't pass for silence.
    std::vector<float> buffer(64, 7.0f);
    fill_audio_buffer(buffer.data(), buffer.size());
    EXPECT_EQ(taken, 10u) << "muted or not, the ring is consumed";
    EXPECT_FLOAT_EQ(buffer[0], c.expected);
    EXPECT_FLOAT_EQ(buffer[19], c.expected);
    EXPECT_EQ(buffer[20], 0.0f);  // past what the source gave: silence
    EXPECT_EQ(buffer[63], 0.0f);
  }
}

// At 8000 Hz, 50 ms are 400 frames, nearer to 512 than to 256; at 44100 Hz they are 2205, nearer
// to 2048 than to 4096.
TEST(AudioBuffer, IsThePowerOfTwoNearestFiftyMilliseconds) {
  EXPECT_EQ(audio_buffer_frames(48000), 2048u);
  EXPECT_EQ(audio_buffer_frames(44100), 2048u);
  EXPECT_EQ(audio_buffer_frames(8000), 512u);
  EXPECT_EQ(audio_buffer_frames(4000), 256u);
}

TEST_F(AudioTest, OutputRunsAtTheSourcesOwnRateAndRefusesAbsurdRates) {
  quorin::testing::EnvGuard env;
  env.set("SDL_AUDIODRIVER", "dummy");
  auto first = std::make_unique<CountingSource>(0, 4000, nullptr);
  open_audio_output(std::move(first));
  ASSERT_FALSE(audio_output_failed());
  EXPECT_EQ(audio_output_rate(), 4000u);
  auto second = std::make_unique<CountingSource>(0, 4000, nullptr);
  // Taken before the move empties `second`; the release below names the source by this address.
  const AudioSource* current = second.get();
  open_audio_output(std::move(second));  // same rate: the device stays
  EXPECT_EQ(audio_output_rate(), 4000u);
  release_audio_source(current);
  EXPECT_EQ(audio_output_rate(), 0u);
  for (const std::uint32_t rate : {500u, 400000u}) {
    open_audio_output(std::make_unique<CountingSource>(0, rate, nullptr));
    EXPECT_TRUE(audio_output_failed()) << rate;
    EXPECT_EQ(audio_output_rate(), 0u);
  }
}

}  // namespace
}  // namespace quorin::plugins
