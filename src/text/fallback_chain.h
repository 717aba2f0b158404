#pragma once

#include <optional>
#include <span>
#include <vector>

#include "text/face_id.h"
#include "text/font_catalog.h"

namespace quorin::text {

class FaceTable;

// The fonts to try for one family request, best first, and the choice of a
// face for each cluster of text. Faces are loaded the first time a cluster
// needs them.
class FallbackChain {
 public:
  explicit FallbackChain(std::vector<FontCandidate> fonts);

  // The face for a cluster: the first font that has every character of it
  // (joiners, variation selectors and tags need not be present), else the
  // first that has its first character, else the chain's first font. When the
  // previous cluster's face covers a white-space cluster, the space stays
  // with it, unless that face is a colour one (emoji). None only when no font
  // of the chain loads.
  std::optional<FaceId> face_for(std::span<const char32_t> cluster, std::optional<FaceId> previous,
                                 FaceTable& faces);

  // The chain's first usable face: the one whose metrics a line uses.
  std::optional<FaceId> primary(FaceTable& faces);

 private:
  struct Entry {
    FontCandidate font;
    std::optional<FaceId> face;
    bool failed = false;
  };

  std::optional<FaceId> face_of(Entry& entry, FaceTable& faces);
  bool covers(const Entry& entry, char32_t c) const;

  std::vector<Entry> entries_;
};

}  // namespace quorin::text
