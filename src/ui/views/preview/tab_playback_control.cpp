/*
 * Carries play, pause, seek and resume for one tab's item to the plug-in playback functions. The
 * media lives in a slot that belongs to the caller and is only referred to here, so the slot must
 * outlive this object. Opening refills the slot; the other controls do nothing while it is empty.
 */
#include "ui/views/preview/tab_playback_control.h"

#include <chrono>

#include "preview/requests/file_kinds.h"

namespace quorin::ui {

namespace {

// The steady clock never runs backwards, so a change of the system's wall time can't disturb seek
// and resume.
base::SteadyTime now() { return std::chrono::steady_clock::now(); }

}  // namespace

void TabPlaybackControl::open(const PlaybackRequestSize& size) {
  // The old media goes first, so its session is closed before the new one
  // asks the plug-in.
  media_.reset();
  media_ = plugins::open_tab_media(plugin_,
                                   plugins::PlaybackOpenInput{.path = item_path_,
                                                              .extension = preview::file_extension(item_path_),
                                                              .max_width = size.max_width,
                                                              .max_height = size.max_height,
                                                              .scale_milli = size.scale_milli,
                                                              .slot = nullptr},
                                   opener_);
}

void TabPlaybackControl::pause() {
  if (media_) plugins::pause_tab_media(*media_);
}

void TabPlaybackControl::seek(std::uint64_t position_us) {
  if (media_) plugins::seek_tab_media(*media_, position_us, now());
}

void TabPlaybackControl::resume() {
  if (media_) plugins::resume_tab_media(*media_, now());
}

}  // namespace quorin::ui
