#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "plugins/plugin_host.h"
#include "plugins/shm_object.h"

namespace quorin::plugins {

// One streaming conversation with a plug-in about one file. Dropping it
// closes it: close is sent, the host reference given up, and the region
// released once the audio source lets go of it too.
struct PlaybackSession {
  std::string plugin_id{};
  std::uint64_t duration_us = 0;
  std::uint32_t value_a = 0;  // the opened message's two unnamed values, kept as they came
  std::uint32_t value_b = 0;
  std::uint32_t sample_rate = 0;
  bool has_audio = false;
  bool second_flag = false;
  std::shared_ptr<ShmObject> region{};
  PlaybackSink events{};
  HostRef host{};
  std::shared_ptr<std::atomic<std::uint32_t>> seek_generation = std::make_shared<std::atomic<std::uint32_t>>(0);
  std::shared_ptr<std::atomic<bool>> playing = std::make_shared<std::atomic<bool>>(false);
  std::uint64_t session_id = 0;
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;

  PlaybackSession() = default;
  PlaybackSession(const PlaybackSession&) = delete;
  PlaybackSession& operator=(const PlaybackSession&) = delete;
  ~PlaybackSession();
};

struct PlaybackPending {};
struct PlaybackFailedToOpen {
  std::optional<std::string> message{};  // the plug-in's own reason, cleaned
};
using PlaybackOpenState = std::variant<PlaybackPending, std::unique_ptr<PlaybackSession>, PlaybackFailedToOpen>;

// Shared by the opener thread and the UI; the UI takes the state once
// `finished` is set.
struct PlaybackOpenSlot {
  std::mutex mutex;
  PlaybackOpenState state{PlaybackPending{}};
  std::atomic<bool> finished{false};
};

struct PlaybackOpenInput {
  std::string path{};
  std::optional<std::string> extension{};  // lower case
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;
  std::uint32_t scale_milli = 1000;
  std::shared_ptr<PlaybackOpenSlot> slot{};
};

// The opener's body: fills the slot (within 10 s on the plug-in clock), sets
// `finished` and wakes the UI.
void plugin_playback_open(const PlaybackOpenInput& input);
// Runs it on the thread "plugin-playback-open"; false when it did not start.
bool start_playback_open(PlaybackOpenInput input);

void play_session(PlaybackSession& session);
void pause_session(PlaybackSession& session);
// Moves to `target_us` clamped to the duration under a new seek generation;
// gives the clamped target (the player restarts its clock there).
std::uint64_t seek_session(PlaybackSession& session, std::uint64_t target_us);

}  // namespace quorin::plugins
