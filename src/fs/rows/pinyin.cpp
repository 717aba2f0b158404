/*
 * Finds a character's reading by walking sorted runs of code points, and takes its first code
 * point as the initial. Folding applies that to a whole text, one code point at a time, after a
 * quick test that lets pure ASCII skip the table.
 */
#include "fs/rows/pinyin.h"

#include <cstdint>
#include <cstring>

#include "base/utf8_iter.h"
#include "fs/rows/pinyin_table_data.h"

namespace quorin::fs {

std::string_view pinyin_reading(char32_t c) {
  using namespace pinyin_data;
  for (std::size_t i = 0; i < kBlockCount; ++i) {
    const Block& b = kBlocks[i];
    // Blocks ascend, so once one starts beyond c no later one can hold it.
    if (b.first > c) break;
    // The index counts from the start of the run: first + 2 reads readings[2]. An index of 0 gives
    // the empty text, so a character inside a run can still have no reading.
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

namespace {

// Names are nearly always ASCII, so this test runs over whole words: a
// 64-byte block at a time, then 8 bytes, then the tail.
bool is_all_ascii(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const char* p = text.data();
  std::size_t left = text.size();
  const auto word_at = [](const char* at) {
    std::uint64_t word = 0;
    // memcpy, because the text may start at any address.
    std::memcpy(&word, at, sizeof word);
    return word;
  };
  while (left >= 64) {
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < 64; i += 8) any |= word_at(p + i);
    if ((any & kHighBits) != 0) return false;
    p += 64;
    left -= 64;
  }
  while (left >= 8) {
    if ((word_at(p) & kHighBits) != 0) return false;
    p += 8;
    left -= 8;
  }
  for (; left > 0; ++p, --left) {
    if (static_cast<unsigned char>(*p) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool fold_pinyin_initials(std::string_view text, std::string& out) {
  // `text` must not view into `out`, which is emptied before the text is read.
  out.clear();
  if (is_all_ascii(text)) {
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
