#pragma once

#include <string_view>

#include "text/font_context.h"
#include "ui/overlays/toplayer/top_layer_state.h"

namespace quorin::ui {

// Shows or hides the vim status line. Shown with the texts it already has,
// nothing is shaped again; an empty detail shows no detail. Hidden, both
// texts are dropped.
void set_status_line(StatusLine& status, bool visible, std::string_view label, std::string_view detail,
                     text::FontContext& fonts);

}  // namespace quorin::ui
