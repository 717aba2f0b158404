#pragma once

#include "app/app.h"
#include "platform/window/window_event.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/input/activity_text_owners.h"
#include "ui/window/input/text_focus.h"
#include "ui/window/input/text_input_keys.h"
#include "ui/window/input/window_text_input.h"

namespace quorin::app {

// The window room's text routing of one window, from the App's fonts and
// tab context.
class WindowTextInput : public ui::WindowTextInput {
 public:
  WindowTextInput(App& app, AppWindow& window) : ui::WindowTextInput(window.ui, app.fonts, app.tab_context) {}
};

using ui::system_pasteboard;

// The window's panes and size in logical pixels.
ui::PaneArea window_pane_area(const AppWindow& window);

// The input method on exactly while some input takes text and it is not a
// password; the window is told only when that changes.
void sync_ime_allowed(App& app, AppWindow& window);
// sync_ime_allowed, then the candidate window goes beside the focused
// field's caret (in physical pixels).
void sync_ime_area(App& app, AppWindow& window);

// The input method's composition, commit and end, for the input that takes
// text; dropped when no field does.
void ime_preedit(App& app, AppWindow& window, const platform::ev::ImePreedit& event);
void ime_commit(App& app, AppWindow& window, const platform::ev::ImeCommit& event);
void ime_end(App& app, AppWindow& window);

}  // namespace quorin::app
