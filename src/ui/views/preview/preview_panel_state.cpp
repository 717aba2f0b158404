/*
 * Gathers what the window knows about a tab's panel into the state that preview_panel_press reads.
 * Playback is read before the player bar is laid out, because the bar exists only once the
 * playback is something other than None. Without a panel there is no bar and no card, and without
 * an item the flags for its kind stay false.
 */
#include "ui/views/preview/preview_panel_state.h"

#include <algorithm>
#include <variant>

#include "preview/requests/file_kinds.h"

namespace quorin::ui {

namespace {

// Files that show a card of their own: pictures and sound, text, sheets,
// paged documents and plug-in previews.
bool shows_card(std::string_view path) {
  return preview::is_media_or_previewable(path) || preview::is_pdf_file(path) || preview::is_text_file(path) ||
         preview::is_spreadsheet_file(path);
}

void read_playback(PreviewPanelState& s, const plugins::TabMedia& media) {
  if (std::holds_alternative<plugins::MediaOpening>(media.state)) {
    s.playback = PreviewPanelState::Playback::Opening;
    return;
  }
  // A failed playback keeps its bar (it shows why) but has no player.
  s.playback = PreviewPanelState::Playback::Playing;
  const auto* playing = std::get_if<plugins::MediaPlaying>(&media.state);
  // Without a session the playback still counts as playing, so the bar stays, but its play button
  // and seek track have nothing to act on.
  if (playing == nullptr || !playing->player.session) return;
  const plugins::PlaybackPlayer& player = playing->player;
  s.player = PreviewPanelState::Player{
      .playing = player.playing, .at_end = player.ended, .duration_us = player.session->duration_us};
}

}  // namespace

// With a widest digit of 7 px and a colon of 3 px the label takes 4 * 7 + 3 = 31 px.
float time_label_width(const SharedLabels& labels) {
  float widest = 0.0F;
  for (const text::TextLayout& digit : labels.digits) widest = std::max(widest, text::text_width(digit));
  return 4.0F * widest + text::text_width(labels.colon);
}

PreviewPanelState preview_panel_state(const Tab& tab, const PreviewPanelFacts& facts, float x, float y) {
  PreviewPanelState s;
  s.panel = facts.panel;
  s.display_scale = facts.display_scale;
  s.plugin_media = facts.media_plugin.has_value();
  s.volume = facts.volume;
  s.muted = facts.muted;
  s.zoom = tab.zoom;
  s.strip_reveal = facts.strip_reveal;
  s.decoded_preview_shown = facts.decoded_preview_shown;
  s.has_item = facts.item.has_value();
  // Media opened for another item is ignored, so the item now shown gets no player bar from it.
  if (facts.media != nullptr && facts.item && facts.media->path == *facts.item) read_playback(s, *facts.media);
  if (facts.panel && s.playback != PreviewPanelState::Playback::None) {
    s.player_bar = player_bar_layout(*facts.panel, facts.time_label_width);
  }
  if (facts.item) {
    s.shows_card = shows_card(*facts.item);
    s.media_or_previewable = preview::is_media_or_previewable(*facts.item);
    s.is_pdf = preview::is_pdf_file(*facts.item);
  }
  s.card = facts.panel;
  // The whole panel counts as the picture, including space the picture leaves free.
  s.on_picture = facts.panel && rect_contains(*facts.panel, x, y);
  return s;
}

}  // namespace quorin::ui
