/*
 * Draws the moving picture and the player controls of a card from the media record its tab keeps.
 * card_media decides whether that record belongs to the card's file, and draw_card_player chooses
 * between player bar and play button by its answer. Drawing the live frame is separate and reports
 * whether it drew, so that a caller can show something else.
 */
#include "ui/views/preview/card_media_paint.h"

#include <variant>

#include "plugins/audio_output.h"
#include "preview/requests/file_kinds.h"
#include "store/settings/settings_table.h"
#include "ui/views/preview/card_picture.h"
#include "ui/views/preview/player_bar_paint.h"
#include "ui/views/preview/preview_texture_paint.h"

namespace quorin::ui {

namespace {

const plugins::PlaybackSession* playing_session(const plugins::TabMedia& media) {
  const auto* playing = std::get_if<plugins::MediaPlaying>(&media.state);
  // Null in every state but playing, and also when the player holds no session.
  return playing != nullptr ? playing->player.session.get() : nullptr;
}

}  // namespace

const plugins::TabMedia* card_media(const TabPreviewMemory* kept, std::string_view path) {
  // The record may still hold another file's media, so the path must match before anything of it
  // is shown.
  if (kept == nullptr || !kept->media || kept->media->path != path) return nullptr;
  return kept->media.get();
}

bool draw_live_plugin_frame(gpu::FrameLayers& layers, std::size_t layer, const Rect& card,
                            const plugins::TabMedia* media) {
  if (media == nullptr || !media->shown_frame) return false;
  const plugins::PlaybackSession* session = playing_session(*media);
  if (session == nullptr) return false;
  // Zoom 1 and angle 0: the tab's zoom and turn do not apply to live frames.
  const FittedImage fitted = fit_rotated_image(card, static_cast<float>(media->shown_width),
                                               static_cast<float>(media->shown_height), 1.0F, 0.0F);
  draw_preview_texture(layers, layer, card, fitted, plugins::playback_texture_key(*session), 0.0F, 0.0F, 1.0F);
  return true;
}

void draw_card_player(gpu::DrawList& list, const Rect& card, const TabPreviewMemory* kept, std::string_view path,
                      bool is_folder, const SharedLabels& labels, float font_size) {
  const plugins::TabMedia* media = card_media(kept, path);
  if (media == nullptr) {
    if (!is_folder && preview::media_plugin_for_file(path)) draw_play_overlay(list, card);
    return;
  }
  // kept cannot be null here, since card_media returns null for a null record.
  const text::TextLayout* failure = kept->media_failure ? &kept->media_failure->layout : nullptr;
  const PlayerBarState state = player_bar_state(*media, failure, store::preview_volume(), store::preview_muted(),
                                                plugins::audio_output_failed());
  draw_player_bar(list, card, state, labels, font_size);
}

}  // namespace quorin::ui
