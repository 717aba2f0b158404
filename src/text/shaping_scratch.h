#pragma once

#include <string>

#include "text/c_handles.h"

namespace quorin::text {

// Reusable objects of the shaping pipeline: made once per FontContext
// instead of once per label.
struct ShapingScratch {
  explicit ShapingScratch(std::string locale);

  // Null when ICU could not make the iterator; callers then fall back to
  // breaking only where they must.
  UBreakIterator* line_breaks();
  UBreakIterator* graphemes();
  UBiDi* bidi();
  hb_buffer_t* buffer() { return buffer_.get(); }
  hb_language_t language() const { return language_; }

 private:
  std::string locale_;
  HbBufferPtr buffer_;
  hb_language_t language_;
  UBreakIteratorPtr line_breaks_;
  UBreakIteratorPtr graphemes_;
  UBiDiPtr bidi_;
};

}  // namespace quorin::text
