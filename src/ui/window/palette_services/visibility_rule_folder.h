#pragma once

#include <string>

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The folder chosen for the Visibility page's rule that waits for one;
// false when none waits.
bool set_visibility_rule_folder(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                                const std::string& folder);

}  // namespace quorin::ui
