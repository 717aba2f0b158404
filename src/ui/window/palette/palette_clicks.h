#pragma once

#include <cstdint>
#include <functional>

#include "ui/window/palette/apply_setting.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

struct UiState;

// A primary press on the shown overlay, hit-tested afresh.
struct PaletteClick {
  SettingsElement element;
  bool shift = false;
  float x = 0;  // the press, window pixels
  float y = 0;
  std::uint32_t window_width = 0;  // logical
  std::uint32_t window_height = 0;
  double now = 0;                      // seconds, steady clock
  double double_click_interval = 0.5;  // seconds
  // Puts the caret of the palette's text field (the "Specific Folder"
  // field while it is open, else the query) at the press.
  std::function<void()> place_caret;
};

// Carries out what the pressed element does. True when the hover should be
// recomputed (false where nothing changed: a track press that could not
// scroll, a press on the panel that cancelled nothing).
bool handle_palette_click(UiState& ui, const PaletteClick& click, PaletteServices& services);

// Stops recording a key for a shortcut; true when one was being recorded.
bool cancel_shortcut_capture(PaletteState& state);

}  // namespace quorin::ui
