/*
 * Takes a tab's media from opening to playing or failed, one frame at a time. open_tab_media
 * shares a slot with the opener, and step_tab_media polls it; once a session is there, the player
 * runs and its pictures move into new_frame. Replacing or destroying the playing state runs
 * release(), which drops the player and queues its texture key.
 */
#include "plugins/tab_media.h"

#include <algorithm>
#include <mutex>
#include <cmath>
#include <numbers>

#include "plugins/texture_releases.h"

namespace quorin::plugins {

namespace {

constexpr float kTurn = 2.0F * std::numbers::pi_v<float>;
// Fade per second: the picture is fully shown after 1/8 s, which is 8 frames at 60 per second.
constexpr float kFadeRate = 8.0F;

void release(PlaybackPlayer& player) {
  if (const auto key = drop_player(player)) queue_texture_release(*key);
}

// The opening thread's result, once it has left one.
void finish_opening(TabMedia& media, MediaOpening& opening, const MediaFrame& frame) {
  // The acquire load makes what the opening thread wrote before setting the flag visible here.
  // Until then the media stays in its opening state.
  if (!opening.slot || !opening.slot->finished.load(std::memory_order_acquire)) return;
  PlaybackOpenState state;
  {
    const std::lock_guard lock(opening.slot->mutex);
    state = std::move(opening.slot->state);
  }
  if (auto* session = std::get_if<std::unique_ptr<PlaybackSession>>(&state); session && *session) {
    PlaybackPlayer player;
    start_player(player, std::move(*session), frame.now);
    // This destroys the MediaOpening that `opening` refers to, so `opening` must not be used
    // afterwards. The state was moved to a local, and the lock released, before this point.
    media.state.emplace<MediaPlaying>(std::move(player));
    return;
  }
  // An empty session also ends up here and fails without a reason.
  const auto* failed = std::get_if<PlaybackFailedToOpen>(&state);
  media.state = MediaFailed{failed != nullptr ? failed->message : std::nullopt};
}

// The picture due now, refused when it is larger than the session's
// region was made for: the plug-in broke the protocol.
bool take_picture(TabMedia& media, PlaybackPlayer& player) {
  if (!player.picture) return true;
  VideoPicture picture = std::move(*player.picture);
  // Moving from the optional leaves it engaged, so without the reset the next frame would take an
  // emptied picture.
  player.picture.reset();
  const PlaybackSession& s = *player.session;
  // A limit of 0 leaves that side unchecked: with limits 1280 and 0, a width of 1281 is refused
  // but no height is.
  if ((s.max_width != 0 && picture.width > s.max_width) || (s.max_height != 0 && picture.height > s.max_height)) {
    return false;
  }
  media.new_frame = std::move(picture);
  return true;
}

}  // namespace

MediaPlaying& MediaPlaying::operator=(MediaPlaying&& other) noexcept {
  if (this != &other) {
    // The old player has to be released before it is overwritten, or its texture key would not be
    // queued.
    release(player);
    player = std::move(other.player);
  }
  return *this;
}

MediaPlaying::~MediaPlaying() { release(player); }

std::uint64_t playback_texture_key(const PlaybackSession& session) {
  return session.session_id | (std::uint64_t{1} << 63);
}

bool step_tab_media(TabMedia& media, const MediaFrame& frame) {
  if (auto* opening = std::get_if<MediaOpening>(&media.state)) {
    opening->elapsed += frame.dt;
    opening->spinner = std::fmod(opening->spinner + kTurn * frame.dt, kTurn);
    finish_opening(media, *opening, frame);
  }
  // Asked again after finish_opening, which may have changed the state. Media that has just opened
  // is stepped as playing in this same frame.
  bool moving = std::holds_alternative<MediaOpening>(media.state);
  if (auto* playing = std::get_if<MediaPlaying>(&media.state)) {
    PlaybackPlayer& player = playing->player;
    // The events come first; a tab in the background then pauses, and its
    // clock stands still until the user plays it again.
    const auto frame_time = std::chrono::microseconds(
        frame.active ? static_cast<std::int64_t>(std::max(frame.dt, 0.0F) * 1e6F) : 0);
    // A dt of 0.016 advances the clock by about 16000 µs, and a negative dt counts as 0.
    step_player(player, frame.now, frame_time);
    if (!player.failure && player.session && !frame.active && player.playing) {
      pause_session(*player.session);
      player.playing = false;
    }
    if (player.failure || !player.session) {
      // Copied out first, because the assignment below destroys the player that holds the text.
      const std::optional<std::string> detail = player.failure ? *player.failure : std::nullopt;
      media.state = MediaFailed{detail};
      media.new_frame.reset();
      return false;
    }
    if (!take_picture(media, player)) {
      media.state = MediaFailed{};
      media.new_frame.reset();
      return false;
    }
    media.fade = std::min(1.0F, media.fade + frame.dt * kFadeRate);
    // Paused or ended media stops asking for frames once its fade is complete.
    moving = media.fade < 1.0F || (player.playing && !player.ended);
  }
  return moving;
}

std::unique_ptr<TabMedia> open_tab_media(std::string plugin, PlaybackOpenInput input, const PlaybackOpener& opener) {
  auto media = std::make_unique<TabMedia>();
  media->path = input.path;
  media->plugin = std::move(plugin);
  auto slot = std::make_shared<PlaybackOpenSlot>();
  // The opener and the media share ownership, so the slot outlives a tab that closes while the
  // opener still holds it.
  input.slot = slot;
  if (opener && opener(std::move(input))) {
    media->state = MediaOpening{.slot = std::move(slot)};
  } else {
    media->state = MediaFailed{};
  }
  return media;
}

void pause_tab_media(TabMedia& media) {
  if (auto* playing = std::get_if<MediaPlaying>(&media.state)) pause_player(playing->player);
}

void seek_tab_media(TabMedia& media, std::uint64_t position_us, base::SteadyTime now) {
  if (auto* playing = std::get_if<MediaPlaying>(&media.state)) seek_player(playing->player, position_us, now);
}

void resume_tab_media(TabMedia& media, base::SteadyTime now) {
  if (auto* playing = std::get_if<MediaPlaying>(&media.state)) resume_player(playing->player, now);
}

}  // namespace quorin::plugins
