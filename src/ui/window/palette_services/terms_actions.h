#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// A new window whose user has not yet agreed opens on the terms, which ask
// for an answer before anything else can be used.
void open_terms_gate(UiState& ui, text::FontContext& fonts, const TabContext& tabs);

}  // namespace quorin::ui
