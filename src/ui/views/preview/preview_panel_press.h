#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/preview/card_controls.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What a primary press inside a tab's preview panel came to.
enum class PreviewPress : std::uint8_t {
  NotHandled,  // the pane's own press handling goes on
  Repaint,     // consumed; the window repaints
  Unchanged,   // consumed; nothing changed
};

// The size a plug-in is asked to render playback at: the panel in device
// pixels, each side kept within 64..2560, and the display scale x 1000.
struct PlaybackRequestSize {
  std::uint32_t max_width = 0;
  std::uint32_t max_height = 0;
  std::uint32_t scale_milli = 0;
  bool operator==(const PlaybackRequestSize&) const = default;
};
PlaybackRequestSize playback_request_size(const Rect& panel, float display_scale);

// What the press handler reads of the window and the tab.
struct PreviewPanelState {
  std::optional<Rect> panel;  // the tab's preview panel rectangle
  float display_scale = 1.0F;
  enum class Playback : std::uint8_t { None, Opening, Playing } playback = Playback::None;
  bool plugin_media = false;  // the shown item is a plug-in media file
  struct Player {
    bool playing = false;
    bool at_end = false;
    std::uint64_t duration_us = 0;
  };
  std::optional<Player> player;  // while playing
  std::optional<PlayerBarLayout> player_bar;
  bool has_item = false;    // the tab's preview shows an item
  bool shows_card = false;  // the item shows a preview card
  std::optional<Rect> card;
  float strip_reveal = 0.0F;
  bool media_or_previewable = false;  // media file or plug-in preview: all four card buttons act
  bool is_pdf = false;                // the rotate buttons act on PDF pages too
  bool decoded_preview_shown = false;
  bool on_picture = false;  // the press lies on the preview picture
  float zoom = 1.0F;
  std::uint32_t volume = 100;
  bool muted = false;
};

// What a press does; the caller carries it out on the tab, the playback
// session and the settings.
class PreviewPanelActions {
 public:
  virtual ~PreviewPanelActions() = default;
  // Starts the "plugin-playback-open" thread; the tab's playback becomes opening.
  virtual void open_playback(const PlaybackRequestSize& size) = 0;
  virtual void pause() = 0;
  virtual void seek(std::uint64_t position_us) = 0;
  // Opens the audio output, resynchronises the clock and plays.
  virtual void resume() = 0;
  // Each marks the settings changed.
  virtual void set_volume(std::uint32_t volume) = 0;
  virtual void set_muted(bool muted) = 0;
  virtual void zoom_in() = 0;
  virtual void zoom_out() = 0;
  // Adds quarter turns to the item's rotation.
  virtual void rotate(int quarter_turns) = 0;
  // Starts a preview pan drag from the press point.
  virtual void start_pan(float x, float y) = 0;
};

// Offers a primary press at (x, y) to the preview panel before the pane's
// own handling: the play button, the player bar, the card's button strip
// and panning a zoomed preview.
PreviewPress preview_panel_press(const PreviewPanelState& state, float x, float y, PreviewPanelActions& actions);

}  // namespace quorin::ui
