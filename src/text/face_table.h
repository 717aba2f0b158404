#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/c_handles.h"
#include "text/face_id.h"

namespace quorin::text {

// A loaded face: FreeType for the renderer's rasterising and for metrics,
// HarfBuzz (over the same mapped file) for shaping.
struct Face {
  std::string file;
  int index = 0;
  std::string family;
  FtFacePtr ft;
  HbFontPtr hb;  // scaled per shaping call, in 1/64 px
  float units_per_em = 1000;
  float ascender = 0;   // font units, up is positive
  float descender = 0;  // font units, down is positive
  // Colour bitmap fonts (such as colour emoji) have fixed strikes: the
  // renderer picks a strike with FT_Select_Size and scales the bitmap.
  bool fixed_size_only = false;
  bool color = false;

  float ascent_at(float size) const { return ascender * size / units_per_em; }
  float descent_at(float size) const { return descender * size / units_per_em; }
};

// Every face a FontContext has loaded, by id; a face is loaded once per file
// and index, and lives as long as the table.
class FaceTable {
 public:
  static std::optional<FaceTable> create();

  // The face's id, loading it on first use; none when the file is unusable.
  std::optional<FaceId> load(const std::string& file, int index, const std::string& family);

  const Face& face(FaceId id) const { return faces_.at(id); }
  std::size_t size() const { return faces_.size(); }

 private:
  explicit FaceTable(FtLibraryPtr library) : library_(std::move(library)) {}

  // Declared so that faces go before the file mappings they read from, and
  // those before the library.
  FtLibraryPtr library_;
  std::map<std::string, HbBlobPtr> blobs_;  // one mapping per file, shared by its faces
  std::vector<Face> faces_;
  std::map<std::pair<std::string, int>, FaceId> by_file_;
};

}  // namespace quorin::text
