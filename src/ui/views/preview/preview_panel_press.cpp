/*
 * Decides what a primary press in the preview panel does and carries it out through
 * PreviewPanelActions, keeping no state itself. The play button is tried while nothing plays, the
 * player bar otherwise, then the card's button strip, and last the start of a pan. The first
 * control to claim the press ends the search; a helper that returns none lets the next one try.
 */
#include "ui/views/preview/preview_panel_press.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

// How many pixels a press may miss the volume or seek track by, above or below, and still count.
constexpr float kTrackSlack = 8.0F;

// Clamping before the cast keeps negative sizes from wrapping: -5 gives 64, and 3000 gives 2560.
std::uint32_t clamped_side(float pixels) {
  return static_cast<std::uint32_t>(std::clamp(std::lround(pixels), 64L, 2560L));
}

Rect taller(const Rect& r, float by) { return {r.x, r.y - by, r.width, r.height + 2 * by}; }

// The width counts as at least 1, so an empty track causes no division by zero.
float fraction_along(const Rect& track, float x) {
  return std::clamp((x - track.x) / std::max(track.width, 1.0F), 0.0F, 1.0F);
}

// The player bar's controls; none when the press is outside the bar.
std::optional<PreviewPress> press_player_bar(const PreviewPanelState& s, float x, float y, PreviewPanelActions& act) {
  if (!s.player_bar || !rect_contains(s.player_bar->bar, x, y)) return std::nullopt;
  const PlayerBarLayout& bar = *s.player_bar;
  if (rect_contains(bar.play, x, y)) {
    // While the media opens or after it failed there is no player; the press is still consumed but
    // starts nothing.
    if (s.player) {
      if (s.player->playing) {
        act.pause();
      } else {
        // Media at its end is rewound before it resumes, so it plays from the start.
        if (s.player->at_end) act.seek(0);
        act.resume();
      }
    }
  } else if (rect_contains(bar.mute, x, y)) {
    act.set_muted(!s.muted);
  } else if (rect_contains(taller(bar.volume, kTrackSlack), x, y)) {
    // A press 50 px along a 200 px track gives 0.25, so volume 25.
    const auto volume = static_cast<std::uint32_t>(std::min(std::lround(fraction_along(bar.volume, x) * 100.0F), 100L));
    // Setting the volume marks the settings changed, so an equal value is not sent. The press
    // unmutes either way.
    if (volume != s.volume) act.set_volume(volume);
    if (s.muted) act.set_muted(false);
  } else if (s.player && rect_contains(taller(bar.seek, kTrackSlack), x, y)) {
    // The duration is widened to double because a float cannot hold every microsecond count above
    // 2^24, about 16.8 seconds.
    const double position = static_cast<double>(s.player->duration_us) * fraction_along(bar.seek, x);
    act.seek(static_cast<std::uint64_t>(position));
  }
  // Gaps between the controls consume the press too, so it does not reach the card under the bar.
  return PreviewPress::Repaint;
}

// The card's button strip; none when the press is not on it.
std::optional<PreviewPress> press_card_strip(const PreviewPanelState& s, float x, float y, PreviewPanelActions& act) {
  // The caller must have checked that the card is present.
  const Rect& card = *s.card;
  const bool strip = card.width >= kMinStripCard && card.height >= kMinStripCard;
  if (strip && s.strip_reveal >= 0.5F) {
    const std::array<Rect, 5> buttons = media_bar_layout(card);
    // Only the first four rectangles are buttons here; the rest of the strip is left to
    // media_bar_hit below.
    for (std::size_t i = 0; i < 4; ++i) {
      if (!rect_contains(buttons[i], x, y)) continue;
      const bool rotates = s.media_or_previewable || s.is_pdf;
      switch (static_cast<StripButton>(i)) {
        case StripButton::ZoomOut: act.zoom_out(); break;
        case StripButton::ZoomIn: act.zoom_in(); break;
        case StripButton::RotateLeft:
          if (!rotates) return PreviewPress::Unchanged;
          act.rotate(-1);
          break;
        case StripButton::RotateRight:
          if (!rotates) return PreviewPress::Unchanged;
          act.rotate(1);
          break;
        case StripButton::Handle: break;
      }
      return PreviewPress::Repaint;
    }
  }
  if (media_bar_hit(card, x, y, s.strip_reveal)) return PreviewPress::Repaint;
  return std::nullopt;
}

}  // namespace

PlaybackRequestSize playback_request_size(const Rect& panel, float display_scale) {
  return {clamped_side(panel.width * display_scale), clamped_side(panel.height * display_scale),
          static_cast<std::uint32_t>(std::lround(display_scale * 1000.0F))};
}

PreviewPress preview_panel_press(const PreviewPanelState& s, float x, float y, PreviewPanelActions& act) {
  if (s.panel) {
    if (s.playback == PreviewPanelState::Playback::None) {
      if (s.plugin_media && rect_contains(play_button_rect(*s.panel), x, y)) {
        act.open_playback(playback_request_size(*s.panel, s.display_scale));
        return PreviewPress::Repaint;
      }
    } else if (auto pressed = press_player_bar(s, x, y, act)) {
      return *pressed;
    }
  }
  if (!s.has_item) return PreviewPress::NotHandled;
  if (!s.shows_card || !s.card) return PreviewPress::NotHandled;
  if (auto pressed = press_card_strip(s, x, y, act)) return *pressed;
  if (!s.decoded_preview_shown) return PreviewPress::NotHandled;
  if (s.on_picture && s.zoom > 1.0F) {
    act.start_pan(x, y);
    return PreviewPress::Repaint;
  }
  return PreviewPress::NotHandled;
}

}  // namespace quorin::ui
