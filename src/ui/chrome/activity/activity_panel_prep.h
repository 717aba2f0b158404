#pragma once

#include "text/font_context.h"
#include "ui/chrome/activity/activity_panel.h"
#include "ui/kit/overlay/tooltip_state.h"

namespace quorin::ui {

// The window's tooltip, which follows the hovered entry, and the pointer's
// x, where it is anchored.
struct ActivityTooltip {
  Tooltip& tooltip;
  float pointer_x = 0;
};

// Before composing: the panel slides toward `open` and, while it
// shows, follows the stores: its labels and search field are made once, the
// In progress cards follow the file jobs, the list is built again when the
// log's revision, the search, the category, the undo stack or the day
// changed, and the rows that show get their texts, fitted to the panel's
// width. A frame where nothing changed shapes no text. True while it
// animates.
// Whether the tooltip shown is the activity panel's own (an entry's
// items), which the panel keeps and drops itself.
bool activity_holds_tooltip(const Tooltip& tip);

bool prepare_activity_panel(ActivityPanel& panel, bool open, const ActivityTooltip& tooltip, text::FontContext& fonts,
                            float window_width, float window_height, float dt);

// Shapes the panel's fixed labels.
ActivityPanelLabels shape_activity_labels(text::FontContext& fonts);

// Forgets every shaped text of the panel (after a language, font or scale
// change) and its list, so they are made anew: the labels of its pills
// and tabs, the rows and day headers when it next shows, the In progress
// cards' titles and statuses at once.
void drop_activity_panel_texts(ActivityPanel& panel, text::FontContext& fonts);

}  // namespace quorin::ui
