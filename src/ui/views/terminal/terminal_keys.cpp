/*
 * Decides what a key press does in a terminal tab, without side effects: the result names a local
 * command, bytes for the shell, or that the key is not taken. The checks run in a fixed order:
 * clipboard and selection shortcuts, scrollback paging, combinations left to the key bindings, the
 * restart of an ended shell, and last the encoding into bytes. An earlier check hides the later
 * ones, so their order is part of the behaviour.
 */
#include "ui/views/terminal/terminal_keys.h"

#include <optional>
#include <string_view>

namespace quorin::ui {

namespace {

using platform::KeyCode;
using KeyKind = TerminalKeyResult::Kind;

// Application cursor mode changes only the arrows, Home and End: Up is ESC [ A normally and ESC O
// A in that mode. F1 to F4 use the ESC O form in both modes. No value means the key has no fixed
// encoding and the caller tries control bytes or text.
std::optional<std::string> fixed_bytes(KeyCode code, bool app_cursor) {
  const std::string_view csi = "\x1b[";
  const std::string_view ss3 = "\x1bO";
  const std::string_view cursor = app_cursor ? ss3 : csi;
  switch (code) {
    case KeyCode::Backspace: return std::string("\x7f");
    case KeyCode::Enter:
    case KeyCode::NumpadEnter: return std::string("\r");
    case KeyCode::Tab: return std::string("\t");
    case KeyCode::Escape: return std::string("\x1b");
    case KeyCode::Delete: return std::string(csi) + "3~";
    case KeyCode::Insert: return std::string(csi) + "2~";
    case KeyCode::PageUp: return std::string(csi) + "5~";
    case KeyCode::PageDown: return std::string(csi) + "6~";
    case KeyCode::ArrowUp: return std::string(cursor) + "A";
    case KeyCode::ArrowDown: return std::string(cursor) + "B";
    case KeyCode::ArrowRight: return std::string(cursor) + "C";
    case KeyCode::ArrowLeft: return std::string(cursor) + "D";
    case KeyCode::Home: return std::string(cursor) + "H";
    case KeyCode::End: return std::string(cursor) + "F";
    case KeyCode::F1: return std::string(ss3) + "P";
    case KeyCode::F2: return std::string(ss3) + "Q";
    case KeyCode::F3: return std::string(ss3) + "R";
    case KeyCode::F4: return std::string(ss3) + "S";
    case KeyCode::F5: return std::string(csi) + "15~";
    case KeyCode::F6: return std::string(csi) + "17~";
    case KeyCode::F7: return std::string(csi) + "18~";
    case KeyCode::F8: return std::string(csi) + "19~";
    case KeyCode::F9: return std::string(csi) + "20~";
    case KeyCode::F10: return std::string(csi) + "21~";
    case KeyCode::F11: return std::string(csi) + "23~";
    case KeyCode::F12: return std::string(csi) + "24~";
    default: return std::nullopt;
  }
}

std::optional<char> control_byte(KeyCode code) {
  const auto c = static_cast<int>(code);
  // Relies on KeyA to KeyZ having consecutive values in alphabetical order: KeyA gives 1, KeyC
  // gives 3 and KeyZ gives 26.
  if (c >= static_cast<int>(KeyCode::KeyA) && c <= static_cast<int>(KeyCode::KeyZ)) {
    return static_cast<char>(1 + c - static_cast<int>(KeyCode::KeyA));
  }
  switch (code) {
    case KeyCode::BracketLeft: return '\x1b';
    case KeyCode::Backslash: return '\x1c';
    case KeyCode::BracketRight: return '\x1d';
    case KeyCode::Minus: return '\x1f';
    case KeyCode::Space: return '\0';
    default: return std::nullopt;
  }
}

// A held shortcut acts once. Its repeats are still taken, as Dropped, so they do not reach the key
// bindings.
TerminalKeyResult taken(KeyKind kind, bool repeat) { return {repeat ? KeyKind::Dropped : kind, {}, 0}; }

}  // namespace

TerminalKeyResult terminal_key(const platform::KeyInput& key, const TerminalKeyContext& ctx) {
  const std::uint32_t m = ctx.modifiers;
  const bool shift = (m & platform::kModShift) != 0;
  const bool control = (m & platform::kModControl) != 0;
  const bool option = (m & platform::kModOption) != 0;
  const bool command = (m & platform::kModCommand) != 0;
  const std::optional<KeyCode> code = key.physical_key.code();

  // Command shortcuts: Super+A/C/V, Super+Shift+V.
  if (code && command && !option && !control) {
    // A Command combination not listed here falls through and is handed on as not taken further
    // down.
    if (shift) {
      if (*code == KeyCode::KeyV) return taken(KeyKind::Paste, key.repeat);
    } else if (*code == KeyCode::KeyA) {
      return taken(KeyKind::SelectAll, key.repeat);
    } else if (*code == KeyCode::KeyC) {
      return taken(KeyKind::Copy, key.repeat);
    } else if (*code == KeyCode::KeyV) {
      return taken(KeyKind::Paste, key.repeat);
    }
  }
  // Control goes to the shell here, so this desktop's copy and paste are
  // Control+Shift+C and Control+Shift+V.
  if (code && control && shift && !option && !command) {
    if (*code == KeyCode::KeyC) return taken(KeyKind::Copy, key.repeat);
    if (*code == KeyCode::KeyV) return taken(KeyKind::Paste, key.repeat);
  }
  // Scrollback pages.
  if (code && shift && !control && !option && !command && (*code == KeyCode::PageUp || *code == KeyCode::PageDown)) {
    // One row less than the screen keeps a line of context: 24 rows scroll by 23. The lower bound
    // of 1 keeps a terminal of one row moving.
    const std::int32_t page = std::max<std::int32_t>(ctx.rows - 1, 1);
    return {KeyKind::ScrollBack, {}, *code == KeyCode::PageUp ? page : -page};
  }
  // Stands before the check for an ended shell, so program shortcuts keep working there and do not
  // restart it.
  if (command || (shift && control)) return {};
  if (!ctx.running) {
    // A key still held down when the shell ends only repeats, so it cannot restart it by accident;
    // a fresh press is needed, and Escape never does it.
    if (key.repeat || code == KeyCode::Escape) return {KeyKind::Dropped, {}, 0};
    return {KeyKind::Restart, {}, 0};
  }
  if (!code) return {KeyKind::Dropped, {}, 0};
  std::string bytes;
  // Fixed encodings win over Control, so Control+Backspace sends the same byte as Backspace. With
  // Control held and no control byte for the key, its text is sent if it has any.
  if (auto fixed = fixed_bytes(*code, ctx.app_cursor_keys)) {
    bytes = std::move(*fixed);
  } else if (auto ctl = control ? control_byte(*code) : std::nullopt) {
    // Assigned by count because Control+Space is a zero byte, which would be lost if treated as a
    // C string.
    bytes.assign(1, *ctl);
  } else if (key.text) {
    bytes = *key.text;
  }
  // Option is sent as a leading ESC: the text "b" becomes ESC b. Sequences that already start with
  // ESC, such as the arrows, are left as they are.
  if (option && !bytes.empty() && bytes.front() != '\x1b') bytes.insert(bytes.begin(), '\x1b');
  if (bytes.empty()) return {KeyKind::Dropped, {}, 0};
  return {KeyKind::Send, std::move(bytes), 0};
}

}  // namespace quorin::ui
