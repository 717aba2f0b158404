/*
 * Plays one audio source at a time through an SDL device. The process-wide AudioPlayer holds the
 * device, its rate and the source. SDL's thread enters at on_audio and pulls samples through
 * fill_audio_buffer, while other threads swap or drop the source under the same mutex. The
 * callback only try-locks, so it gives a silent buffer instead of waiting for them.
 */
#include "plugins/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

#include "plugins/playback_region.h"
#include "store/settings/settings_table.h"

namespace quorin::plugins {

namespace {

// `mutex` guards the other fields. `rate` is non-zero only while `device` is; a source may be
// present without a device.
struct AudioPlayer {
  std::mutex mutex;
  SDL_AudioDeviceID device = 0;
  std::uint32_t rate = 0;
  std::unique_ptr<AudioSource> source;
  bool output_failed = false;
};

AudioPlayer& player() {
  // Never destroyed: the device thread may run while the process exits.
  static auto* p = new AudioPlayer;
  return *p;
}

void on_audio(void*, Uint8* stream, int len) {
  fill_audio_buffer(reinterpret_cast<float*>(stream), std::size_t(len) / sizeof(float));
}

bool audio_subsystem_ready() {
  // Runs once: a failed start is remembered and not tried again.
  static const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return ready;
}

// Closing waits for a running callback, which only ever try-locks: call it
// without the player's lock held by this thread being needed there.
void close_device(SDL_AudioDeviceID device) {
  if (device != 0) SDL_CloseAudioDevice(device);
}

}  // namespace

PluginAudioSource::PluginAudioSource(std::shared_ptr<ShmObject> region,
                                     std::shared_ptr<std::atomic<std::uint32_t>> seek_generation,
                                     std::shared_ptr<std::atomic<bool>> playing, std::uint32_t sample_rate)
    : region_(std::move(region)),
      seek_generation_(std::move(seek_generation)),
      playing_(std::move(playing)),
      rate_(std::max<std::uint32_t>(sample_rate, 1)) {}

// Both atomics are read anew for each buffer, so a pause or seek takes effect at the next call.
std::size_t PluginAudioSource::fill(float* out, std::size_t count) {
  if (!region_) return 0;
  return fill_audio(*region_, playing_->load(), seek_generation_->load(), out, count);
}

// At 48000 the target is 2400, between 2048 (352 away) and 4096 (1696 away), so 2048 wins. A tie
// takes the smaller. The floor of 1 keeps bit_floor from returning 0.
std::uint32_t audio_buffer_frames(std::uint32_t rate) {
  const std::uint32_t target = std::max<std::uint32_t>(rate / 20, 1);
  const std::uint32_t below = std::bit_floor(target);
  const std::uint32_t above = below << 1;
  return target - below <= above - target ? below : above;
}

void open_audio_output(std::unique_ptr<AudioSource> source) {
  AudioPlayer& p = player();
  const std::uint32_t rate = source ? source->sample_rate() : 0;
  SDL_AudioDeviceID old_device = 0;
  {
    std::lock_guard lock(p.mutex);
    // Only the source changes here; the device keeps running. A null source counts as rate 0,
    // which no open device has, so it never takes this path.
    if (p.device != 0 && p.rate == rate) {
      p.source = std::move(source);
      return;
    }
    old_device = std::exchange(p.device, 0);
    p.rate = 0;
    p.source.reset();
  }
  // Done unlocked, so that other users of the player need not wait while SDL finishes a running
  // callback.
  close_device(old_device);
  if (rate < kMinAudioRate || rate > kMaxAudioRate || !audio_subsystem_ready()) {
    std::lock_guard lock(p.mutex);
    p.output_failed = true;
    return;
  }
  {
    std::lock_guard lock(p.mutex);
    p.source = std::move(source);
  }
  SDL_AudioSpec want{};
  want.freq = int(rate);
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // SDL's field has 16 bits, and 32768 is the largest power of two that fits.
  want.samples = Uint16(std::min<std::uint32_t>(audio_buffer_frames(rate), 32768));
  want.callback = on_audio;
  SDL_AudioSpec have{};
  // Allowing no changes makes SDL convert to the hardware's format, so the callback gets the rate,
  // float samples and two channels asked for.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  std::lock_guard lock(p.mutex);
  if (device == 0) {
    p.source.reset();
    p.output_failed = true;
    return;
  }
  p.device = device;
  p.rate = rate;
  p.output_failed = false;
  // SDL opens devices paused; callbacks start here.
  SDL_PauseAudioDevice(device, 0);
}

bool audio_output_failed() {
  AudioPlayer& p = player();
  std::lock_guard lock(p.mutex);
  return p.output_failed;
}

std::uint32_t audio_output_rate() {
  AudioPlayer& p = player();
  std::lock_guard lock(p.mutex);
  return p.rate;
}

void release_audio_source(const AudioSource* source) {
  AudioPlayer& p = player();
  SDL_AudioDeviceID device = 0;
  std::unique_ptr<AudioSource> dropped;
  {
    std::lock_guard lock(p.mutex);
    // The pointer comparison lets a late release from an earlier owner leave a newer source
    // playing.
    if (source == nullptr || p.source.get() != source) return;
    // Moved out so that the source is destroyed after the device is closed and outside the lock.
    dropped = std::move(p.source);
    device = std::exchange(p.device, 0);
    p.rate = 0;
  }
  close_device(device);
}

void set_audio_source_for_tests(std::unique_ptr<AudioSource> source) {
  AudioPlayer& p = player();
  SDL_AudioDeviceID device = 0;
  {
    std::lock_guard lock(p.mutex);
    device = std::exchange(p.device, 0);
    p.rate = 0;
    p.source = std::move(source);
  }
  close_device(device);
}

void fill_audio_buffer(float* out, std::size_t floats) {
  // Comes first so that the early return below, or a source that writes too little, leaves silence
  // and not stale samples.
  std::memset(out, 0, floats * sizeof(float));
  AudioPlayer& p = player();
  std::size_t frames = 0;
  {
    std::unique_lock lock(p.mutex, std::try_to_lock);
    if (!lock.owns_lock() || !p.source) return;
    // The cap keeps the gain loop inside the buffer whatever frame count the source reports.
    frames = std::min(p.source->fill(out, floats), floats / 2);
  }
  const float volume = float(std::min<std::uint32_t>(store::preview_volume(), 100)) / 100.0f;
  // Squaring gives finer steps at the quiet end: a volume of 50 becomes a gain of 0.25.
  const float gain = store::preview_muted() ? 0.0f : volume * volume;
  if (std::fabs(gain - 1.0f) > std::numeric_limits<float>::epsilon()) {
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] *= gain;
  }
}

}  // namespace quorin::plugins
