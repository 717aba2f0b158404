/*
 * Converts Vim keys to display text and a typed name back to a key. Space is the one key spelled
 * as a word; every other key stands for itself in UTF-8, so key_char_name and parse_vim_key_name
 * undo each other.
 */
#include "store/keys/vim_key_text.h"

#include "base/utf8.h"
#include "base/utf8_iter.h"

namespace quorin::store {
namespace {

constexpr std::string_view kSpaceName = "Space";

// Whether a key's name is a single character (everything but Space).
bool is_one_char_name(VimKey key) { return key != kVimSpace; }

}  // namespace

std::string key_char_name(VimKey key) {
  if (key == kNoVimKey) return {};
  if (key == kVimSpace) return std::string(kSpaceName);
  std::string out;
  base::append_utf8(out, static_cast<char32_t>(key));
  return out;
}

std::string two_key_label(VimKey first, VimKey second) {
  std::string label = key_char_name(first);
  if (first == kNoVimKey || second == kNoVimKey) return label;
  // One worded name is enough to need the blank: g then Space reads "g Space", while g then g
  // reads "gg".
  if (!is_one_char_name(first) || !is_one_char_name(second)) label += ' ';
  label += key_char_name(second);
  return label;
}

std::string two_key_label(VimKeyPair pair) { return two_key_label(pair.first, pair.second); }

VimKey parse_vim_key_name(std::string_view text) {
  if (text == kSpaceName) return kVimSpace;
  if (text.empty() || !base::is_valid_utf8(text)) return kNoVimKey;
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(text, pos);
  // The single code point must use up the whole text: "gg" leaves the position at 1 of 2 and gives
  // no key.
  return pos == text.size() ? static_cast<VimKey>(c) : kNoVimKey;
}

}  // namespace quorin::store
