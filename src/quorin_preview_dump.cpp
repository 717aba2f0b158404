// A developer tool: decodes one file on the preview's own decode path and
// writes what a window would show. Pictures, audio covers and PDF pages
// become a PNG file.
//
//   quorin-preview-dump <file> <px> <out> [--page=N] [--password=P]
//
// Exit status: 0 with content, 1 without, 2 on a usage error, 3 for a PDF
// that needs a password.

#include <png.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "preview/decode_threads.h"
#include "preview/file_kinds.h"

// The font configuration that SVG text loads is kept for the life of the
// process; the leak checker of sanitized builds is told so.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using quorin::preview::DecodeJob;
using quorin::preview::ImagePreviewResult;
using quorin::preview::PreviewKind;

constexpr int kContent = 0;
constexpr int kNoContent = 1;
constexpr int kUsage = 2;
constexpr int kLocked = 3;

int usage() {
  std::fputs("usage: quorin-preview-dump <file> <px> <out> [--page=N] [--password=P]\n", stderr);
  return kUsage;
}

template <typename T>
bool parse_number(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

bool write_png(const std::string& path, const ImagePreviewResult& result) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = result.width;
  image.height = result.height;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, result.pixels->data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  DecodeJob job;
  job.path = argv[1];
  if (!parse_number(argv[2], job.target_px) || job.target_px == 0) return usage();
  const std::string out = argv[3];
  for (int i = 4; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--page=")) {
      if (!parse_number(arg.substr(7), job.page)) return usage();
    } else if (arg.starts_with("--password=")) {
      job.password = std::string(arg.substr(11));
    } else {
      return usage();
    }
  }

  const auto kind = quorin::preview::preview_kind_for_file(job.path);
  ImagePreviewResult result;
  if (kind == PreviewKind::Image) {
    job.kind = PreviewKind::Image;
    result = quorin::preview::run_image_decode(job);
  } else if (kind == PreviewKind::Pdf) {
    job.kind = PreviewKind::Pdf;
    result = quorin::preview::run_pdf_decode(job);
  } else {
    std::fputs("no picture preview for this kind of file\n", stderr);
    return kNoContent;
  }

  if (result.locked) {
    std::puts("locked");
    return kLocked;
  }
  if (!result.pixels) {
    std::puts("no content");
    return kNoContent;
  }
  std::printf("image width=%u height=%u", result.width, result.height);
  if (result.page_count) std::printf(" page_count=%u", unsigned{*result.page_count});
  std::putchar('\n');
  if (!write_png(out, result)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return kNoContent;
  }
  return kContent;
}
