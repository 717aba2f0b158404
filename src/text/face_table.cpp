/*
 * Opens font files with FreeType and HarfBuzz and hands out ids for them. load first looks for the
 * file and index among the faces already made. Otherwise it takes the file's shared blob, opens
 * both libraries' faces over its bytes and reads the metrics before storing the result.
 */
#include "text/face_table.h"

namespace quorin::text {

std::optional<FaceTable> FaceTable::create() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return std::nullopt;
  }
  return FaceTable(FtLibraryPtr(library));
}

std::optional<FaceId> FaceTable::load(const std::string& file, int index, const std::string& family) {
  const auto key = std::make_pair(file, index);
  if (const auto found = by_file_.find(key); found != by_file_.end()) {
    return found->second;
  }
  // A file that cannot be opened keeps its null entry, so later loads fail without trying again.
  auto [blob_it, fresh] = blobs_.try_emplace(file);
  if (fresh) {
    blob_it->second.reset(hb_blob_create_from_file_or_fail(file.c_str()));
  }
  hb_blob_t* blob = blob_it->second.get();
  if (blob == nullptr) {
    return std::nullopt;
  }
  unsigned int length = 0;
  const char* data = hb_blob_get_data(blob, &length);

  FT_Face ft_face = nullptr;
  if (FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), index,
                         &ft_face) != 0) {
    return std::nullopt;
  }
  Face face;
  face.file = file;
  face.index = index;
  face.family = family;
  face.ft.reset(ft_face);

  // The low 16 bits pick the face of a collection, the high bits a named
  // instance of a variable font.
  HbFacePtr hb_face(hb_face_create(blob, static_cast<unsigned int>(index) & 0xFFFFu));
  face.hb.reset(hb_font_create(hb_face.get()));
  // The high bits count instances from 1, HarfBuzz from 0: index 0x20001 is face 1 with HarfBuzz
  // instance 1.
  if (const unsigned int instance = static_cast<unsigned int>(index) >> 16; instance > 0) {
    hb_font_set_var_named_instance(face.hb.get(), instance - 1);
  }

  face.units_per_em = static_cast<float>(hb_face_get_upem(hb_face.get()));
  hb_font_extents_t extents{};
  // With the scale equal to the em size, the extents come back in font units.
  hb_font_set_scale(face.hb.get(), static_cast<int>(face.units_per_em), static_cast<int>(face.units_per_em));
  if (hb_font_get_h_extents(face.hb.get(), &extents)) {
    face.ascender = static_cast<float>(extents.ascender);
    // HarfBuzz gives depths below the baseline as negatives; -200 is stored as 200.
    face.descender = static_cast<float>(-extents.descender);
  } else {
    face.ascender = static_cast<float>(ft_face->ascender);
    face.descender = static_cast<float>(-ft_face->descender);
  }
  face.fixed_size_only = !FT_IS_SCALABLE(ft_face);
  face.color = FT_HAS_COLOR(ft_face);

  // The id is the position push_back fills. Growing the vector can move the Face objects, so do
  // not hold a reference from face() across a load.
  const auto id = static_cast<FaceId>(faces_.size());
  faces_.push_back(std::move(face));
  by_file_.emplace(key, id);
  return id;
}

}  // namespace quorin::text
