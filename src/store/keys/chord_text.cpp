#include "store/keys/chord_text.h"

#include <array>
#include <charconv>

#include "i18n/placeholders.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

using platform::KeyCode;

// The keys with a config token of their own, and their short labels. The
// token is the key's code name.
struct KeyToken {
  KeyCode key;
  std::string_view label;
};

constexpr KeyToken kKeyTokens[] = {
    {KeyCode::Backquote, "`"},       {KeyCode::Backslash, "\\"},    {KeyCode::BracketLeft, "["},
    {KeyCode::BracketRight, "]"},    {KeyCode::Comma, ","},         {KeyCode::Equal, "="},
    {KeyCode::Minus, "-"},           {KeyCode::Period, "."},        {KeyCode::Quote, "'"},
    {KeyCode::Semicolon, ";"},       {KeyCode::Slash, "/"},         {KeyCode::Digit0, "0"},
    {KeyCode::Digit1, "1"},          {KeyCode::Digit2, "2"},        {KeyCode::Digit3, "3"},
    {KeyCode::Digit4, "4"},          {KeyCode::Digit5, "5"},        {KeyCode::Digit6, "6"},
    {KeyCode::Digit7, "7"},          {KeyCode::Digit8, "8"},        {KeyCode::Digit9, "9"},
    {KeyCode::KeyA, "A"},            {KeyCode::KeyB, "B"},          {KeyCode::KeyC, "C"},
    {KeyCode::KeyD, "D"},            {KeyCode::KeyE, "E"},          {KeyCode::KeyF, "F"},
    {KeyCode::KeyG, "G"},            {KeyCode::KeyH, "H"},          {KeyCode::KeyI, "I"},
    {KeyCode::KeyJ, "J"},            {KeyCode::KeyK, "K"},          {KeyCode::KeyL, "L"},
    {KeyCode::KeyM, "M"},            {KeyCode::KeyN, "N"},          {KeyCode::KeyO, "O"},
    {KeyCode::KeyP, "P"},            {KeyCode::KeyQ, "Q"},          {KeyCode::KeyR, "R"},
    {KeyCode::KeyS, "S"},            {KeyCode::KeyT, "T"},          {KeyCode::KeyU, "U"},
    {KeyCode::KeyV, "V"},            {KeyCode::KeyW, "W"},          {KeyCode::KeyX, "X"},
    {KeyCode::KeyY, "Y"},            {KeyCode::KeyZ, "Z"},          {KeyCode::Backspace, "Backspace"},
    {KeyCode::Enter, "Enter"},       {KeyCode::Space, "Space"},     {KeyCode::Tab, "Tab"},
    {KeyCode::Delete, "Delete"},     {KeyCode::End, "End"},         {KeyCode::Home, "Home"},
    {KeyCode::Insert, "Insert"},     {KeyCode::PageDown, "PageDown"}, {KeyCode::PageUp, "PageUp"},
    {KeyCode::ArrowDown, "↓"},       {KeyCode::ArrowLeft, "←"},     {KeyCode::ArrowRight, "→"},
    {KeyCode::ArrowUp, "↑"},         {KeyCode::Escape, "Esc"},      {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},             {KeyCode::F3, "F3"},           {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},             {KeyCode::F6, "F6"},           {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},             {KeyCode::F9, "F9"},           {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},           {KeyCode::F12, "F12"},
};

const KeyToken* key_token(KeyCode key) {
  for (const KeyToken& t : kKeyTokens) {
    if (t.key == key) return &t;
  }
  return nullptr;
}

std::optional<KeyCode> key_by_token(std::string_view token) {
  for (const KeyToken& t : kKeyTokens) {
    if (platform::key_code_name(t.key) == token) return t.key;
  }
  return std::nullopt;
}

// Mouse button names, in the order of their ChordInput values.
constexpr std::array<std::string_view, 5> kButtonNames = {"Left", "Right", "Middle", "Back", "Forward"};
constexpr std::string_view kOtherButton = "Other";
constexpr std::string_view kMousePrefix = "Mouse:";
constexpr std::string_view kWheelPrefix = "Wheel:";

std::optional<Chord> parse_input_token(std::string_view token) {
  Chord chord;
  if (token.starts_with(kMousePrefix)) {
    const std::string_view name = token.substr(kMousePrefix.size());
    for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
      if (name == kButtonNames[i]) {
        chord.input = static_cast<ChordInput>(i);
        return chord;
      }
    }
    if (!name.starts_with(kOtherButton)) return std::nullopt;
    const std::string_view digits = name.substr(kOtherButton.size());
    std::uint16_t number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    chord.input = ChordInput::OtherButton;
    chord.code = number;
    return chord;
  }
  if (token.starts_with(kWheelPrefix)) {
    const std::string_view dir = token.substr(kWheelPrefix.size());
    if (dir != "Vertical" && dir != "Horizontal") return std::nullopt;
    chord.input = ChordInput::Wheel;
    chord.code = dir == "Horizontal" ? 1 : 0;
    return chord;
  }
  if (const auto key = key_by_token(token)) {
    chord.input = ChordInput::Key;
    chord.code = static_cast<std::uint16_t>(*key);
    return chord;
  }
  return std::nullopt;
}

std::string input_config_token(const Chord& chord) {
  switch (chord.input) {
    case ChordInput::Key: {
      if (key_token(chord.key()) == nullptr) return "Unsupported";
      return std::string(platform::key_code_name(chord.key()));
    }
    case ChordInput::Wheel: return chord.code == 1 ? "Wheel:Horizontal" : "Wheel:Vertical";
    case ChordInput::OtherButton: return std::string(kMousePrefix) + std::string(kOtherButton) + std::to_string(chord.code);
    default: return std::string(kMousePrefix) + std::string(kButtonNames[static_cast<std::size_t>(chord.input)]);
  }
}

std::string input_label(const Chord& chord) {
  using i18n::TextId;
  switch (chord.input) {
    case ChordInput::Key: {
      if (const KeyToken* t = key_token(chord.key())) return std::string(t->label);
      return std::string(platform::key_code_name(chord.key()));
    }
    case ChordInput::Wheel:
      return std::string(i18n::tr(chord.code == 1 ? TextId::kb_wheel_horizontal : TextId::kb_wheel_vertical));
    case ChordInput::LeftButton: return std::string(i18n::tr(TextId::kb_mouse_left));
    case ChordInput::RightButton: return std::string(i18n::tr(TextId::kb_mouse_right));
    case ChordInput::MiddleButton: return std::string(i18n::tr(TextId::kb_mouse_middle));
    case ChordInput::BackButton: return std::string(i18n::tr(TextId::kb_mouse_back));
    case ChordInput::ForwardButton: return std::string(i18n::tr(TextId::kb_mouse_forward));
    default: return i18n::fill_placeholder(i18n::tr(TextId::kb_mouse_other), "n", std::to_string(chord.code));
  }
}

}  // namespace

std::string chord_config_text(const Chord& chord) {
  if (!chord.bound()) return "none";
  std::string text;
  if (chord.ctrl) text += "Ctrl+";
  if (chord.shift) text += "Shift+";
  if (chord.opt) text += "Alt+";
  if (chord.cmd) text += "Super+";
  text += input_config_token(chord);
  return text;
}

std::optional<Chord> parse_chord_config_text(std::string_view text) {
  if (text == "none") return Chord{};
  Chord mods;
  std::optional<Chord> input;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('+', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(pos, end - pos);
    pos = end + 1;
    if (piece.empty()) continue;
    if (piece == "Ctrl") {
      mods.ctrl = 1;
    } else if (piece == "Shift") {
      mods.shift = 1;
    } else if (piece == "Alt") {
      mods.opt = 1;
    } else if (piece == "Super") {
      mods.cmd = 1;
    } else {
      if (input) return std::nullopt;
      input = parse_input_token(piece);
      if (!input) return std::nullopt;
    }
  }
  if (!input) return std::nullopt;
  input->ctrl = mods.ctrl;
  input->shift = mods.shift;
  input->opt = mods.opt;
  input->cmd = mods.cmd;
  return normalize_chord(*input);
}

std::string chord_label(const Chord& chord) {
  if (!chord.bound()) return {};
  std::string text;
  if (chord.ctrl) text += "Ctrl+";
  if (chord.opt) text += "Alt+";
  if (chord.shift) text += "Shift+";
  if (chord.cmd) text += "Super+";
  text += input_label(chord);
  return text;
}

}  // namespace quorin::store
