#pragma once

namespace quorin::ui {

// The Appearance, Keyboard Shortcuts and Vim Keys pages join the palette:
// their painters, hit-tests, list hooks and openers. Once, on the UI thread,
// before the first window.
void register_look_and_key_pages();

}  // namespace quorin::ui
