#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/clock.h"
#include "plugins/playback_player.h"
#include "plugins/playback_session.h"

namespace quorin::plugins {

// A plug-in is opening the file on its own thread: the spinner turns once a
// second until the slot is filled.
struct MediaOpening {
  float elapsed = 0.0F;
  float spinner = 0.0F;  // radians, 0..2π
  std::shared_ptr<PlaybackOpenSlot> slot{};
};

// The file plays. Dropping it closes the session and leaves the picture
// texture for the next frame to release.
struct MediaPlaying {
  PlaybackPlayer player{};
  MediaPlaying() = default;
  explicit MediaPlaying(PlaybackPlayer p) : player(std::move(p)) {}
  MediaPlaying(MediaPlaying&&) noexcept = default;
  MediaPlaying& operator=(MediaPlaying&& other) noexcept;
  MediaPlaying(const MediaPlaying&) = delete;
  MediaPlaying& operator=(const MediaPlaying&) = delete;
  ~MediaPlaying();
};

// The plug-in could not play the file: its own reason, when it gave one,
// follows the sentence naming it.
struct MediaFailed {
  std::optional<std::string> detail{};
};

using MediaState = std::variant<MediaOpening, MediaPlaying, MediaFailed>;

// What a tab plays through a preview plug-in: the file, the plug-in's
// name, the state, the fade-in of its picture, and the newest picture
// copied out of the playback region until the frame uploads it.
struct TabMedia {
  std::string path;
  std::string plugin;
  MediaState state{MediaOpening{}};
  float fade = 0.0F;
  std::optional<VideoPicture> new_frame{};
  bool shown_frame = false;
  std::uint32_t shown_width = 0;
  std::uint32_t shown_height = 0;
};

// The texture key of a session's pictures: its id with the top bit set.
std::uint64_t playback_texture_key(const PlaybackSession& session);

struct MediaFrame {
  float dt = 0.0F;  // seconds since the last frame
  base::SteadyTime now{};
  bool active = false;  // the tab is its pane's active tab
};

// One frame of a tab's media: an opening finishes into playing or failed;
// a playing one takes its events, pauses when its tab is not active, runs
// its clock and copies out the picture due now (a picture larger than the
// session asked for fails the playback). True while another frame is
// wanted: the picture still fades in, or the media plays.
bool step_tab_media(TabMedia& media, const MediaFrame& frame);

// Starts the opener on `input` (its slot is made here): the media is
// opening until the opener fills the slot, or failed at once when the
// opener could not start. `plugin` is the plug-in's shown name.
using PlaybackOpener = std::function<bool(PlaybackOpenInput)>;
std::unique_ptr<TabMedia> open_tab_media(std::string plugin, PlaybackOpenInput input,
                                         const PlaybackOpener& opener = start_playback_open);

// The player bar's controls on playing media; nothing otherwise.
void pause_tab_media(TabMedia& media);
void seek_tab_media(TabMedia& media, std::uint64_t position_us, base::SteadyTime now);
// Plays again: the sound goes back to the output, the clock restarts where
// the picture stands.
void resume_tab_media(TabMedia& media, base::SteadyTime now);

}  // namespace quorin::plugins
