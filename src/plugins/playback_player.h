#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "plugins/audio_output.h"
#include "plugins/playback_region.h"
#include "plugins/playback_session.h"

namespace quorin::plugins {

// What the UI keeps of a playing item: the session plus its clock and the
// picture on show.
struct PlaybackPlayer {
  std::unique_ptr<PlaybackSession> session{};
  const AudioSource* audio_source = nullptr;  // the one handed to the output, if any
  std::uint64_t restart_position_us = 0;
  std::uint64_t restart_read_index = 0;
  std::uint64_t last_read_index = 0;
  base::SteadyTime read_index_changed_at{};
  std::uint64_t position_us = 0;
  std::optional<VideoPicture> picture{};
  bool playing = false;
  bool ended = false;
  bool ended_by_plugin = false;
  // Set when the plug-in failed or went away: the player is over, and the
  // preview says "can't play" with this message when the plug-in gave one.
  std::optional<std::optional<std::string>> failure{};
};

// Takes an opened session: its sound goes to the audio output, and it plays.
void start_player(PlaybackPlayer& player, std::unique_ptr<PlaybackSession> session, base::SteadyTime now);

// Once per drawn frame: the session's events, the clock, the end, the
// picture due now. A region the plug-in broke ends the player as a
// failure without a message. Never waits.
void step_player(PlaybackPlayer& player, base::SteadyTime now, std::chrono::microseconds frame_time);

void seek_player(PlaybackPlayer& player, std::uint64_t target_us, base::SteadyTime now);
// Pauses the session; the clock stands still.
void pause_player(PlaybackPlayer& player);
// Plays again: a session with sound hands a fresh source of its ring to
// the output, the clock restarts at the current position, and the
// plug-in is told to play.
void resume_player(PlaybackPlayer& player, base::SteadyTime now);

// Restarts the clock at the current position with the read index taken now.
void resync_clock(PlaybackPlayer& player, base::SteadyTime now);

// Stops its sound when the output still plays it, then closes the session.
// Gives the picture texture key (the session id with bit 63 set) for the
// renderer to release.
std::optional<std::uint64_t> drop_player(PlaybackPlayer& player);

}  // namespace quorin::plugins
