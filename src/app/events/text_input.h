#pragma once

#include "app/app.h"
#include "platform/window/window_event.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/input/activity_text_owners.h"
#include "ui/window/input/text_focus.h"
#include "ui/window/input/text_input_keys.h"

namespace quorin::app {

// The text routing of one window. The inputs whose owners are not part of
// the window yet (dialogs, palette, sidebar, find bar, activity search,
// preview cards) keep the owners' defaults: closed.
class WindowTextInput {
 public:
  WindowTextInput(App& app, AppWindow& window)
      : owners_(window.ui, app.fonts), routing_{window.ui, owners_, app.fonts, app.tab_context} {}
  WindowTextInput(const WindowTextInput&) = delete;
  WindowTextInput& operator=(const WindowTextInput&) = delete;

  const ui::TextRouting& routing() const { return routing_; }

 private:
  ui::WindowTextOwners owners_;
  ui::TextRouting routing_;
};

// The desktop clipboard's plain text.
ui::TextPasteboard system_pasteboard();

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
