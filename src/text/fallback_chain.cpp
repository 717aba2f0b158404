#include "text/fallback_chain.h"

#include <unicode/uchar.h>

#include "text/face_table.h"

namespace quorin::text {
namespace {

// Characters that shape into nothing visible, or modify the one before them:
// a font need not list them to take the cluster.
bool needs_no_glyph(char32_t c) {
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0020 && c <= 0xE007F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

FallbackChain::FallbackChain(std::vector<FontCandidate> fonts) {
  entries_.reserve(fonts.size());
  for (FontCandidate& font : fonts) {
    entries_.push_back(Entry{std::move(font), std::nullopt, false});
  }
}

std::optional<FaceId> FallbackChain::face_of(Entry& entry, FaceTable& faces) {
  if (!entry.face && !entry.failed) {
    entry.face = faces.load(entry.font.file, entry.font.index, entry.font.family);
    entry.failed = !entry.face;
  }
  return entry.face;
}

bool FallbackChain::covers(const Entry& entry, char32_t c) const {
  return FcCharSetHasChar(entry.font.charset.get(), static_cast<FcChar32>(c)) != FcFalse;
}

std::optional<FaceId> FallbackChain::primary(FaceTable& faces) {
  for (Entry& entry : entries_) {
    if (const std::optional<FaceId> face = face_of(entry, faces)) {
      return face;
    }
  }
  return std::nullopt;
}

std::optional<FaceId> FallbackChain::face_for(std::span<const char32_t> cluster, std::optional<FaceId> previous,
                                              FaceTable& faces) {
  if (cluster.empty()) {
    return previous ? previous : primary(faces);
  }
  // A space stays with the text before it, except after colour emoji: their
  // fonts set the space as wide as an emoji.
  if (previous && !faces.face(*previous).color && u_isUWhiteSpace(static_cast<UChar32>(cluster.front()))) {
    for (const Entry& entry : entries_) {
      if (entry.face == previous) {
        if (covers(entry, cluster.front())) {
          return previous;
        }
        break;
      }
    }
  }
  const auto covers_all = [&](const Entry& entry) {
    for (const char32_t c : cluster) {
      if (!needs_no_glyph(c) && !covers(entry, c)) {
        return false;
      }
    }
    return true;
  };
  for (Entry& entry : entries_) {
    if (!entry.failed && covers_all(entry)) {
      if (const std::optional<FaceId> face = face_of(entry, faces)) {
        return face;
      }
    }
  }
  for (Entry& entry : entries_) {
    if (!entry.failed && covers(entry, cluster.front())) {
      if (const std::optional<FaceId> face = face_of(entry, faces)) {
        return face;
      }
    }
  }
  return primary(faces);
}

}  // namespace quorin::text
