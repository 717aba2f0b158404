#include "ui/views/preview/player_bar_paint.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/preview_panel_state.h"
#include "ui/views/preview/preview_texture_paint.h"

namespace quorin::ui {

namespace {

constexpr gpu::Color kPlayerBarFill = gpu::Color::from_bytes(0x1A, 0x14, 0x14, 0xC7);
constexpr gpu::Color kPlayCircle = gpu::Color::from_bytes(0, 0, 0, 0x7A);
constexpr gpu::Color kPlayGlyph = gpu::Color::from_bytes(0xFF, 0xFF, 0xFF, 0xF2);
// 99:59, the longest time four digits can show. The cap also keeps the tens of minutes at 9 or
// below, which draw_time_label needs to index the digit labels.
constexpr std::uint64_t kMaxShownSeconds = 5999;

gpu::Color white_at(float alpha) { return gpu::scale_alpha(kCardWhite, alpha); }

void fill_bar_rect(gpu::DrawList& list, gpu::Color colour, const Rect& r, float radius) {
  list.rects.push_back(gpu::rect_instance(colour, r.x, r.y, r.width, r.height, radius));
}

// Giving each digit the width of the widest one keeps the label from shifting as the time runs.
float time_digit_cell(const SharedLabels& labels) {
  float widest = 0.0F;
  for (const text::TextLayout& d : labels.digits) widest = std::max(widest, text::text_width(d));
  return widest;
}

// Expects f already clamped to 0..1 by draw_player_bar; each colour's own alpha is multiplied by
// it.
void draw_ready_player_bar(gpu::DrawList& list, const PlayerBarLayout& bar, const PlayerBarState& s, const SharedLabels& labels,
              float text_size, float f) {
  const store::ThemePalette& p = store::theme_palette();
  fill_bar_rect(list, gpu::scale_alpha(kPlayerBarFill, f), bar.bar, 10.0F);
  gpu::outline_into(gpu::scale_alpha(p[kCardButtonRing], f), list.rects, bar.bar.x, bar.bar.y, bar.bar.width,
                    bar.bar.height, 1.0F, 10.0F);
  const float cx = bar.play.x + bar.play.width / 2.0F;
  const float cy = bar.play.y + bar.play.height / 2.0F;
  const float icon = std::max(std::round(text_size), 1.0F);
  if (s.playing) {
    // The pause sign is two 3.5 px bars set 2 px either side of the centre, so 4 px lie between
    // them.
    fill_bar_rect(list, white_at(0.92F * f), Rect{cx - 2.0F - 3.5F, cy - 7.0F, 3.5F, 14.0F}, 1.0F);
    fill_bar_rect(list, white_at(0.92F * f), Rect{cx + 2.0F, cy - 7.0F, 3.5F, 14.0F}, 1.0F);
  } else {
    draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Play), white_at(0.92F * f), cx, cy, icon);
  }
  const float baseline = std::round(bar.bar.y + 20.0F + 0.36F * text_size);
  draw_time_label(list, labels, s.position_us, white_at(0.92F * f), text_size, bar.elapsed_x, baseline);
  draw_time_label(list, labels, s.duration_us, white_at(0.45F * f), text_size, bar.total_x, baseline);

  // An unknown duration is 0 and keeps the progress at 0 instead of dividing by it. A position
  // past the end stops at 1. The division is done in double because a float cannot hold large
  // microsecond counts exactly.
  const float progress = s.duration_us == 0 ? 0.0F
                                            : static_cast<float>(std::min(
                                                  static_cast<double>(s.position_us) / static_cast<double>(s.duration_us), 1.0));
  fill_bar_rect(list, white_at(0.22F * f), bar.seek, 2.0F);
  // At 30 s of 120 s on a 200 px track, 50 px are filled and the 9 px knob spans 45.5 to 54.5. At
  // either end of the track half the knob reaches beyond it.
  const float filled = progress * bar.seek.width;
  fill_bar_rect(list, gpu::scale_alpha(p[kCardAccent], f), Rect{bar.seek.x, bar.seek.y, filled, bar.seek.height}, 2.0F);
  const float knob_y = bar.seek.y + bar.seek.height / 2.0F;
  fill_bar_rect(list, white_at(0.95F * f), Rect{bar.seek.x + filled - 4.5F, knob_y - 4.5F, 9.0F, 9.0F}, 4.5F);

  const Rect& m = bar.mute;
  // Failed audio outranks muting and dims the speaker the most; the slash below depends on muting
  // alone.
  const float speaker = s.audio_failed ? 0.3F : (s.muted ? 0.45F : 0.92F);
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Speaker), white_at(speaker * f), m.x + m.width / 2.0F,
                   m.y + m.height / 2.0F, icon);
  if (s.muted) {
    // A slash of dots from the bottom left to the top right.
    const float x0 = m.x + 2.0F, y0 = m.y + m.height - 3.0F;
    const float x1 = m.x + m.width - 2.0F, y1 = m.y + 3.0F;
    for (int i = 0; i < 9; ++i) {
      // Dividing by 8 for nine dots puts the first and last exactly on the two ends. On a button
      // 20 px wide their centres are 2 px apart across.
      const float t = static_cast<float>(i) / 8.0F;
      fill_bar_rect(list, white_at(0.85F * f), Rect{x0 + (x1 - x0) * t - 1.0F, y0 + (y1 - y0) * t - 1.0F, 2.0F, 2.0F}, 1.0F);
    }
  }
  fill_bar_rect(list, white_at(0.22F * f), bar.volume, 2.0F);
  // A volume above 100 fills the track and no more. Muting dims the fill but keeps its length, so
  // the level stays readable.
  const float volume = static_cast<float>(std::min<std::uint32_t>(s.volume, 100)) / 100.0F;
  fill_bar_rect(list, white_at(f * (s.muted ? 0.35F : 0.8F)),
       Rect{bar.volume.x, bar.volume.y, volume * bar.volume.width, bar.volume.height}, 2.0F);
}

}  // namespace

PlayerBarState player_bar_state(const plugins::TabMedia& media, const text::TextLayout* message,
                                std::uint32_t volume, bool muted, bool audio_failed) {
  // The message is kept as a bare pointer, so the layout must outlive the returned state.
  PlayerBarState s{.message = message, .fade = media.fade, .volume = volume, .muted = muted, .audio_failed = audio_failed};
  // While opening, the stage is left at its default and just the wait and the spinner's phase are
  // carried over.
  if (const auto* opening = std::get_if<plugins::MediaOpening>(&media.state)) {
    s.loading_seconds = opening->elapsed;
    s.spinner_phase = opening->spinner;
  } else if (const auto* playing = std::get_if<plugins::MediaPlaying>(&media.state)) {
    const plugins::PlaybackPlayer& player = playing->player;
    // A player that reports a failure counts as failed even though the media state is still
    // playing. Without a session the duration is 0, which the bar draws as no progress.
    s.stage = player.failure ? PlayerBarState::Stage::Failed : PlayerBarState::Stage::Ready;
    s.duration_us = player.session ? player.session->duration_us : 0;
    s.position_us = player.position_us;
    s.playing = player.playing;
  } else {
    s.stage = PlayerBarState::Stage::Failed;
  }
  return s;
}

void draw_time_label(gpu::DrawList& list, const SharedLabels& labels, std::uint64_t microseconds, gpu::Color colour,
                     float text_size, float x, float baseline) {
  // Whole seconds are cut off, not rounded: 59.9 s reads 00:59.
  const std::uint64_t s = std::min<std::uint64_t>(microseconds / 1'000'000, kMaxShownSeconds);
  const float cell = time_digit_cell(labels);
  const std::uint16_t glyph = frame_glyph_size(text_size);
  float at = x;
  const auto digit = [&](std::uint64_t d) {
    const text::TextLayout& label = labels.digits[d];
    // A narrow digit is centred in its cell: one 5 px wide in an 8 px cell starts 1.5 px in.
    draw_text_buffer(list, label, colour, glyph, at + (cell - text::text_width(label)) / 2.0F, baseline);
    at += cell;
  };
  // For 754 s the four digits are 754 / 600 = 1, 12 % 10 = 2, 34 / 10 = 3 and 754 % 10 = 4, giving
  // 12:34. The last needs no % 60 first, since 60 is a multiple of 10.
  digit(s / 600);
  digit((s / 60) % 10);
  draw_text_buffer(list, labels.colon, colour, glyph, at, baseline);
  at += text::text_width(labels.colon);
  digit((s % 60) / 10);
  digit(s % 10);
}

void draw_player_bar(gpu::DrawList& list, const Rect& card, const PlayerBarState& state, const SharedLabels& labels,
                     float text_size) {
  if (!drawable_rect(card)) return;
  const store::ThemePalette& p = store::theme_palette();
  switch (state.stage) {
    case PlayerBarState::Stage::Loading:
      // Media that opens within 0.3 seconds shows no spinner at all.
      if (state.loading_seconds >= 0.3F) {
        draw_spinner(list, p[kCardText], card.x + card.width / 2.0F, card.y + card.height / 2.0F, state.spinner_phase);
      }
      return;
    case PlayerBarState::Stage::Failed:
      // The message is optional; a failed card without one gets nothing drawn.
      if (state.message != nullptr) {
        const float w = text::text_width(*state.message);
        draw_text_buffer(list, *state.message, p[kCardTextDim], frame_glyph_size(text_size),
                         card.x + (card.width - w) / 2.0F, std::round(card.y + card.height / 2.0F));
      }
      return;
    case PlayerBarState::Stage::Ready: break;
  }
  // The finite check comes first because std::clamp would let a NaN through, and it would then
  // reach each alpha. A fade that is not finite hides the bar.
  const float f = std::isfinite(state.fade) ? std::clamp(state.fade, 0.0F, 1.0F) : 0.0F;
  if (f < 0.02F) return;
  const std::optional<PlayerBarLayout> bar = player_bar_layout(card, time_label_width(labels));
  if (!bar) return;
  draw_ready_player_bar(list, *bar, state, labels, text_size, f);
}

void draw_play_overlay(gpu::DrawList& list, const Rect& card) {
  if (!drawable_rect(card)) return;
  const Rect circle = play_button_rect(card);
  // The radius and the icon offsets of 32 suppose a button 64 px wide and high; a change to the
  // size play_button_rect returns has to be matched here.
  fill_bar_rect(list, kPlayCircle, circle, 32.0F);
  gpu::outline_into(store::theme_palette()[kCardButtonRing], list.rects, circle.x, circle.y, circle.width,
                    circle.height, 1.5F, 32.0F);
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Play), kPlayGlyph, circle.x + 32.0F, circle.y + 32.0F,
                   33.207546F);
}

}  // namespace quorin::ui
