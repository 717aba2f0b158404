#pragma once

#include <string>
#include <string_view>

#include "store/keys/vim_entries.h"

namespace quorin::store {

// "Space" for the space character, else the character itself (UTF-8).
// Empty for no key.
std::string key_char_name(VimKey key);

// The first key's name alone for a single key; for a sequence both names,
// joined directly when both are one character (gg, ,n), else with one
// blank between them (a backslash, a blank, then Space). Empty when unbound.
std::string two_key_label(VimKey first, VimKey second);
std::string two_key_label(VimKeyPair pair);

// "Space" gives the space character, a text of exactly one character gives
// that character; anything else (two characters, ill-formed UTF-8, an empty
// text) is no key.
VimKey parse_vim_key_name(std::string_view text);

}  // namespace quorin::store
