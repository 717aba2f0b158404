#pragma once

#include <cstdint>
#include <string>

#include "preview/requests/file_stamp.h"
#include "preview/requests/preview_kind.h"

namespace quorin::preview {

inline constexpr std::uint32_t kThumbnailPx = 256;
inline constexpr std::uint32_t kMainViewPx = 2048;

// One decode a frame asks for.
struct PreviewRequest {
  std::string path{};  // a file's path or an archive location
  FileStamp stamp{};
  PreviewKind kind = PreviewKind::Image;
  std::uint16_t page = 0;  // Pdf and Plugin page requests
  std::uint32_t target_px = kMainViewPx;
  std::uint64_t sheet = 0;  // Sheet requests
  std::uint64_t key = 0;
  // Work ahead of the user (filmstrip and grid items), bounded by the
  // prefetch slots; the shown item and its pages are not.
  bool prefetch = false;
  bool operator==(const PreviewRequest&) const = default;
};

}  // namespace quorin::preview
