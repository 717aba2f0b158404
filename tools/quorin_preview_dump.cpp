// A developer tool: decodes one file on the preview's own decode path and
// writes what a window would show. Pictures, audio covers and PDF pages
// become a PNG file; the first chunk of a text file and one sheet of a
// workbook become plain text, whose first line (also printed) is
//   status=<n> encoding=<name> lines=<n> next_offset=<n>
//   sheet rows=<n> shown_cols=<n> total_rows=<n> total_cols=<n>
// followed by the lines, or by the rows with their cells between tabs.
//
//   quorin-preview-dump <file> <px> <out> [--sheet=N] [--page=N] [--password=P]
//
// Files that a preview plug-in handles are asked of that plug-in.
//
// Exit status: 0 with content, 1 without, 2 on a usage error, 3 for a PDF
// that needs a password.

#include <png.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "preview/requests/archive_browser_reader.h"
#include "preview/requests/decode_threads.h"
#include "preview/requests/file_kinds.h"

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
  std::fputs("usage: quorin-preview-dump <file> <px> <out> [--sheet=N] [--page=N] [--password=P]\n", stderr);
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

bool write_text(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

// Writes the plain text whose first line is also printed; content decides
// the exit status.
int finish_text(const std::string& out, const std::string& header, const std::string& body, bool content) {
  std::puts(header.c_str());
  if (!write_text(out, header + "\n" + body)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return kNoContent;
  }
  return content ? kContent : kNoContent;
}

int dump_text(const DecodeJob& job, const std::string& out) {
  const quorin::preview::TextPreviewResult result =
      quorin::preview::run_text_decode(quorin::preview::TextDecodeJob{.path = job.path, .key = job.key});
  const std::string header = "status=" + std::to_string(result.status) + " encoding=" +
                             std::string(quorin::preview::encoding_name(result.encoding)) +
                             " lines=" + std::to_string(result.lines.size()) +
                             " next_offset=" + std::to_string(result.next_offset);
  std::string body;
  for (const std::string& line : result.lines) body += line + "\n";
  return finish_text(out, header, body, result.status != quorin::preview::kTextFailed);
}

int dump_sheet(const DecodeJob& job, const std::string& out) {
  const quorin::preview::SheetPreviewResult result = quorin::preview::run_sheet_decode(job);
  if (!result.sheet) {
    std::puts("no content");
    return kNoContent;
  }
  const quorin::preview::SheetPreview& sheet = *result.sheet;
  const std::string header = "sheet rows=" + std::to_string(sheet.rows.size()) +
                             " shown_cols=" + std::to_string(sheet.shown_cols) +
                             " total_rows=" + std::to_string(sheet.total_rows) +
                             " total_cols=" + std::to_string(sheet.total_cols);
  std::string body;
  for (const auto& row : sheet.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) body += (i == 0 ? "" : "\t") + row[i].text;
    body += '\n';
  }
  return finish_text(out, header, body, true);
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
    } else if (arg.starts_with("--sheet=")) {
      if (!parse_number(arg.substr(8), job.sheet)) return usage();
    } else if (arg.starts_with("--password=")) {
      job.password = std::string(arg.substr(11));
    } else {
      return usage();
    }
  }

  quorin::preview::connect_archive_browser_reader();
  const auto kind = quorin::preview::preview_kind_for_file(job.path);
  if (kind == PreviewKind::Text) return dump_text(job, out);
  if (kind == PreviewKind::Sheet) {
    job.kind = PreviewKind::Sheet;
    return dump_sheet(job, out);
  }
  ImagePreviewResult result;
  if (kind == PreviewKind::Image) {
    job.kind = PreviewKind::Image;
    result = quorin::preview::run_image_decode(job);
  } else if (kind == PreviewKind::Pdf) {
    job.kind = PreviewKind::Pdf;
    result = quorin::preview::run_pdf_decode(job);
  } else if (kind == PreviewKind::Plugin) {
    // A plug-in that dies mid-conversation must give EPIPE, not end the tool.
    std::signal(SIGPIPE, SIG_IGN);
    job.kind = PreviewKind::Plugin;
    result = quorin::preview::run_plugin_decode(job);
  } else {
    std::fputs("no preview for this kind of file\n", stderr);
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
