#pragma once

#include <cstdint>

#include "ui/views/panes/tab.h"
#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "ui/views/labels/shared_labels.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The columns view's preview column in `column` (window coordinates): the
// highlighted file's icon, name, size and modified date, centred in the
// column's content rect. Nothing when the column shows no file or its
// texts are not shaped yet.
void draw_columns_preview(gpu::DrawList& list, const gpu::WindowIcons& icons, const SharedLabels& labels,
                          const Tab& tab, const Rect& column, std::uint16_t glyph_size);

}  // namespace quorin::ui
