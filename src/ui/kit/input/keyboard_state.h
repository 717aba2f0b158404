#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/key_input.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::ui {

// The keyboard part of a window's state.
struct KeyboardState {
  // The modifier word as last reported (Shift 0x4, Control 0x20, Alt 0x100,
  // Super 0x800); every key handler reads it when it handles a key.
  std::uint32_t modifiers = 0;
  // The key of the last press the input method consumed; its repeats are
  // dropped until another press.
  std::optional<platform::PhysicalKey> ime_swallowed_key;
  // The input a click last went into; while its field's pointer-selection
  // flag is set, pointer moves extend its selection. None after the release.
  TextFocusKind last_clicked_input = TextFocusKind::None;
  // Whether the window system was last told to let the input method work.
  bool ime_allowed = false;
};

}  // namespace quorin::ui
