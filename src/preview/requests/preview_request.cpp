/*
 * Builds decode requests in two steps: a kind function fills the fields its kind uses and leaves
 * the others at zero, then new_preview_request spreads them over a PreviewRequest with the key,
 * path and stamp. The zeros matter because requests are compared field by field.
 */
#include "preview/requests/preview_request.h"

namespace quorin::preview {

RequestKind image_request(std::uint32_t max_dimension) {
  return RequestKind{.tag = PreviewKind::Image, .max_dimension = max_dimension};
}

// No size is set, so a text request ends up with target_px 0.
RequestKind text_request() { return RequestKind{.tag = PreviewKind::Text}; }

RequestKind pdf_page_request(std::uint16_t page, std::uint32_t max_dimension) {
  return RequestKind{.tag = PreviewKind::Pdf, .max_dimension = max_dimension, .page = page};
}

RequestKind sheet_request(std::uint64_t sheet) { return RequestKind{.tag = PreviewKind::Sheet, .sheet = sheet}; }

RequestKind plugin_page_request(std::uint16_t page, std::uint32_t max_dimension) {
  return RequestKind{.tag = PreviewKind::Plugin, .max_dimension = max_dimension, .page = page};
}

PreviewRequest new_preview_request(std::uint64_t key, std::string_view path, const FileStamp& stamp,
                                   const RequestKind& kind) {
  // Owning the path lets the request outlive the caller's view.
  return PreviewRequest{.path = std::string(path),
                        .stamp = stamp,
                        .kind = kind.tag,
                        .page = kind.page,
                        .target_px = kind.max_dimension,
                        .sheet = kind.sheet,
                        .key = key,
                        .prefetch = false};
}

}  // namespace quorin::preview
