#pragma once

#include <cstdint>
#include <string>

#include "platform/window/key_input.h"

namespace quorin::ui {

// What a key does in a terminal tab.
struct TerminalKeyResult {
  enum class Kind : std::uint8_t {
    NotTaken,   // goes on to the vim layer and the key bindings
    Dropped,    // taken, nothing happens
    Send,       // `bytes` go to the shell
    SelectAll,
    Copy,
    Paste,
    ScrollBack,  // `lines` into the scrollback (negative: towards the live screen)
    Restart,     // the shell has ended: start it again
  };
  Kind kind = Kind::NotTaken;
  std::string bytes{};
  std::int32_t lines = 0;
  friend bool operator==(const TerminalKeyResult&, const TerminalKeyResult&) = default;
};

struct TerminalKeyContext {
  std::uint32_t modifiers = 0;  // the window's platform::kMod* word
  bool running = false;         // a live shell
  std::uint16_t rows = 24;
  bool app_cursor_keys = false;
};

// The VT100/xterm encoding of a key, or the local command it stands for.
// Super+A/C/V and, on this desktop, Control+Shift+C/V select, copy and
// paste; Shift+PageUp/PageDown page through the scrollback.
TerminalKeyResult terminal_key(const platform::KeyInput& key, const TerminalKeyContext& context);

}  // namespace quorin::ui
