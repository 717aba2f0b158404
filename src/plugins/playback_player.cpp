/*
 * Keeps the clock, end state and current picture of one playing item. start_player hands the sound
 * to the audio output and starts the clock; step_player then runs once per frame, taking events
 * first, then moving the clock, then testing for the end, then fetching the picture for the new
 * position. With sound the clock follows the ring's read index, otherwise the frame times. Once
 * failure is set, step_player does nothing more.
 */
#include "plugins/playback_player.h"

#include <algorithm>

namespace quorin::plugins {

namespace {

// Limits how far the clock may run on past the last seen move of the read index, so it stops soon
// after the sound stalls.
constexpr std::uint64_t kMaxInterpolationUs = 120'000;
constexpr std::uint64_t kOutputLatencyUs = 100'000;

bool audio_running(const PlaybackPlayer& player) { return player.audio_source != nullptr && !audio_output_failed(); }

std::uint64_t read_index(const PlaybackPlayer& player) {
  return player.session && player.session->region ? audio_read_index(*player.session->region) : 0;
}

// Ties a position to the read index of this moment; advance_clock later counts played frames from
// this pair, so both must be set together.
void restart_clock(PlaybackPlayer& player, std::uint64_t position_us, base::SteadyTime now) {
  player.restart_position_us = position_us;
  player.restart_read_index = read_index(player);
  player.last_read_index = player.restart_read_index;
  player.read_index_changed_at = now;
  player.position_us = position_us;
}

void drain_events(PlaybackPlayer& player) {
  while (auto event = player.session->events->try_recv()) {
    if (const auto* changed = std::get_if<PlaybackPlayingChanged>(&*event)) {
      player.playing = changed->playing;
    } else if (std::holds_alternative<PlaybackEnded>(*event)) {
      player.ended_by_plugin = true;
    } else if (const auto* failed = std::get_if<PlaybackFailed>(&*event)) {
      // The outer optional says that the player failed, the inner one holds the message, which may
      // be absent.
      player.failure = std::optional<std::string>(failed->message);
    } else if (std::holds_alternative<PlaybackHostGone>(*event)) {
      player.failure = std::optional<std::string>();
    }
  }
}

// With sound, position is the restart position plus frames played since, plus the time since the
// index last moved, less the output latency. Restarted at 2,000,000 us, with 24,000 frames played
// at 48,000 Hz and 10,000 us since the last move, it gives 2,510,000 - 100,000 = 2,410,000 us.
void advance_clock(PlaybackPlayer& player, base::SteadyTime now, std::chrono::microseconds frame_time) {
  const PlaybackSession& s = *player.session;
  if (!player.playing || player.ended) return;
  if (s.has_audio && audio_running(player)) {
    const std::uint64_t index = read_index(player);
    if (index != player.last_read_index) {
      player.last_read_index = index;
      player.read_index_changed_at = now;
    }
    const std::uint64_t rate = std::max<std::uint32_t>(s.sample_rate, 1);
    // An index below the restart point, such as the 0 read from an invalid region, counts as
    // nothing played instead of wrapping round.
    const std::uint64_t played = index >= player.restart_read_index ? index - player.restart_read_index : 0;
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(now - player.read_index_changed_at);
    const std::uint64_t extra = std::min<std::uint64_t>(std::uint64_t(std::max<std::int64_t>(since.count(), 0)),
                                                        kMaxInterpolationUs);
    const std::uint64_t position = player.restart_position_us + played * 1'000'000 / rate + extra;
    player.position_us = position > kOutputLatencyUs ? position - kOutputLatencyUs : 0;
  } else {
    player.position_us += std::uint64_t(std::max<std::int64_t>(frame_time.count(), 0));
  }
}

}  // namespace

void start_player(PlaybackPlayer& player, std::unique_ptr<PlaybackSession> session, base::SteadyTime now) {
  player.session = std::move(session);
  PlaybackSession& s = *player.session;
  if (s.has_audio) {
    auto source = std::make_unique<PluginAudioSource>(s.region, s.seek_generation, s.playing, s.sample_rate);
    // The raw pointer is taken before the move gives the source away; it stays behind to tell the
    // output which source to release.
    player.audio_source = source.get();
    open_audio_output(std::move(source));
  }
  play_session(s);
  player.playing = true;
  restart_clock(player, 0, now);
}

void step_player(PlaybackPlayer& player, base::SteadyTime now, std::chrono::microseconds frame_time) {
  if (!player.session || player.failure) return;
  drain_events(player);
  if (player.failure) return;
  PlaybackSession& s = *player.session;
  advance_clock(player, now, frame_time);
  if (player.ended_by_plugin && !player.ended) {
    // An empty ring stops the read index and soon the clock, which might then never reach the
    // duration, so a drained ring also counts as the end.
    const bool drained = s.has_audio && audio_running(player) && s.region && audio_drained(*s.region);
    if (player.position_us >= s.duration_us || drained) {
      pause_session(s);
      player.playing = false;
      player.ended = true;
    }
  }
  player.position_us = std::min(player.position_us, s.duration_us);
  if (s.region) {
    auto taken = take_video_picture(*s.region, player.position_us, s.seek_generation->load());
    if (!taken) {
      // The plug-in broke the region it shares with us: the player is
      // over, as when the plug-in fails without a word.
      player.failure = std::optional<std::string>();
    } else if (*taken) {
      player.picture = std::move(*taken);
    }
  }
}

// Clearing both end flags lets advance_clock move again. The playing flag is left as it was, so a
// seek alone does not resume a paused player.
void seek_player(PlaybackPlayer& player, std::uint64_t target_us, base::SteadyTime now) {
  if (!player.session) return;
  const std::uint64_t target = seek_session(*player.session, target_us);
  restart_clock(player, target, now);
  player.ended = false;
  player.ended_by_plugin = false;
}

void resync_clock(PlaybackPlayer& player, base::SteadyTime now) { restart_clock(player, player.position_us, now); }

void pause_player(PlaybackPlayer& player) {
  if (!player.session) return;
  pause_session(*player.session);
  player.playing = false;
}

void resume_player(PlaybackPlayer& player, base::SteadyTime now) {
  if (!player.session) return;
  PlaybackSession& s = *player.session;
  if (s.has_audio) {
    // The output may have let the old source go (another player took it);
    // a new source of the same ring replaces it, without a gap when the
    // device already runs at its rate.
    auto source = std::make_unique<PluginAudioSource>(s.region, s.seek_generation, s.playing, s.sample_rate);
    player.audio_source = source.get();
    open_audio_output(std::move(source));
  }
  resync_clock(player, now);
  play_session(s);
  player.playing = true;
}

std::optional<std::uint64_t> drop_player(PlaybackPlayer& player) {
  if (!player.session) return std::nullopt;
  release_audio_source(player.audio_source);
  player.audio_source = nullptr;
  // Computed before the reset, which destroys the session holding the id. Session 5 gives
  // 0x8000000000000005.
  const std::uint64_t texture_key = player.session->session_id | (std::uint64_t{1} << 63);
  player.session.reset();
  return texture_key;
}

}  // namespace quorin::plugins
