#pragma once

#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/overlays/menus/small_menus.h"

namespace quorin::ui {

// What marks the rows of a small menu opened at a point: the row under the
// pointer, a row that cannot act (drawn dim, never highlighted) and a row
// that shows a check mark.
struct SmallMenuMarks {
  std::optional<std::int32_t> highlighted;
  std::optional<std::int32_t> disabled;
  std::optional<std::int32_t> checked;
};

// The drop question and the text menu share one look: a floating panel
// grown from its top-left corner with its 28-px rows, painted while the
// menu is open or still fading out.
void draw_point_menu(const SmallMenu& menu, const Rect& rect, const SmallMenuMarks& marks, const OverlayCanvas& canvas);

// The text menu of a preview with the row under the pointer highlighted;
// "Copy" stays dim without a selection and "Word Wrap" carries a check
// mark while `word_wrap` is on.
void draw_text_context_menu(const TextMenu& menu, const OverlayCanvas& canvas, float pointer_x, float pointer_y,
                            bool word_wrap);

}  // namespace quorin::ui
