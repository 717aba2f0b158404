#pragma once

#include "platform/window/key_input.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// Every key that reaches the shown palette: the page on top takes it by
// its own pattern (the two recorders of the keyboard shortcuts and vim keys
// pages included), then the category rail while it holds the keyboard (Tab
// on the list hands it over), then an open setting value field (Enter
// commits, Escape closes), else the main list with its vim keys in vim
// mode; PageDown and PageUp move a list by twelve rows; keys none of them
// acts on edit the query (or the open page's filter). Keys are dropped
// while the input method composes in the query.
void capture_key_sequence(const WindowContext& w, const platform::KeyInput& key);

// The end of a palette key that changed something: hover, the input
// method's place and a redraw.
void palette_key_done(const WindowContext& w);

}  // namespace quorin::ui
