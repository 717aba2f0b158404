#pragma once

#include <cstdint>
#include <string>

#include "ui/views/file_view/tab.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/preview/preview_panel_press.h"

namespace quorin::ui {

// The playback side of a preview-panel press: the tab's playback session
// (opening it on its own thread, pausing, seeking, playing with sound).
class PlaybackControl {
 public:
  virtual ~PlaybackControl() = default;
  virtual void open(const PlaybackRequestSize& size) = 0;
  virtual void pause() = 0;
  virtual void seek(std::uint64_t position_us) = 0;
  virtual void resume() = 0;
};

// Carries a preview-panel press out on the tab (zoom, the item's rotation,
// a pan drag) and the settings (volume, mute, each marking the settings
// changed); playback goes to the session's control.
class TabPreviewActions final : public PreviewPanelActions {
 public:
  TabPreviewActions(Tab& tab, std::string item_path, std::uint32_t pane_id, DragCapture& capture,
                    PlaybackControl& playback)
      : tab_(tab), item_path_(std::move(item_path)), pane_id_(pane_id), capture_(capture), playback_(playback) {}

  void open_playback(const PlaybackRequestSize& size) override { playback_.open(size); }
  void pause() override { playback_.pause(); }
  void seek(std::uint64_t position_us) override { playback_.seek(position_us); }
  void resume() override { playback_.resume(); }
  void set_volume(std::uint32_t volume) override;
  void set_muted(bool muted) override;
  void zoom_in() override;
  void zoom_out() override;
  void rotate(int quarter_turns) override;
  void start_pan(float x, float y) override;

 private:
  Tab& tab_;
  std::string item_path_;
  std::uint32_t pane_id_;
  DragCapture& capture_;
  PlaybackControl& playback_;
};

}  // namespace quorin::ui
