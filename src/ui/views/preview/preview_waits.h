#pragma once

#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// One frame of what a tab's card shows while its item loads: a new item
// starts the wait, the spinner's angle and the picture's fade over again;
// the wait counts up (and the spinner turns) while nothing of the item is
// ready, and the full picture fades in over its thumbnail once it is. True
// while another frame is wanted for them.
bool step_preview_waits(Tab& tab, const std::optional<std::string>& item, const PreviewLookup& lookup, float dt);

// One frame of the card toolbar's slide: out while the pointer is on it
// (`card` the card it sits on, window pixels; none where the tab shows no
// card), back in otherwise. True while it moves.
bool step_toolbar_reveal(Tab& tab, const std::optional<Rect>& card, float pointer_x, float pointer_y, float dt);

// The frame's shaping pass for the info panel: the message its painter
// asked for is shaped, under its key, for the panel to draw from now on.
void shape_pending_status_message(Tab& tab, text::FontContext& fonts);

}  // namespace quorin::ui
