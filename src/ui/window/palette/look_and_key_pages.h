#pragma once

namespace quorin::ui {

// The Appearance page joins the palette: its painter, hit-test, list hooks
// and opener. Once, on the UI thread, before the first window.
void register_look_and_key_pages();

}  // namespace quorin::ui
