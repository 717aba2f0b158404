#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin::preview {

// The character encodings a text preview reads.
enum class TextEncoding : std::uint8_t { Utf8, Utf16Le, Utf16Be, Gb18030 };

// "UTF-8", "UTF-16LE", "UTF-16BE" or "GB18030".
std::string_view encoding_name(TextEncoding encoding);

// A byte-order mark decides; else valid UTF-8 is UTF-8; else bytes that
// decode as GB18030 without error are GB18030; else UTF-8. A chunk may end
// inside a character where the reader cut it, so an unfinished UTF-8
// sequence at the very end does not count against UTF-8.
TextEncoding detect_encoding(std::string_view bytes);

// The encoding a leading byte-order mark names and the mark's length; 0
// length when there is none.
struct ByteOrderMark {
  TextEncoding encoding = TextEncoding::Utf8;
  std::size_t length = 0;
};
ByteOrderMark byte_order_mark(std::string_view bytes);

// The bytes as UTF-8 text; malformed sequences become U+FFFD, so decoding
// never fails. With `strip_bom` a leading byte-order mark is removed and
// its encoding wins over `encoding` (a fresh read); a continuation decodes
// without it.
std::string decode_text(std::string_view bytes, TextEncoding encoding, bool strip_bom);

}  // namespace quorin::preview
