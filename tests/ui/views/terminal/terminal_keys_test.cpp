/*
 * Checks what a key press means to a terminal tab: bytes for the program, an action such as copy,
 * paste, paging or restart, nothing at all, or a key left for others to handle. One table holds
 * the cases. Each row gives the key, the modifiers and the terminal's state, and these are all
 * that the function under test receives, so rows do not depend on each other or on their order.
 */
#include "ui/views/terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include "support/test_keys.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using KeyKind = TerminalKeyResult::Kind;

using quorin::testing::kShift;
using quorin::testing::kCtrl;
using quorin::testing::kAlt;
using quorin::testing::kSuper;

// The physical key and the typed text are separate inputs. Shortcuts and control bytes work
// without text, as Super+A and Ctrl+[ show, while a keypad digit sends just its text.
platform::KeyInput key(KeyCode code, std::optional<std::string> text = std::nullopt, bool repeat = false) {
  platform::KeyInput k;
  k.physical_key = platform::PhysicalKey::of(code);
  k.text = std::move(text);
  k.repeat = repeat;
  return k;
}

// A false `running` stands for a program that has ended, which changes what most keys do.
// `app_cursor` switches arrows and Home from the "ESC [" form to "ESC O". `rows` sets how far a
// page goes.
struct KeyRow {
  const char* name;
  platform::KeyInput key;
  std::uint32_t mods;
  bool running;
  bool app_cursor;
  std::uint16_t rows;
  TerminalKeyResult want;
};

TerminalKeyResult send(std::string bytes) { return {KeyKind::Send, std::move(bytes), 0}; }
// Positive lines scroll back into older output and negative ones forward. Kinds without bytes or
// lines leave them empty and 0, since whole results are compared.
TerminalKeyResult of(KeyKind kind, std::int32_t lines = 0) { return {kind, {}, lines}; }

// Ctrl keeps the low five bits of the character: "c" is 0x63 and gives 0x03, "[" is 0x5b and gives
// ESC. Alt puts one ESC in front, but not before a sequence that already starts with ESC. A page
// is one row less than the grid, 23 of 24, and at least 1. After the end, Enter restarts, while
// Escape and repeated keys do not, so a held key cannot start a new program by itself.
TEST(TerminalKeys, Table) {
  // NUL needs the counted string constructor, because a literal would end at that byte and come
  // out empty. Dropped means the terminal swallows the key; NotTaken leaves it to the rest of the
  // window.
  const std::vector<KeyRow> rows = {
      {"arrow up", key(KeyCode::ArrowUp), 0, true, false, 24, send("\x1b[A")},
      {"arrow up in cursor-key mode", key(KeyCode::ArrowUp), 0, true, true, 24, send("\x1bOA")},
      {"home in cursor-key mode", key(KeyCode::Home), 0, true, true, 24, send("\x1bOH")},
      {"F5", key(KeyCode::F5), 0, true, false, 24, send("\x1b[15~")},
      {"F12", key(KeyCode::F12), 0, true, false, 24, send("\x1b[24~")},
      {"Ctrl+C is the interrupt byte", key(KeyCode::KeyC, "c"), kCtrl, true, false, 24, send("\x03")},
      {"Ctrl+Space is NUL", key(KeyCode::Space, " "), kCtrl, true, false, 24, send(std::string(1, '\0'))},
      {"Ctrl+[ is ESC", key(KeyCode::BracketLeft), kCtrl, true, false, 24, send("\x1b")},
      {"Super+C copies", key(KeyCode::KeyC, "c"), kSuper, true, false, 24, of(KeyKind::Copy)},
      {"Super+A selects all", key(KeyCode::KeyA), kSuper, true, false, 24, of(KeyKind::SelectAll)},
      {"Super+Shift+V pastes", key(KeyCode::KeyV), kSuper | kShift, true, false, 24, of(KeyKind::Paste)},
      {"Ctrl+Shift+C copies", key(KeyCode::KeyC, "C"), kCtrl | kShift, true, false, 24, of(KeyKind::Copy)},
      {"Ctrl+Shift+V pastes", key(KeyCode::KeyV, "V"), kCtrl | kShift, true, false, 24, of(KeyKind::Paste)},
      {"a repeated copy does nothing", key(KeyCode::KeyC, "C", true), kCtrl | kShift, true, false, 24,
       of(KeyKind::Dropped)},
      {"Ctrl+Shift+W goes on", key(KeyCode::KeyW, "W"), kCtrl | kShift, true, false, 24, of(KeyKind::NotTaken)},
      {"Super+Q goes on", key(KeyCode::KeyQ), kSuper, true, false, 24, of(KeyKind::NotTaken)},
      {"Shift+PageUp pages back rows - 1", key(KeyCode::PageUp), kShift, true, false, 24, of(KeyKind::ScrollBack, 23)},
      {"Shift+PageDown on one row", key(KeyCode::PageDown), kShift, true, false, 1, of(KeyKind::ScrollBack, -1)},
      {"Shift+PageUp after the end still pages", key(KeyCode::PageUp), kShift, false, false, 24,
       of(KeyKind::ScrollBack, 23)},
      {"Escape after the end does not restart", key(KeyCode::Escape), 0, false, false, 24, of(KeyKind::Dropped)},
      {"Enter after the end restarts", key(KeyCode::Enter), 0, false, false, 24, of(KeyKind::Restart)},
      {"a repeat after the end is dropped", key(KeyCode::KeyA, "a", true), 0, false, false, 24, of(KeyKind::Dropped)},
      {"Alt+Enter", key(KeyCode::Enter), kAlt, true, false, 24, send("\x1b\r")},
      {"Alt+Backspace", key(KeyCode::Backspace), kAlt, true, false, 24, send("\x1b\x7f")},
      {"Alt+ArrowUp keeps its one ESC", key(KeyCode::ArrowUp), kAlt, true, false, 24, send("\x1b[A")},
      {"Alt+Ctrl+A", key(KeyCode::KeyA), kAlt | kCtrl, true, false, 24, send("\x1b\x01")},
      {"Alt+x", key(KeyCode::KeyX, "x"), kAlt, true, false, 24, send("\x1bx")},
      {"typed text", key(KeyCode::KeyE, "é"), 0, true, false, 24, send("é")},
      {"F13 sends only its text", key(KeyCode::F13), 0, true, false, 24, of(KeyKind::Dropped)},
      {"keypad digit sends its text", key(KeyCode::Numpad5, "5"), 0, true, false, 24, send("5")},
      {"numpad Enter", key(KeyCode::NumpadEnter), 0, true, false, 24, send("\r")},
  };
  for (const KeyRow& r : rows) {
    const TerminalKeyContext ctx{.modifiers = r.mods, .running = r.running, .rows = r.rows,
                                 .app_cursor_keys = r.app_cursor};
    EXPECT_EQ(terminal_key(r.key, ctx), r.want) << r.name;
  }
}

}  // namespace
}  // namespace quorin::ui
