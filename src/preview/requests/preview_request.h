#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "preview/requests/file_stamp.h"
#include "preview/requests/preview_kind.h"

namespace quorin::preview {

inline constexpr std::uint32_t kThumbnailPx = 256;
inline constexpr std::uint32_t kMainViewPx = 2048;

// One decode a frame asks for. Built only by new_preview_request, so each
// kind carries exactly what it needs: pictures a longest side, pages a
// page and a longest side, sheets a sheet index, texts nothing.
struct PreviewRequest {
  std::string path{};  // a file's path or an archive location
  FileStamp stamp{};
  PreviewKind kind = PreviewKind::Image;
  std::uint16_t page = 0;  // Pdf and Plugin page requests
  std::uint32_t target_px = 0;  // Image, Pdf and Plugin: the longest side
  std::uint64_t sheet = 0;  // Sheet requests
  std::uint64_t key = 0;
  // Work ahead of the user (filmstrip and grid items), bounded by the
  // prefetch slots; the shown item and its pages are not.
  bool prefetch = false;
  bool operator==(const PreviewRequest&) const = default;
};

// What a request asks a decode to make, with what its kind carries.
struct RequestKind {
  PreviewKind tag = PreviewKind::Image;
  std::uint32_t max_dimension = 0;
  std::uint16_t page = 0;
  std::uint64_t sheet = 0;
};
RequestKind image_request(std::uint32_t max_dimension);
RequestKind text_request();
RequestKind pdf_page_request(std::uint16_t page, std::uint32_t max_dimension);
RequestKind sheet_request(std::uint64_t sheet);
RequestKind plugin_page_request(std::uint16_t page, std::uint32_t max_dimension);

// The one way a request is made: the path copied, stamp, kind and key kept
// as given, not ahead of need (a caller that asks ahead sets `prefetch`
// afterwards). The caller picks the kind and the key its result is found
// under.
PreviewRequest new_preview_request(std::uint64_t key, std::string_view path, const FileStamp& stamp,
                                   const RequestKind& kind);

}  // namespace quorin::preview
