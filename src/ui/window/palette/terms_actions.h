#pragma once

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// The terms page's answers and openers on the window.

// A new window whose user has not yet agreed opens on the terms, which ask
// for an answer before anything else can be used.
void open_terms_gate(UiState& ui, text::FontContext& fonts);
// "Agree & Continue": the plug-in terms lead on to the plug-ins page;
// the full terms are stored as agreed and the palette closes.
void accept_terms(UiState& ui, text::FontContext& fonts);
// Before a plug-in is installed without agreed plug-in terms: the plug-ins
// page gives way to the plug-in terms.
void require_plugin_terms(UiState& ui, text::FontContext& fonts);
// The settings at "Preview plugins" with its page open.
void open_plugins_settings(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, hooks and input handlers.
void register_terms_page();

}  // namespace quorin::ui
