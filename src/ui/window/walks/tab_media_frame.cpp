/*
 * Carries plug-in playback through a frame by way of the per-tab records in PreviewFrameMemory,
 * which are looked up by tab id. The step pass drops or advances each tab's media, the upload pass
 * hands the picture waiting in new_frame to a texture callback, and the failure pass keeps a
 * shaped message for media that failed. Media dropped by the step has nothing left to upload and
 * loses its message in the failure pass.
 */
#include "ui/window/walks/tab_media_frame.h"

#include <optional>
#include <string>
#include <variant>

#include "ui/views/file_view/gallery_position.h"
#include "plugins/tab_media.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/walks/preview_walks.h"
#include "ui/views/preview/plugin_failed_label.h"

namespace quorin::ui {

std::optional<std::string> shown_preview_item(const UiState& ui, const Tab& tab) {
  if (tab.preview) {
    // A preview tab that resolves to no item gives none; it does not fall back to the tab's own
    // current item.
    const FollowTarget target = resolve_preview(ui.pane_root, *tab.preview, ui.focused_pane_id);
    if (target.kind == FollowTarget::Kind::Item && target.item) return followed_read_path(ui.pane_root, *target.item);
    return std::nullopt;
  }
  return ui::current_preview_path(tab);
}

bool step_window_media(const UiState& ui, PreviewFrameMemory& memory, float dt, base::SteadyTime now) {
  forget_closed_tabs(memory, ui.pane_root);
  bool moving = false;
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      const Tab& tab = pane.tabs[i];
      const auto found = memory.tabs.find(tab.tab_id);
      if (found == memory.tabs.end() || !found->second.media) continue;
      std::unique_ptr<plugins::TabMedia>& media = found->second.media;
      // An empty result differs from a path too, so a tab that now shows nothing also drops its
      // media.
      if (shown_preview_item(ui, tab) != media->path) {
        media.reset();
        continue;
      }
      // The |= runs the step for each remaining tab even once moving is true; a short-circuiting
      // || would leave the later ones unstepped.
      moving |= plugins::step_tab_media(*media, {.dt = dt, .now = now, .active = i == pane.active});
    }
  });
  return moving;
}

void upload_window_media(PreviewFrameMemory& memory, const PlaybackUpload& upload) {
  for (auto& [id, kept] : memory.tabs) {
    if (!kept.media || !kept.media->new_frame) continue;
    plugins::TabMedia& media = *kept.media;
    const plugins::VideoPicture picture = std::move(*media.new_frame);
    // Moving the value out leaves the optional engaged, so without this reset the next call would
    // take the moved-from picture for a new one.
    media.new_frame.reset();
    const auto* playing = std::get_if<plugins::MediaPlaying>(&media.state);
    if (playing == nullptr || !playing->player.session) continue;
    if (!upload(plugins::playback_texture_key(*playing->player.session), picture.width, picture.height,
                picture.pixels)) {
      continue;
    }
    media.shown_frame = true;
    media.shown_width = picture.width;
    media.shown_height = picture.height;
  }
}

namespace {

// Why the media failed, when it did: the plug-in's own reason, if any.
std::optional<std::optional<std::string>> media_failure_detail(const plugins::TabMedia& media) {
  // The outer optional tells whether the media failed, the inner one whether a reason came with
  // it.
  if (const auto* failed = std::get_if<plugins::MediaFailed>(&media.state)) return failed->detail;
  if (const auto* playing = std::get_if<plugins::MediaPlaying>(&media.state); playing && playing->player.failure) {
    return *playing->player.failure;
  }
  return std::nullopt;
}

}  // namespace

void shape_media_failures(PreviewFrameMemory& memory, text::FontContext& fonts) {
  for (auto& [id, kept] : memory.tabs) {
    const auto detail = kept.media ? media_failure_detail(*kept.media) : std::nullopt;
    if (!detail) {
      kept.media_failure.reset();
      continue;
    }
    std::string text = plugin_failed_text(kept.media->plugin, *detail);
    if (kept.media_failure && kept.media_failure->text == text) continue;
    text::TextLayout layout = plugin_failed_label(fonts, kept.media->plugin, *detail);
    kept.media_failure = ShapedMediaFailure{.text = std::move(text), .layout = std::move(layout)};
  }
}

}  // namespace quorin::ui
