#pragma once

#include <cstddef>
#include <string_view>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/preview/preview_frame_memory.h"

namespace quorin::ui {

// What a card plays for its item: the media a tab's record holds when it
// plays `path`; none otherwise.
const plugins::TabMedia* card_media(const TabPreviewMemory* kept, std::string_view path);

// The plug-in's live picture of the card's media, fitted whole and
// unturned into the card; false while it shows none.
bool draw_live_plugin_frame(gpu::FrameLayers& layers, std::size_t layer, const Rect& card,
                            const plugins::TabMedia* media);

// Over the card's bottom: the player bar of its media (with the shaped
// failure sentence once the media failed), or, while nothing plays, the
// play button of a file (not a folder) that a plug-in plays.
void draw_card_player(gpu::DrawList& list, const Rect& card, const TabPreviewMemory* kept, std::string_view path,
                      bool is_folder, const SharedLabels& labels, float font_size);

}  // namespace quorin::ui
