#pragma once

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/window/text_routing/activity_text_owners.h"
#include "ui/window/text_routing/text_focus.h"
#include "ui/window/text_routing/text_input_keys.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The text routing of one window, over every text input the window holds.
class WindowTextInput {
 public:
  WindowTextInput(UiState& ui, text::FontContext& fonts, const ui::TabContext& tabs)
      : owners_(ui, fonts), routing_{ui, owners_, fonts, tabs} {}
  WindowTextInput(const WindowTextInput&) = delete;
  WindowTextInput& operator=(const WindowTextInput&) = delete;

  const TextRouting& routing() const { return routing_; }

 private:
  WindowTextOwners owners_;
  TextRouting routing_;
};

// The desktop clipboard's plain text.
TextPasteboard system_pasteboard();

}  // namespace quorin::ui
