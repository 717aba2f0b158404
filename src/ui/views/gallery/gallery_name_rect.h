#pragma once

#include <optional>
#include <string_view>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// The gallery stage of a pane laid out `width` x `height` and the baseline
// of its caption line, as the stage painter places them (`previews`:
// whether the current item's card shows a picture); none while the stage
// shows nothing.
struct StageCaptionPlace {
  Rect stage;
  float baseline = 0;
};
std::optional<StageCaptionPlace> stage_caption_place(const PreviewLookup& previews, const Pane& pane, float width,
                                                     float height);
// Where the item's name lies in the gallery, in pane-local pixels, for the
// inline editor: the stage's caption line, when the item is the current one
// (`previews`: whether its card shows a thumbnail).
std::optional<Rect> item_name_rect_gallery(const PreviewLookup& previews, const Pane& pane, float width,
                                           float height, std::string_view path);

}  // namespace quorin::ui
