/*
 * Turns SDL scancodes into the program's own key codes, gives the codes their names and tells
 * which are modifiers. Three tables carry this: the names, indexed by the code's number; the list
 * of scancode and code pairs, which is the part to edit; and a flat table built from that list at
 * compile time, so that a lookup is a bounds check and one array read. The tables are constant and
 * the functions keep no state, so they can be called from several threads.
 */
#include "platform/window/key_codes.h"

#include <array>
#include <utility>

#include <SDL2/SDL_scancode.h>

namespace quorin::platform {
namespace {

// A name's position is the number of its KeyCode, as key_code_name indexes by that number:
// Backquote stands at 0 and KeyA at 19. The order must therefore follow the enum exactly, and a
// key added in the middle of one goes to the same place in the other. The compiler refuses more
// names than kKeyCodeCount but not fewer: with one left out, the later keys carry their
// neighbour's name and the last has an empty one. Some names, such as Fn, Hyper and F25 to F35,
// have no SDL scancode in the list below.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "Backquote", "Backslash", "BracketLeft", "BracketRight", "Comma", "Digit0",
    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6",
    "Digit7", "Digit8", "Digit9", "Equal", "IntlBackslash", "IntlRo",
    "IntlYen", "KeyA", "KeyB", "KeyC", "KeyD", "KeyE",
    "KeyF", "KeyG", "KeyH", "KeyI", "KeyJ", "KeyK",
    "KeyL", "KeyM", "KeyN", "KeyO", "KeyP", "KeyQ",
    "KeyR", "KeyS", "KeyT", "KeyU", "KeyV", "KeyW",
    "KeyX", "KeyY", "KeyZ", "Minus", "Period", "Quote",
    "Semicolon", "Slash", "AltLeft", "AltRight", "Backspace", "CapsLock",
    "ContextMenu", "ControlLeft", "ControlRight", "Enter", "SuperLeft", "SuperRight",
    "ShiftLeft", "ShiftRight", "Space", "Tab", "Convert", "KanaMode",
    "Lang1", "Lang2", "Lang3", "Lang4", "Lang5", "NonConvert",
    "Delete", "End", "Help", "Home", "Insert", "PageDown",
    "PageUp", "ArrowDown", "ArrowLeft", "ArrowRight", "ArrowUp", "NumLock",
    "Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4", "Numpad5",
    "Numpad6", "Numpad7", "Numpad8", "Numpad9", "NumpadAdd", "NumpadBackspace",
    "NumpadClear", "NumpadClearEntry", "NumpadComma", "NumpadDecimal", "NumpadDivide", "NumpadEnter",
    "NumpadEqual", "NumpadHash", "NumpadMemoryAdd", "NumpadMemoryClear", "NumpadMemoryRecall", "NumpadMemoryStore",
    "NumpadMemorySubtract", "NumpadMultiply", "NumpadParenLeft", "NumpadParenRight", "NumpadStar", "NumpadSubtract",
    "Escape", "Fn", "FnLock", "PrintScreen", "ScrollLock", "Pause",
    "BrowserBack", "BrowserFavorites", "BrowserForward", "BrowserHome", "BrowserRefresh", "BrowserSearch",
    "BrowserStop", "Eject", "LaunchApp1", "LaunchApp2", "LaunchMail", "MediaPlayPause",
    "MediaSelect", "MediaStop", "MediaTrackNext", "MediaTrackPrevious", "Power", "Sleep",
    "AudioVolumeDown", "AudioVolumeMute", "AudioVolumeUp", "WakeUp", "Meta", "Hyper",
    "Turbo", "Abort", "Resume", "Suspend", "Again", "Copy",
    "Cut", "Find", "Open", "Paste", "Props", "Select",
    "Undo", "Hiragana", "Katakana", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12", "F13", "F14", "F15",
    "F16", "F17", "F18", "F19", "F20", "F21",
    "F22", "F23", "F24", "F25", "F26", "F27",
    "F28", "F29", "F30", "F31", "F32", "F33",
    "F34", "F35",
};

using K = KeyCode;

// SDL numbers keys by their USB usage; this is the one place that knows how
// those usages meet our key names. On ISO keyboards the key left of Enter
// reports the non-US hash usage and is the Backslash key, as the web names it.
constexpr std::pair<SDL_Scancode, KeyCode> kFromSdl[] = {
    {SDL_SCANCODE_A, K::KeyA}, {SDL_SCANCODE_B, K::KeyB}, {SDL_SCANCODE_C, K::KeyC}, {SDL_SCANCODE_D, K::KeyD},
    {SDL_SCANCODE_E, K::KeyE}, {SDL_SCANCODE_F, K::KeyF}, {SDL_SCANCODE_G, K::KeyG}, {SDL_SCANCODE_H, K::KeyH},
    {SDL_SCANCODE_I, K::KeyI}, {SDL_SCANCODE_J, K::KeyJ}, {SDL_SCANCODE_K, K::KeyK}, {SDL_SCANCODE_L, K::KeyL},
    {SDL_SCANCODE_M, K::KeyM}, {SDL_SCANCODE_N, K::KeyN}, {SDL_SCANCODE_O, K::KeyO}, {SDL_SCANCODE_P, K::KeyP},
    {SDL_SCANCODE_Q, K::KeyQ}, {SDL_SCANCODE_R, K::KeyR}, {SDL_SCANCODE_S, K::KeyS}, {SDL_SCANCODE_T, K::KeyT},
    {SDL_SCANCODE_U, K::KeyU}, {SDL_SCANCODE_V, K::KeyV}, {SDL_SCANCODE_W, K::KeyW}, {SDL_SCANCODE_X, K::KeyX},
    {SDL_SCANCODE_Y, K::KeyY}, {SDL_SCANCODE_Z, K::KeyZ},
    {SDL_SCANCODE_1, K::Digit1}, {SDL_SCANCODE_2, K::Digit2}, {SDL_SCANCODE_3, K::Digit3},
    {SDL_SCANCODE_4, K::Digit4}, {SDL_SCANCODE_5, K::Digit5}, {SDL_SCANCODE_6, K::Digit6},
    {SDL_SCANCODE_7, K::Digit7}, {SDL_SCANCODE_8, K::Digit8}, {SDL_SCANCODE_9, K::Digit9},
    {SDL_SCANCODE_0, K::Digit0},
    {SDL_SCANCODE_RETURN, K::Enter}, {SDL_SCANCODE_RETURN2, K::Enter}, {SDL_SCANCODE_ESCAPE, K::Escape},
    {SDL_SCANCODE_BACKSPACE, K::Backspace}, {SDL_SCANCODE_TAB, K::Tab}, {SDL_SCANCODE_SPACE, K::Space},
    {SDL_SCANCODE_MINUS, K::Minus}, {SDL_SCANCODE_EQUALS, K::Equal}, {SDL_SCANCODE_LEFTBRACKET, K::BracketLeft},
    {SDL_SCANCODE_RIGHTBRACKET, K::BracketRight}, {SDL_SCANCODE_BACKSLASH, K::Backslash},
    {SDL_SCANCODE_NONUSHASH, K::Backslash}, {SDL_SCANCODE_SEMICOLON, K::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, K::Quote}, {SDL_SCANCODE_GRAVE, K::Backquote}, {SDL_SCANCODE_COMMA, K::Comma},
    {SDL_SCANCODE_PERIOD, K::Period}, {SDL_SCANCODE_SLASH, K::Slash}, {SDL_SCANCODE_CAPSLOCK, K::CapsLock},
    {SDL_SCANCODE_F1, K::F1}, {SDL_SCANCODE_F2, K::F2}, {SDL_SCANCODE_F3, K::F3}, {SDL_SCANCODE_F4, K::F4},
    {SDL_SCANCODE_F5, K::F5}, {SDL_SCANCODE_F6, K::F6}, {SDL_SCANCODE_F7, K::F7}, {SDL_SCANCODE_F8, K::F8},
    {SDL_SCANCODE_F9, K::F9}, {SDL_SCANCODE_F10, K::F10}, {SDL_SCANCODE_F11, K::F11}, {SDL_SCANCODE_F12, K::F12},
    {SDL_SCANCODE_F13, K::F13}, {SDL_SCANCODE_F14, K::F14}, {SDL_SCANCODE_F15, K::F15}, {SDL_SCANCODE_F16, K::F16},
    {SDL_SCANCODE_F17, K::F17}, {SDL_SCANCODE_F18, K::F18}, {SDL_SCANCODE_F19, K::F19}, {SDL_SCANCODE_F20, K::F20},
    {SDL_SCANCODE_F21, K::F21}, {SDL_SCANCODE_F22, K::F22}, {SDL_SCANCODE_F23, K::F23}, {SDL_SCANCODE_F24, K::F24},
    {SDL_SCANCODE_PRINTSCREEN, K::PrintScreen}, {SDL_SCANCODE_SCROLLLOCK, K::ScrollLock},
    {SDL_SCANCODE_PAUSE, K::Pause}, {SDL_SCANCODE_INSERT, K::Insert}, {SDL_SCANCODE_HOME, K::Home},
    {SDL_SCANCODE_PAGEUP, K::PageUp}, {SDL_SCANCODE_DELETE, K::Delete}, {SDL_SCANCODE_END, K::End},
    {SDL_SCANCODE_PAGEDOWN, K::PageDown}, {SDL_SCANCODE_RIGHT, K::ArrowRight}, {SDL_SCANCODE_LEFT, K::ArrowLeft},
    {SDL_SCANCODE_DOWN, K::ArrowDown}, {SDL_SCANCODE_UP, K::ArrowUp}, {SDL_SCANCODE_NUMLOCKCLEAR, K::NumLock},
    {SDL_SCANCODE_KP_DIVIDE, K::NumpadDivide}, {SDL_SCANCODE_KP_MULTIPLY, K::NumpadMultiply},
    {SDL_SCANCODE_KP_MINUS, K::NumpadSubtract}, {SDL_SCANCODE_KP_PLUS, K::NumpadAdd},
    {SDL_SCANCODE_KP_ENTER, K::NumpadEnter}, {SDL_SCANCODE_KP_1, K::Numpad1}, {SDL_SCANCODE_KP_2, K::Numpad2},
    {SDL_SCANCODE_KP_3, K::Numpad3}, {SDL_SCANCODE_KP_4, K::Numpad4}, {SDL_SCANCODE_KP_5, K::Numpad5},
    {SDL_SCANCODE_KP_6, K::Numpad6}, {SDL_SCANCODE_KP_7, K::Numpad7}, {SDL_SCANCODE_KP_8, K::Numpad8},
    {SDL_SCANCODE_KP_9, K::Numpad9}, {SDL_SCANCODE_KP_0, K::Numpad0}, {SDL_SCANCODE_KP_PERIOD, K::NumpadDecimal},
    {SDL_SCANCODE_KP_DECIMAL, K::NumpadDecimal}, {SDL_SCANCODE_KP_EQUALS, K::NumpadEqual},
    {SDL_SCANCODE_KP_COMMA, K::NumpadComma}, {SDL_SCANCODE_KP_LEFTPAREN, K::NumpadParenLeft},
    {SDL_SCANCODE_KP_RIGHTPAREN, K::NumpadParenRight}, {SDL_SCANCODE_KP_BACKSPACE, K::NumpadBackspace},
    {SDL_SCANCODE_KP_HASH, K::NumpadHash}, {SDL_SCANCODE_KP_MEMSTORE, K::NumpadMemoryStore},
    {SDL_SCANCODE_KP_MEMRECALL, K::NumpadMemoryRecall}, {SDL_SCANCODE_KP_MEMCLEAR, K::NumpadMemoryClear},
    {SDL_SCANCODE_KP_MEMADD, K::NumpadMemoryAdd}, {SDL_SCANCODE_KP_MEMSUBTRACT, K::NumpadMemorySubtract},
    {SDL_SCANCODE_KP_CLEAR, K::NumpadClear}, {SDL_SCANCODE_KP_CLEARENTRY, K::NumpadClearEntry},
    {SDL_SCANCODE_NONUSBACKSLASH, K::IntlBackslash}, {SDL_SCANCODE_APPLICATION, K::ContextMenu},
    {SDL_SCANCODE_POWER, K::Power}, {SDL_SCANCODE_EXECUTE, K::Open}, {SDL_SCANCODE_HELP, K::Help},
    {SDL_SCANCODE_MENU, K::Props}, {SDL_SCANCODE_SELECT, K::Select}, {SDL_SCANCODE_STOP, K::Abort},
    {SDL_SCANCODE_AGAIN, K::Again}, {SDL_SCANCODE_UNDO, K::Undo}, {SDL_SCANCODE_CUT, K::Cut},
    {SDL_SCANCODE_COPY, K::Copy}, {SDL_SCANCODE_PASTE, K::Paste}, {SDL_SCANCODE_FIND, K::Find},
    {SDL_SCANCODE_MUTE, K::AudioVolumeMute}, {SDL_SCANCODE_VOLUMEUP, K::AudioVolumeUp},
    {SDL_SCANCODE_VOLUMEDOWN, K::AudioVolumeDown}, {SDL_SCANCODE_INTERNATIONAL1, K::IntlRo},
    {SDL_SCANCODE_INTERNATIONAL2, K::KanaMode}, {SDL_SCANCODE_INTERNATIONAL3, K::IntlYen},
    {SDL_SCANCODE_INTERNATIONAL4, K::Convert}, {SDL_SCANCODE_INTERNATIONAL5, K::NonConvert},
    {SDL_SCANCODE_LANG1, K::Lang1}, {SDL_SCANCODE_LANG2, K::Lang2}, {SDL_SCANCODE_LANG3, K::Lang3},
    {SDL_SCANCODE_LANG4, K::Lang4}, {SDL_SCANCODE_LANG5, K::Lang5},
    {SDL_SCANCODE_LCTRL, K::ControlLeft}, {SDL_SCANCODE_LSHIFT, K::ShiftLeft}, {SDL_SCANCODE_LALT, K::AltLeft},
    {SDL_SCANCODE_LGUI, K::SuperLeft}, {SDL_SCANCODE_RCTRL, K::ControlRight}, {SDL_SCANCODE_RSHIFT, K::ShiftRight},
    {SDL_SCANCODE_RALT, K::AltRight}, {SDL_SCANCODE_RGUI, K::SuperRight},
    {SDL_SCANCODE_AUDIONEXT, K::MediaTrackNext}, {SDL_SCANCODE_AUDIOPREV, K::MediaTrackPrevious},
    {SDL_SCANCODE_AUDIOSTOP, K::MediaStop}, {SDL_SCANCODE_AUDIOPLAY, K::MediaPlayPause},
    {SDL_SCANCODE_AUDIOMUTE, K::AudioVolumeMute}, {SDL_SCANCODE_MEDIASELECT, K::MediaSelect},
    {SDL_SCANCODE_MAIL, K::LaunchMail}, {SDL_SCANCODE_CALCULATOR, K::LaunchApp2},
    {SDL_SCANCODE_COMPUTER, K::LaunchApp1}, {SDL_SCANCODE_AC_SEARCH, K::BrowserSearch},
    {SDL_SCANCODE_AC_HOME, K::BrowserHome}, {SDL_SCANCODE_AC_BACK, K::BrowserBack},
    {SDL_SCANCODE_AC_FORWARD, K::BrowserForward}, {SDL_SCANCODE_AC_STOP, K::BrowserStop},
    {SDL_SCANCODE_AC_REFRESH, K::BrowserRefresh}, {SDL_SCANCODE_AC_BOOKMARKS, K::BrowserFavorites},
    {SDL_SCANCODE_EJECT, K::Eject}, {SDL_SCANCODE_SLEEP, K::Sleep},
};

// Marks a scancode without a key. It must fit the table's one-byte entries and differ from every
// key number; the 194 names above take 0 to 193, so 0xFF is free.
constexpr std::size_t kNoKey = 0xFF;

// Indexed by scancode: the key's number, or kNoKey.
constexpr auto kSdlTable = [] {
  // Sized by SDL_NUM_SCANCODES, so the scancodes of the SDL headers in use all have an entry. One
  // byte each is enough while key numbers stay below 0xFF. The table is built at compile time: a
  // pair whose scancode lay outside the array would stop the build.
  std::array<std::uint8_t, SDL_NUM_SCANCODES> table{};
  // Needed because 0 is a real key number: left at zero, unlisted scancodes would come out as
  // Backquote.
  table.fill(kNoKey);
  // Several scancodes may share a key: both mute scancodes give AudioVolumeMute, and RETURN and
  // RETURN2 both give Enter, so the mapping cannot simply be turned round. Were a scancode listed
  // twice, the later pair would win. For SDL_SCANCODE_A, which is 4, entry 4 becomes 19, the
  // number of KeyA.
  for (const auto& [scancode, key] : kFromSdl) table[static_cast<std::size_t>(scancode)] = static_cast<std::uint8_t>(key);
  return table;
}();

}  // namespace

// The view points into string literals, so it stays valid as long as the program runs.
std::string_view key_code_name(KeyCode code) {
  const auto index = static_cast<std::size_t>(code);
  // A number past the table, which a cast from an integer can produce, gives an empty view.
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

// None covers both a number outside the table and a scancode with no pair in the list, such as
// SDL_SCANCODE_UNKNOWN, which is 0. Scancodes name the place of a key, not the letter printed on
// it: on a French keyboard the key labelled A gives KeyQ.
std::optional<KeyCode> key_code_from_sdl_scancode(std::int32_t scancode) {
  // The sign is checked before the cast, which would turn a negative number into a huge index.
  if (scancode < 0 || static_cast<std::size_t>(scancode) >= kSdlTable.size()) return std::nullopt;
  const std::uint8_t key = kSdlTable[static_cast<std::size_t>(scancode)];
  if (key == kNoKey) return std::nullopt;
  return static_cast<KeyCode>(key);
}

// Both sides of Shift, Control, Alt and Super count. CapsLock, NumLock and ScrollLock do not, nor
// do Fn, Meta and Hyper: they take the default branch, as does a code added to the enum later
// until it is listed here.
bool is_modifier_key(KeyCode code) {
  switch (code) {
    case KeyCode::ShiftLeft:
    case KeyCode::ShiftRight:
    case KeyCode::ControlLeft:
    case KeyCode::ControlRight:
    case KeyCode::AltLeft:
    case KeyCode::AltRight:
    case KeyCode::SuperLeft:
    case KeyCode::SuperRight: return true;
    default: return false;
  }
}

}  // namespace quorin::platform
