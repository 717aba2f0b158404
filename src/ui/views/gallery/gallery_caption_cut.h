#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// Where the gallery of a pane laid out `width` x `height` cuts the caption
// of row `row` short, for a pointer at pane-local (x, y) on that item: the
// name line under its strip thumbnail when the pointer is on the strip,
// else the stage's caption when the row is the current one. The caption is
// cut when a name `name_width` wide does not fit its room (the stage's
// room keeps space for the item's tag dots and archive mark). None when
// the name fits or the item shows no caption there.
std::optional<Rect> gallery_cut_caption(const PreviewLookup& previews, const Pane& pane, float width, float height,
                                        std::size_t row, float name_width, float x, float y);

}  // namespace quorin::ui
