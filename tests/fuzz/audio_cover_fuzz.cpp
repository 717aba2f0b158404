#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_picture.h"
#include "preview/raster/cover_art.h"
#include "preview/requests/file_kinds.h"

// Any bytes read as an audio file of each kind with a cover reader: a
// cover found is always a picture.
QUORIN_FUZZ_HARNESS(audio_cover) {
  using namespace quorin::preview;
  for (const std::string_view ext : {"mp3", "flac", "m4a"}) {
    MemoryTagSource source(picture_bytes(input));
    const auto cover = extract_cover(source, ext);
    if (cover && !is_cover_image(*cover)) return false;
  }
  return true;
}
