/*
 * Guesses the encoding of a chunk of bytes and turns the chunk into UTF-8. Detection runs a strict
 * conversion as a yes-or-no test, while decoding runs the same converter code leniently, replacing
 * what is malformed. Text that is not UTF-8 goes through UTF-16 units on its way to UTF-8. No
 * state is kept between calls, so the caller has to pass the encoding found for a first chunk to
 * the later ones.
 */
#include "preview/text/text_encoding.h"

#include <memory>
#include <optional>
#include <vector>

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include "base/utf8.h"
#include "base/utf8_iter.h"
#include "base/utf8_sequence.h"

namespace quorin::preview {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

const char* icu_name(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16Le: return "UTF-16LE";
    case TextEncoding::Utf16Be: return "UTF-16BE";
    case TextEncoding::Gb18030: return "GB18030";
    // Leaves the switch for the return below, which also answers for a value outside the
    // enumerators.
    case TextEncoding::Utf8: break;
  }
  return "UTF-8";
}

// Every malformed sequence becomes one U+FFFD (ICU's own substitution may
// pick U+001A for some converters).
void replacement_callback(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* error) {
  // Reasons above UCNV_IRREGULAR are reset, close and clone notices, not bad input, so nothing is
  // written for them. For the others, clearing the error lets the conversion go on past the bad
  // bytes.
  if (reason > UCNV_IRREGULAR) return;
  *error = U_ZERO_ERROR;
  static const UChar kReplacement = 0xFFFD;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, error);
}

// UTF-16 code units through an ICU converter; none when `strict` and the
// bytes hold a malformed sequence.
std::optional<std::u16string> to_utf16(std::string_view bytes, TextEncoding encoding, bool strict) {
  UErrorCode error = U_ZERO_ERROR;
  Converter converter(ucnv_open(icu_name(encoding), &error));
  if (U_FAILURE(error)) return std::nullopt;
  if (strict) {
    // With the stop callback the first malformed sequence leaves a failure in error, which becomes
    // the empty result below.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
  } else {
    ucnv_setToUCallBack(converter.get(), replacement_callback, nullptr, nullptr, nullptr, &error);
  }
  if (U_FAILURE(error)) return std::nullopt;
  // Every byte gives at most two UTF-16 units (a surrogate pair from four
  // bytes, or one replacement per byte).
  std::u16string out(bytes.size() + 2, u'\0');
  const std::int32_t length = ucnv_toUChars(converter.get(), out.data(), static_cast<std::int32_t>(out.size()),
                                            bytes.data(), static_cast<std::int32_t>(bytes.size()), &error);
  if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  // Drops the spare units, since length counts only those the converter wrote.
  out.resize(static_cast<std::size_t>(length));
  return out;
}

std::string utf16_to_utf8(const std::u16string& units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step
      // of i then passes over the low half.
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form.
      c = 0xFFFD;
    }
    base::append_utf8(out, c);
  }
  return out;
}

// Whether the bytes from `at` to the end are the start of a UTF-8 sequence
// that the end cut short.
bool is_cut_sequence(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  // The lead byte tells the full length; bytes that cannot start a sequence give 0. E4 BD at the
  // end needs 3 bytes and has 2, so it counts as cut.
  const std::size_t needed = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  const std::size_t have = bytes.size() - at;
  // When all the needed bytes are there, the sequence is malformed and not cut short.
  if (needed == 0 || have >= needed) return false;
  for (std::size_t i = at + 1; i < bytes.size(); ++i) {
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

bool is_utf8_up_to_a_cut(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t length = base::utf8_sequence_length(bytes, at);
    // The scan stops at the first sequence that does not pass, and only a cut one still lets the
    // bytes count as UTF-8. Empty input never gets here and counts as UTF-8 too.
    if (length == 0) return is_cut_sequence(bytes, at);
    at += length;
  }
  return true;
}

}  // namespace

std::string_view encoding_name(TextEncoding encoding) { return icu_name(encoding); }

ByteOrderMark byte_order_mark(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return {TextEncoding::Utf8, 3};
  if (bytes.starts_with("\xFF\xFE")) return {TextEncoding::Utf16Le, 2};
  if (bytes.starts_with("\xFE\xFF")) return {TextEncoding::Utf16Be, 2};
  return {};
}

TextEncoding detect_encoding(std::string_view bytes) {
  if (const ByteOrderMark mark = byte_order_mark(bytes); mark.length > 0) return mark.encoding;
  // UTF-8 has to be tried before GB18030, because much UTF-8 text also decodes as GB18030 without
  // error: E4 BD A0 E5 A5 BD is two characters in UTF-8 but three valid double-byte ones in
  // GB18030.
  if (is_utf8_up_to_a_cut(bytes)) return TextEncoding::Utf8;
  if (to_utf16(bytes, TextEncoding::Gb18030, true)) return TextEncoding::Gb18030;
  return TextEncoding::Utf8;
}

std::string decode_text(std::string_view bytes, TextEncoding encoding, bool strip_bom) {
  if (strip_bom) {
    const ByteOrderMark mark = byte_order_mark(bytes);
    if (mark.length > 0) {
      encoding = mark.encoding;
      bytes.remove_prefix(mark.length);
    }
  }
  if (encoding == TextEncoding::Utf8) return base::utf8_lossy(bytes);
  const auto units = to_utf16(bytes, encoding, false);
  // If the converter cannot be opened or fails, the bytes are read as UTF-8 with replacements, so
  // the caller still gets text.
  return units ? utf16_to_utf8(*units) : base::utf8_lossy(bytes);
}

}  // namespace quorin::preview
