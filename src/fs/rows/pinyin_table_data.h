#pragma once

#include <cstddef>
#include <cstdint>

// The generated table of Mandarin readings (see pinyin.h for its use).
namespace quorin::fs::pinyin_data {

struct Block {
  char32_t first;
  char32_t last;
  const std::uint16_t* readings;  // one index per code point of the run
};

extern const char* const kReadings[];  // index 0 is the empty text: no reading
extern const std::size_t kReadingCount;
extern const Block kBlocks[];  // ascending, not overlapping
extern const std::size_t kBlockCount;

}  // namespace quorin::fs::pinyin_data
