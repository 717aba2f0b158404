#include "fs/rows/pinyin.h"

#include <algorithm>

#include "base/utf8_iter.h"
#include "fs/rows/pinyin_table_data.h"

namespace quorin::fs {

std::string_view pinyin_reading(char32_t c) {
  using namespace pinyin_data;
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    const Block& b = kBlocks[i];
    if (b.first > c) break;
    if (c <= b.last) return kReadings[b.readings[c - b.first]];
  }
  return {};
}

char32_t pinyin_initial(char32_t c) {
  const std::string_view r = pinyin_reading(c);
  if (r.empty()) return c;
  std::size_t pos = 0;
  return base::next_code_point(r, pos);
}

bool fold_pinyin_initials(std::string_view text, std::string& out) {
  out.clear();
  if (std::ranges::all_of(text, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
    out.append(text);
    return false;
  }
  bool changed = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = base::next_code_point(text, pos);
    const char32_t folded = pinyin_initial(c);
    if (folded != c) {
      changed = true;
      base::append_utf8(out, folded);
    } else {
      out.append(text.substr(start, pos - start));  // keep the bytes as they were
    }
  }
  return changed;
}

}  // namespace quorin::fs
