#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// The install and integration page's answers on the window. This build
// installs nothing: the install and uninstall requests come back refused,
// and a switch flipped over an installation comes back off.

// Whether the window shows the install page (the setup results go there).
bool shows_setup_page(const UiState& ui);
// Takes both setup queues and applies them to the window: the page's
// switches and status, the notices and the activity entries; true when
// something arrived.
bool take_setup_results(UiState& ui, text::FontContext& fonts, const TabContext& tabs);

}  // namespace quorin::ui
