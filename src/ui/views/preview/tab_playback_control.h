#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plugins/tab_media.h"
#include "ui/views/preview/tab_preview_actions.h"

namespace quorin::ui {

// The playback of one tab's shown item through its plug-in: `media` is the
// tab's slot in the window's preview memory (empty while nothing plays).
// Opening replaces whatever the slot held; the other controls act only on
// media that plays.
class TabPlaybackControl final : public PlaybackControl {
 public:
  TabPlaybackControl(std::unique_ptr<plugins::TabMedia>& media, std::string item_path, std::string plugin,
                     plugins::PlaybackOpener opener = plugins::start_playback_open)
      : media_(media), item_path_(std::move(item_path)), plugin_(std::move(plugin)), opener_(std::move(opener)) {}

  void open(const PlaybackRequestSize& size) override;
  void pause() override;
  void seek(std::uint64_t position_us) override;
  void resume() override;

 private:
  std::unique_ptr<plugins::TabMedia>& media_;
  std::string item_path_;
  std::string plugin_;
  plugins::PlaybackOpener opener_;
};

}  // namespace quorin::ui
