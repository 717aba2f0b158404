#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

using RowGroupOf = std::optional<std::uint8_t> (*)(const SubpageRow&);

// The cards under a sub-page's shown rows: each run of consecutive rows with
// one group is one rounded card in the field colour with a border, squared
// off where the run goes on above or below the shown rows; a separator
// between two rows of one card.
void draw_subpage_cards(const PalettePainter& painter, const SubpageRows& list, std::size_t visible,
                        const Rect& panel, RowGroupOf group_of);

}  // namespace quorin::ui
