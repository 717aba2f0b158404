/*
 * Turns each library's release function into the deleter of a unique_ptr, so that ownership shows
 * in the type. A handle must own what it releases: the HarfBuzz calls drop one reference, so a
 * borrowed object needs a reference taken first. FT_Done_FreeType also destroys the faces of its
 * library, so an FtFacePtr must be released before its FtLibraryPtr.
 */
#pragma once

// Owning handles for the C objects of fontconfig, FreeType, HarfBuzz and ICU,
// so every object is released exactly once, on every path.

#include <memory>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace quorin::text {

// The function is part of the type, so the deleter holds no data and a handle is made from the
// pointer alone.
template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* p) const {
    if (p != nullptr) {
      Release(p);
    }
  }
};

using FcConfigPtr = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using FcPatternPtr = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using FcFontSetPtr = std::unique_ptr<FcFontSet, Releaser<FcFontSetDestroy>>;
using FcObjectSetPtr = std::unique_ptr<FcObjectSet, Releaser<FcObjectSetDestroy>>;
using FcCharSetPtr = std::unique_ptr<FcCharSet, Releaser<FcCharSetDestroy>>;

using FtLibraryPtr = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using FtFacePtr = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;

using HbBlobPtr = std::unique_ptr<hb_blob_t, Releaser<hb_blob_destroy>>;
using HbFacePtr = std::unique_ptr<hb_face_t, Releaser<hb_face_destroy>>;
using HbFontPtr = std::unique_ptr<hb_font_t, Releaser<hb_font_destroy>>;
using HbBufferPtr = std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>>;

using UBreakIteratorPtr = std::unique_ptr<UBreakIterator, Releaser<ubrk_close>>;
using UBiDiPtr = std::unique_ptr<UBiDi, Releaser<ubidi_close>>;
using UTextPtr = std::unique_ptr<UText, Releaser<utext_close>>;

}  // namespace quorin::text
