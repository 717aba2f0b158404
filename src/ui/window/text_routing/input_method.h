#pragma once

#include "platform/window/window_event.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// The input method on exactly while some input takes text and it is not a
// password; the host is told only when that changes.
void sync_ime_allowed(const WindowContext& w);
// sync_ime_allowed, then the candidate window goes beside the focused
// field's caret (in physical pixels).
void sync_ime_area(const WindowContext& w);
// A field that went away in some other way (a menu closed by its action, a
// tab closed) takes the input method with it: sync_ime_area when whether
// some input takes text differs from what the host was last told.
void follow_text_owner(const WindowContext& w);

// The input method's composition, commit and end, for the input that takes
// text; dropped when no field does.
void ime_preedit(const WindowContext& w, const platform::ev::ImePreedit& event);
void ime_commit(const WindowContext& w, const platform::ev::ImeCommit& event);
void ime_end(const WindowContext& w);

}  // namespace quorin::ui
