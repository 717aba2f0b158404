#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/kit/overlay/tooltip_content.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the window's one tooltip should show for what the pointer is over,
// the first source that has something: nothing during a drag; with no
// overlay open the sidebar, the quick bar, the hovered file item, the pane
// chrome (the hover's tooltip, then its hint), a folder's size cells and
// the registered tips; with one open the
// context menu's item, the bookmarks popup and the registered tips.
std::optional<TooltipContent> choose_tooltip(const UiState& ui, float window_width, float window_height);

// Once per frame: the chosen content replaces the tooltip when its key
// differs and only moves it when the key is the same; nothing chosen hides
// it, unless the tooltip is the activity panel's (which keeps its own).
// Then the delay and fade advance by `dt`. True while another frame is
// needed.
bool update_tooltips(UiState& ui, float window_width, float window_height, text::FontContext& fonts, float dt);

}  // namespace quorin::ui
