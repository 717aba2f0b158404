#pragma once

#include "store/keys/sidebar_vim_command.h"
#include "text/font_context.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

struct UiState;

// What a sidebar key action did: whether anything changed, and whether a
// text field may have gained or lost the keyboard.
struct SidebarKeyEffect {
  bool changed = false;
  bool text_focus = false;
};

// Carries out one sidebar key action on the sidebar holding the keyboard,
// in a window of that logical size: focus moves (scrolled into view),
// section and panel jumps, and the row operations on the focused header,
// row or search hit.
SidebarKeyEffect run_sidebar_key_action(UiState& ui, const TabContext& ctx, text::FontContext& fonts,
                                        float window_width, float window_height, store::SidebarKeyAction action);

// The same for the window, then the input method follows a text field that
// took or gave up the keyboard, the hover is refreshed, the window drawn
// again and the pointer shape updated.
void sidebar_key_action(const WindowContext& w, store::SidebarKeyAction action);

}  // namespace quorin::ui
