/*
 * Classifies key input for handlers: whether it dismisses a layer, types text or matches a named
 * key. The returned views point into the key's own text, so they must not outlive it.
 */
#include "ui/kit/input/key_predicates.h"

#include "base/utf8_iter.h"
#include "platform/window/window_event.h"

namespace quorin::ui {
namespace {

bool is_control_character(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

}  // namespace

bool is_dismissing_key(const platform::KeyInput& key) {
  if (key.released) return false;
  const auto code = key.physical_key.code();
  // A key without a code dismisses nothing.
  if (!code || platform::is_modifier_key(*code)) return false;
  return !(*code >= platform::KeyCode::F13 && *code <= platform::KeyCode::F24);
}

std::optional<std::string_view> typed_text(const platform::KeyInput& key, std::uint32_t modifiers) {
  constexpr std::uint32_t kCommandKeys = platform::kModControl | platform::kModOption | platform::kModCommand;
  if ((modifiers & kCommandKeys) != 0 || !key.text || key.text->empty()) return std::nullopt;
  const std::string_view text = *key.text;
  for (std::size_t pos = 0; pos < text.size();) {
    // One control character rejects the whole text, not just that character.
    if (is_control_character(base::next_code_point(text, pos))) return std::nullopt;
  }
  return text;
}

std::optional<std::string_view> single_char(const platform::KeyInput& key) {
  if (!key.text || key.text->empty()) return std::nullopt;
  std::size_t pos = 0;
  base::next_code_point(*key.text, pos);
  // Decoding one code point must consume all the bytes; leftover bytes mean a second character.
  if (pos != key.text->size()) return std::nullopt;
  return std::string_view(*key.text);
}

bool is_key(const platform::KeyInput& key, platform::KeyCode code) {
  auto pressed = key.physical_key.code();
  // Only the pressed key is folded, so callers ask for Enter to match both keys.
  if (pressed == platform::KeyCode::NumpadEnter) pressed = platform::KeyCode::Enter;
  return pressed == code;
}

}  // namespace quorin::ui
