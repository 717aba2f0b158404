#include "ui/views/preview/find/ascii_fold_search.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorin::ui {

namespace {

char fold_ascii_byte(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// What a line's byte is or-ed with before it is compared with a needle's
// byte: 0x20 turns exactly the upper-case form of a lower-case letter into
// it and nothing else into it; other bytes must match as they are.
char fold_bit(char needle_byte, bool fold) { return fold && needle_byte >= 'a' && needle_byte <= 'z' ? 0x20 : 0x00; }

bool byte_matches(char line_byte, char needle_byte, bool fold) {
  return static_cast<char>(line_byte | fold_bit(needle_byte, fold)) == needle_byte;
}

// The needle's inner bytes at `at`, its ends already matched.
bool middle_matches(const char* at, std::string_view needle, bool fold) {
  if (needle.size() <= 2) return true;
  if (!fold) return std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
  for (std::size_t k = 1; k + 1 < needle.size(); ++k) {
    if (fold_ascii_byte(at[k]) != needle[k]) return false;
  }
  return true;
}

bool matches_at(const char* at, std::string_view needle, bool fold) {
  return byte_matches(at[0], needle.front(), fold) && byte_matches(at[needle.size() - 1], needle.back(), fold) &&
         middle_matches(at, needle, fold);
}

std::size_t find_scalar(std::string_view line, std::string_view needle, std::size_t from, bool fold) {
  for (std::size_t p = from; p + needle.size() <= line.size(); ++p) {
    if (matches_at(line.data() + p, needle, fold)) return p;
  }
  return std::string_view::npos;
}

// `first_line_holding`'s rule for one line, one place at a time.
bool may_hold_slowly(std::string_view line, std::string_view needle, bool fold) {
  return find_scalar(line, needle, 0, fold) != std::string_view::npos || (fold && !is_ascii_text(line));
}

#if defined(__SSE2__)

constexpr std::size_t kBlock = 16;
// Each line's bytes sit behind a pointer of their own: waiting for each in
// turn costs more than comparing them, so the bytes of a line this far
// ahead are asked for while this one is compared.
constexpr std::size_t kPrefetchAhead = 16;

// A needle's two end bytes, ready to be compared with sixteen places of a
// line at once: the line's bytes under the needle's first and under its
// last byte must both match before the bytes between are compared. Over
// the lines of a long text the two ends rule out nearly every place.
class EndProbe {
 public:
  EndProbe(std::string_view needle, bool fold)
      : needle_(needle),
        fold_(fold),
        first_(_mm_set1_epi8(needle.front())),
        last_(_mm_set1_epi8(needle.back())),
        first_fold_(_mm_set1_epi8(fold_bit(needle.front(), fold))),
        last_fold_(_mm_set1_epi8(fold_bit(needle.back(), fold))) {}

  // The first place from `from` where the needle stands in `line`, which
  // has at least sixteen places in all. `seen` gathers every byte loaded:
  // from 0, those are all the line's bytes unless the needle is long
  // beside the line.
  std::size_t find(std::string_view line, std::size_t from, __m128i& seen) const {
    const std::size_t last_start = line.size() - needle_.size();
    std::size_t p = from;
    for (; p + kBlock <= last_start + 1; p += kBlock) {
      const std::size_t found = checked(line.data(), p, candidates(line.data() + p, seen));
      if (found != std::string_view::npos) return found;
    }
    if (p > last_start) return std::string_view::npos;
    // The last places, in a block that ends at the line's end and overlaps
    // places already looked at.
    const std::size_t block = last_start + 1 - kBlock;
    return checked(line.data(), block, candidates(line.data() + block, seen) & ~((1U << (p - block)) - 1U));
  }

  // Whether both ends match anywhere in `line`, which has at least sixteen
  // places: every block is looked at without a branch, the last one
  // overlapping the others. `seen` gathers the bytes as `find` does.
  bool may_hold(std::string_view line, __m128i& seen) const {
    const std::size_t last_start = line.size() - needle_.size();
    unsigned any = candidates(line.data() + last_start + 1 - kBlock, seen);
    for (std::size_t p = 0; p + kBlock <= last_start + 1; p += kBlock) any |= candidates(line.data() + p, seen);
    return any != 0;
  }

  // Whether the bytes loaded from 0 covered all of `line`.
  bool covered(std::string_view line) const { return line.size() + 2 >= 2 * needle_.size(); }

 private:
  unsigned candidates(const char* at, __m128i& seen) const {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + needle_.size() - 1));
    seen = _mm_or_si128(seen, _mm_or_si128(a, b));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, first_fold_), first_),
                                       _mm_cmpeq_epi8(_mm_or_si128(b, last_fold_), last_));
    return static_cast<unsigned>(_mm_movemask_epi8(both));
  }

  std::size_t checked(const char* data, std::size_t block, unsigned mask) const {
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t p = block + static_cast<std::size_t>(__builtin_ctz(mask));
      if (middle_matches(data + p, needle_, fold_)) return p;
    }
    return std::string_view::npos;
  }

  std::string_view needle_;
  bool fold_;
  __m128i first_;
  __m128i last_;
  __m128i first_fold_;
  __m128i last_fold_;
};

bool has_high_byte(__m128i seen) { return _mm_movemask_epi8(seen) != 0; }

#endif

std::size_t find_from(std::string_view line, std::string_view needle, std::size_t from, bool fold) {
  if (needle.empty() || from > line.size() || line.size() - from < needle.size()) return std::string_view::npos;
#if defined(__SSE2__)
  if (line.size() - needle.size() + 1 >= kBlock) {
    __m128i seen = _mm_setzero_si128();
    return EndProbe(needle, fold).find(line, from, seen);
  }
#endif
  return find_scalar(line, needle, from, fold);
}

}  // namespace

bool is_ascii_text(std::string_view text) {
  const char* data = text.data();
#if defined(__SSE2__)
  if (text.size() >= kBlock) {
    __m128i seen = _mm_setzero_si128();
    for (std::size_t i = 0; i + kBlock <= text.size(); i += kBlock) {
      seen = _mm_or_si128(seen, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)));
    }
    seen = _mm_or_si128(seen, _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + text.size() - kBlock)));
    return !has_high_byte(seen);
  }
#endif
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(data[i]) >= 0x80) return false;
  }
  return true;
}

std::size_t find_folded_ascii_from(std::string_view line, std::string_view lower_needle, std::size_t from) {
  return find_from(line, lower_needle, from, true);
}

std::size_t find_bytes_from(std::string_view line, std::string_view needle, std::size_t from) {
  return find_from(line, needle, from, false);
}

std::size_t first_line_holding(std::span<const std::string> lines, std::size_t from, std::string_view needle,
                               bool fold) {
  if (needle.empty()) return from;
#if defined(__SSE2__)
  const EndProbe probe(needle, fold);
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (i + kPrefetchAhead < lines.size()) __builtin_prefetch(lines[i + kPrefetchAhead].data());
    if (line.size() < needle.size() + kBlock - 1) {
      if (may_hold_slowly(line, needle, fold)) return i;
      continue;
    }
    __m128i seen = _mm_setzero_si128();
    if (probe.may_hold(line, seen) && probe.find(line, 0, seen) != std::string_view::npos) return i;
    if (fold && (probe.covered(line) ? has_high_byte(seen) : !is_ascii_text(line))) return i;
  }
  return lines.size();
#else
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (may_hold_slowly(lines[i], needle, fold)) return i;
  }
  return lines.size();
#endif
}

}  // namespace quorin::ui
