#pragma once

#include <string>
#include <string_view>

namespace quorin::fs {

// The toneless Mandarin reading of a Chinese character ("zhong" for 中),
// empty when it has none. "ü" and "ê" appear as themselves.
std::string_view pinyin_reading(char32_t c);

// The first letter of the character's reading, else the character itself.
char32_t pinyin_initial(char32_t c);

// Replaces every character that has a reading by its initial (文档 -> wd),
// keeping everything else. `out` is emptied first and keeps its storage.
// Returns whether anything changed.
bool fold_pinyin_initials(std::string_view text, std::string& out);

}  // namespace quorin::fs
