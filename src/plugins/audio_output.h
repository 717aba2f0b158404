#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugins/shm_object.h"

namespace quorin::plugins {

// Where the output pulls samples from.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Up to `count` floats of interleaved stereo into `out`; the frames written.
  virtual std::size_t fill(float* out, std::size_t count) = 0;
  virtual std::uint32_t sample_rate() const = 0;
};

// The audio ring of a playback session.
class PluginAudioSource final : public AudioSource {
 public:
  PluginAudioSource(std::shared_ptr<ShmObject> region, std::shared_ptr<std::atomic<std::uint32_t>> seek_generation,
                    std::shared_ptr<std::atomic<bool>> playing, std::uint32_t sample_rate);
  std::size_t fill(float* out, std::size_t count) override;
  std::uint32_t sample_rate() const override { return rate_; }

 private:
  std::shared_ptr<ShmObject> region_;
  std::shared_ptr<std::atomic<std::uint32_t>> seek_generation_;
  std::shared_ptr<std::atomic<bool>> playing_;
  std::uint32_t rate_;
};

// Sources outside this range play nothing (and the player keeps time by
// frames instead).
inline constexpr std::uint32_t kMinAudioRate = 1000;
inline constexpr std::uint32_t kMaxAudioRate = 384000;

// The device's buffer in frames: the power of two nearest rate / 20 (50 ms).
std::uint32_t audio_buffer_frames(std::uint32_t rate);

// One process-wide output at the source's own rate (the device layer
// converts, so speed, pitch and the player's clock agree). A second source
// of the same rate takes over the running device without a gap.
void open_audio_output(std::unique_ptr<AudioSource> source);
// The last attempt to open the output failed (no device, a refused rate).
bool audio_output_failed();
// Drops the source and closes the device when `source` is the current one.
void release_audio_source(const AudioSource* source);
// The rate the open device was made for; 0 when none is open.
std::uint32_t audio_output_rate();

// The device callback's work on one buffer: silence, then the source's
// samples when the player is free right now, then the volume. Never
// allocates or waits.
void fill_audio_buffer(float* out, std::size_t floats);

// Tests: makes `source` current without opening a device, so only the
// test calls the buffer callback.
void set_audio_source_for_tests(std::unique_ptr<AudioSource> source);

}  // namespace quorin::plugins
