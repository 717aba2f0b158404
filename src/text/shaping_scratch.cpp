/*
 * Makes the HarfBuzz buffer and language up front, and the ICU objects on first request, then
 * hands out the same ones again.
 */
#include "text/shaping_scratch.h"

#include <utility>

namespace quorin::text {
namespace {

UBreakIteratorPtr open_iterator(UBreakIteratorType type, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  UBreakIteratorPtr it(ubrk_open(type, locale.c_str(), nullptr, 0, &status));
  return U_SUCCESS(status) ? std::move(it) : nullptr;
}

}  // namespace

// locale_ is declared first and so is initialised first; language_ must read the member, since the
// parameter has been moved from.
ShapingScratch::ShapingScratch(std::string locale)
    : locale_(std::move(locale)),
      buffer_(hb_buffer_create()),
      language_(hb_language_from_string(locale_.c_str(), -1)) {}

// A failed open leaves the pointer null, so the next call tries again.
UBreakIterator* ShapingScratch::line_breaks() {
  if (!line_breaks_) {
    line_breaks_ = open_iterator(UBRK_LINE, locale_);
  }
  return line_breaks_.get();
}

UBreakIterator* ShapingScratch::graphemes() {
  if (!graphemes_) {
    graphemes_ = open_iterator(UBRK_CHARACTER, locale_);
  }
  return graphemes_.get();
}

UBiDi* ShapingScratch::bidi() {
  if (!bidi_) {
    bidi_.reset(ubidi_open());
  }
  return bidi_.get();
}

}  // namespace quorin::text
