#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "plugins/tab_media.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/shared_labels/shared_labels.h"

namespace quorin::ui {

// What the player bar shows of a tab's media and of the sound settings.
struct PlayerBarState {
  enum class Stage : std::uint8_t { Loading = 0, Ready = 1, Failed = 2 };
  Stage stage = Stage::Loading;
  // Shown when the media failed; none: nothing is said.
  const text::TextLayout* message = nullptr;
  float loading_seconds = 0.0F;
  float spinner_phase = 0.0F;
  float fade = 0.0F;
  std::uint64_t duration_us = 0;
  std::uint64_t position_us = 0;
  bool playing = false;
  std::uint32_t volume = 100;  // percent
  bool muted = false;
  bool audio_failed = false;
};

// The state of what a tab plays, with the sound settings and whether the
// audio output failed.
PlayerBarState player_bar_state(const plugins::TabMedia& media, const text::TextLayout* message,
                                std::uint32_t volume, bool muted, bool audio_failed);

// "mm:ss" of the microseconds (99:59 at most), each digit centred in a cell
// of the widest digit so the label never jitters.
void draw_time_label(gpu::DrawList& list, const SharedLabels& labels, std::uint64_t microseconds, gpu::Color colour,
                     float text_size, float x, float baseline);

// The spinner while the media opens, its message when it failed, else the
// bar: play or pause, the two times, the seek track, the speaker and the
// volume, faded in with the media.
void draw_player_bar(gpu::DrawList& list, const Rect& card, const PlayerBarState& state, const SharedLabels& labels,
                     float text_size);

// The round play button in the middle of a playable file's card.
void draw_play_overlay(gpu::DrawList& list, const Rect& card);

}  // namespace quorin::ui
