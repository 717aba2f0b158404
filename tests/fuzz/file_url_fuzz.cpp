#include <string>

#include "file_clipboard/file_url.h"
#include "fuzz/fuzz_entry.h"

// A file URL comes from whatever another program drops or copies. Decoding
// never yields a path with a NUL byte or a relative path, and a path written
// as a URL decodes back to the same bytes.
QUORIN_FUZZ_HARNESS(file_url) {
  using namespace quorin::file_clipboard;
  const auto path = path_from_file_url(input, "machine");
  if (path) {
    if (path->find('\0') != std::string::npos) return false;
    if (path->empty() || path->front() != '/') return false;
  }
  const std::string absolute = "/" + std::string(input);
  if (absolute.find('\0') != std::string::npos) return true;
  const auto back = path_from_file_url(file_url_from_path(absolute), "machine");
  return back && *back == absolute;
}
