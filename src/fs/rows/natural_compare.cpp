#include "fs/rows/natural_compare.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/utf8_iter.h"
#include "fs/rows/pinyin.h"

namespace quorin::fs {

namespace {

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii(std::string_view s) {
  return std::ranges::all_of(s, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::strong_ordering ascii_walk(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (is_digit(a[i]) && is_digit(b[j])) {
      while (i < a.size() && a[i] == '0') ++i;
      while (j < b.size() && b[j] == '0') ++j;
      const std::size_t ia = i, jb = j;
      while (i < a.size() && is_digit(a[i])) ++i;
      while (j < b.size() && is_digit(b[j])) ++j;
      if (auto c = (i - ia) <=> (j - jb); c != 0) return c;
      if (auto c = a.substr(ia, i - ia).compare(b.substr(jb, j - jb)) <=> 0; c != 0) return c;
      continue;
    }
    const auto ca = static_cast<unsigned char>(fold(a[i]));
    const auto cb = static_cast<unsigned char>(fold(b[j]));
    if (ca != cb) return ca <=> cb;
    ++i;
    ++j;
  }
  return (i < a.size()) <=> (j < b.size());
}

// A text as the comparison sees it: lower-cased, and each character with a
// pinyin reading spelled out between U+4E00 and U+0001, so Chinese names sort
// after Latin ones and among themselves by reading.
class CharStream {
 public:
  explicit CharStream(std::string_view text) : text_(text) { fill(); }

  bool at_end() const { return pending_at_ == pending_len_; }
  char32_t peek() const { return pending_[pending_at_]; }
  void advance() {
    if (++pending_at_ == pending_len_) fill();
  }

 private:
  void fill() {
    pending_at_ = pending_len_ = 0;
    if (pos_ >= text_.size()) return;
    const char32_t c = base::next_code_point(text_, pos_);
    if (const std::string_view reading = pinyin_reading(c); !reading.empty()) {
      push(U'\u4E00');
      for (std::size_t p = 0; p < reading.size();) push(base::next_code_point(reading, p));
      push(U'\u0001');
    } else if (c == U'\u0130') {
      // The one character whose lower case is two characters.
      push(U'i');
      push(U'\u0307');
    } else {
      push(static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
    }
  }
  void push(char32_t c) {
    if (pending_len_ < pending_.size()) pending_[pending_len_++] = c;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::array<char32_t, 12> pending_{};
  std::size_t pending_at_ = 0;
  std::size_t pending_len_ = 0;
};

// Writes a value so that byte-wise order is the order of the values: the
// bit layout of UTF-8, taken up to 21 bits. Returns the end of what it wrote.
char* write_ordered(char* w, std::uint32_t v) {
  if (v < 0x80) {
    *w++ = static_cast<char>(v);
  } else if (v < 0x800) {
    *w++ = static_cast<char>(0xC0 | (v >> 6));
    *w++ = static_cast<char>(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    *w++ = static_cast<char>(0xE0 | (v >> 12));
    *w++ = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (v & 0x3F));
  } else {
    *w++ = static_cast<char>(0xF0 | ((v >> 18) & 0x07));
    *w++ = static_cast<char>(0x80 | ((v >> 12) & 0x3F));
    *w++ = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    *w++ = static_cast<char>(0x80 | (v & 0x3F));
  }
  return w;
}

void append_ordered(std::string& out, std::uint32_t v) {
  std::array<char, 4> bytes{};
  out.append(bytes.data(), static_cast<std::size_t>(write_ordered(bytes.data(), v) - bytes.data()));
}

// The whole key of an all-ASCII text (its walk as append_walk_key makes
// it, then the separator and the text), written in one go: most names are
// ASCII, and a listing makes a key for every name. A character takes at
// most three bytes of walk (a lone digit: '0', its length, the digit).
void append_ascii_key(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.resize_and_overwrite(start + 4 * text.size() + 1, [&](char* buffer, std::size_t) {
    char* w = buffer + start;
    std::size_t i = 0;
    while (i < text.size()) {
      if (!is_digit(static_cast<unsigned char>(text[i]))) {
        *w++ = fold(text[i++]);
        continue;
      }
      while (i < text.size() && text[i] == '0') ++i;
      const std::size_t from = i;
      while (i < text.size() && is_digit(static_cast<unsigned char>(text[i]))) ++i;
      *w++ = '0';
      w = write_ordered(w, static_cast<std::uint32_t>(i - from + 1));
      std::memcpy(w, text.data() + from, i - from);
      w += i - from;
    }
    *w++ = '\0';
    std::memcpy(w, text.data(), text.size());
    w += text.size();
    return static_cast<std::size_t>(w - buffer);
  });
}

// The walk's view of a text as one string of ordered values: a digit run
// becomes '0' (any digit orders against a non-digit as '0' does), its
// length without leading zeros plus one, then those digits.
template <class Stream>
void append_walk_key(Stream s, std::string& out) {
  std::string digits;
  while (!s.at_end()) {
    if (!is_digit(s.peek())) {
      append_ordered(out, static_cast<std::uint32_t>(s.peek()));
      s.advance();
      continue;
    }
    while (!s.at_end() && s.peek() == '0') s.advance();
    digits.clear();
    while (!s.at_end() && is_digit(s.peek())) {
      digits.push_back(static_cast<char>(s.peek()));
      s.advance();
    }
    out.push_back('0');
    append_ordered(out, static_cast<std::uint32_t>(digits.size() + 1));
    out += digits;
  }
}

std::strong_ordering stream_walk(std::string_view a, std::string_view b) {
  CharStream sa(a), sb(b);
  while (!sa.at_end() && !sb.at_end()) {
    if (is_digit(sa.peek()) && is_digit(sb.peek())) {
      while (!sa.at_end() && sa.peek() == '0') sa.advance();
      while (!sb.at_end() && sb.peek() == '0') sb.advance();
      std::strong_ordering first_diff = std::strong_ordering::equal;
      while (true) {
        const bool da = !sa.at_end() && is_digit(sa.peek());
        const bool db = !sb.at_end() && is_digit(sb.peek());
        if (da && db) {
          if (first_diff == 0) first_diff = sa.peek() <=> sb.peek();
          sa.advance();
          sb.advance();
        } else if (da) {
          return std::strong_ordering::greater;
        } else if (db) {
          return std::strong_ordering::less;
        } else {
          break;
        }
      }
      if (first_diff != 0) return first_diff;
      continue;
    }
    if (sa.peek() != sb.peek()) return sa.peek() <=> sb.peek();
    sa.advance();
    sb.advance();
  }
  return !sa.at_end() <=> !sb.at_end();
}

}  // namespace

std::strong_ordering natural_compare(std::string_view a, std::string_view b) {
  std::size_t s = std::ranges::mismatch(a, b).in1 - a.begin();
  // Restart at a character boundary, and before a number the first
  // difference cut in two, so the number compares whole.
  while (s > 0 && s < a.size() && (static_cast<unsigned char>(a[s]) & 0xC0) == 0x80) --s;
  while (s > 0 && is_digit(a[s - 1])) --s;
  const std::string_view ra = a.substr(s), rb = b.substr(s);
  const std::strong_ordering r = is_ascii(ra) && is_ascii(rb) ? ascii_walk(ra, rb) : stream_walk(ra, rb);
  if (r != 0) return r;
  return ra.compare(rb) <=> 0;
}

void append_natural_key(std::string_view text, std::string& out) {
  if (is_ascii(text)) {
    append_ascii_key(text, out);
    return;
  }
  append_walk_key(CharStream(text), out);
  // The walk's values are never zero, so a text whose walk is a prefix of
  // another's ends first; equal walks fall to the bytes.
  out.push_back('\0');
  out += text;
}

}  // namespace quorin::fs
