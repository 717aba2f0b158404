#pragma once

#include "text/font_context.h"
#include "ui/window/walks/follow_target.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The display state a preview tab's body takes from what it resolves to,
// and the facts its words are made of.
struct PreviewBodyState {
  PlaceholderStatus status = PlaceholderStatus::None;
  PlaceholderFacts facts;
};
PreviewBodyState preview_body_state(const FollowTarget& target);

// Every preview tab's body follows what the tab resolves to this frame.
// True when one changed.
bool prepare_preview_tab_bodies(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
