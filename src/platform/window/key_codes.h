#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::platform {

// A physical key, named by where it sits on a US keyboard and numbered in
// the fixed order of the web's keyboard `code` names (the comment gives the
// number of each line's first key). The numbers are stored in key chords,
// so the order never changes.
enum class KeyCode : std::uint8_t {
  Backquote, Backslash, BracketLeft, BracketRight, Comma, Digit0,  // 0
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6,  // 6
  Digit7, Digit8, Digit9, Equal, IntlBackslash, IntlRo,  // 12
  IntlYen, KeyA, KeyB, KeyC, KeyD, KeyE,  // 18
  KeyF, KeyG, KeyH, KeyI, KeyJ, KeyK,  // 24
  KeyL, KeyM, KeyN, KeyO, KeyP, KeyQ,  // 30
  KeyR, KeyS, KeyT, KeyU, KeyV, KeyW,  // 36
  KeyX, KeyY, KeyZ, Minus, Period, Quote,  // 42
  Semicolon, Slash, AltLeft, AltRight, Backspace, CapsLock,  // 48
  ContextMenu, ControlLeft, ControlRight, Enter, SuperLeft, SuperRight,  // 54
  ShiftLeft, ShiftRight, Space, Tab, Convert, KanaMode,  // 60
  Lang1, Lang2, Lang3, Lang4, Lang5, NonConvert,  // 66
  Delete, End, Help, Home, Insert, PageDown,  // 72
  PageUp, ArrowDown, ArrowLeft, ArrowRight, ArrowUp, NumLock,  // 78
  Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5,  // 84
  Numpad6, Numpad7, Numpad8, Numpad9, NumpadAdd, NumpadBackspace,  // 90
  NumpadClear, NumpadClearEntry, NumpadComma, NumpadDecimal, NumpadDivide, NumpadEnter,  // 96
  NumpadEqual, NumpadHash, NumpadMemoryAdd, NumpadMemoryClear, NumpadMemoryRecall, NumpadMemoryStore,  // 102
  NumpadMemorySubtract, NumpadMultiply, NumpadParenLeft, NumpadParenRight, NumpadStar, NumpadSubtract,  // 108
  Escape, Fn, FnLock, PrintScreen, ScrollLock, Pause,  // 114
  BrowserBack, BrowserFavorites, BrowserForward, BrowserHome, BrowserRefresh, BrowserSearch,  // 120
  BrowserStop, Eject, LaunchApp1, LaunchApp2, LaunchMail, MediaPlayPause,  // 126
  MediaSelect, MediaStop, MediaTrackNext, MediaTrackPrevious, Power, Sleep,  // 132
  AudioVolumeDown, AudioVolumeMute, AudioVolumeUp, WakeUp, Meta, Hyper,  // 138
  Turbo, Abort, Resume, Suspend, Again, Copy,  // 144
  Cut, Find, Open, Paste, Props, Select,  // 150
  Undo, Hiragana, Katakana, F1, F2, F3,  // 156
  F4, F5, F6, F7, F8, F9,  // 162
  F10, F11, F12, F13, F14, F15,  // 168
  F16, F17, F18, F19, F20, F21,  // 174
  F22, F23, F24, F25, F26, F27,  // 180
  F28, F29, F30, F31, F32, F33,  // 186
  F34, F35,  // 192
};

inline constexpr std::size_t kKeyCodeCount = 194;

// The key's `code` name, for example "KeyA", "NumpadEnter", "F13".
std::string_view key_code_name(KeyCode code);

// The key an SDL scancode stands for; none for scancodes that name no key of
// the list (unknown keys, AltGr reported as its own mode key, the rarer
// keypad and system keys).
std::optional<KeyCode> key_code_from_sdl_scancode(std::int32_t scancode);

// The eight keys that only modify others: both Shift, Control, Alt and Super
// keys.
bool is_modifier_key(KeyCode code);

}  // namespace quorin::platform
