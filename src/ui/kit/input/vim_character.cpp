/*
 * Turns a key's text into a vim key by decoding one code point and requiring it to use up all the
 * bytes.
 */
#include "ui/kit/input/vim_character.h"

#include "base/utf8_iter.h"

namespace quorin::ui {

std::optional<store::VimKey> vim_character(const platform::KeyInput& key) {
  if (!key.text || key.text->empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(*key.text, pos);
  if (pos != key.text->size()) return std::nullopt;
  return static_cast<store::VimKey>(c);
}

}  // namespace quorin::ui
