#include "preview/text/text_chunk_reader.h"

#include <algorithm>
#include <cerrno>
#include <functional>

#include <unistd.h>

#include "base/utf8.h"
#include "preview/requests/regular_file.h"
#include "preview/syntax/colour_text.h"
#include "preview/syntax/syntax_kind.h"

namespace quorin::preview {

namespace {

// Reads up to `count` bytes into `into`; 0 at the end or on an error.
using ReadSome = std::function<std::size_t(char* into, std::size_t count)>;

bool is_utf16(TextEncoding encoding) { return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be; }

TextPreviewResult failed(const TextDecodeJob& job) {
  TextPreviewResult result;
  result.status = kTextFailed;
  result.path = job.path;
  result.key = job.key;
  result.start_offset = job.start_offset;
  return result;
}

// An empty file is a text of one empty line, as a file's last newline
// opens one: its preview shows that line rather than waiting for text that
// never comes.
TextPreviewResult empty_text(const TextDecodeJob& job) {
  TextPreviewResult result = failed(job);
  result.status = kTextComplete;
  result.lines.emplace_back();
  result.spans.emplace_back();
  return result;
}

std::size_t nth_newline_end(std::string_view bytes, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t seen = 0; seen < n; ++seen) at = bytes.find('\n', at) + 1;
  return at;
}

TextPreviewResult read_chunk(const TextDecodeJob& job, const ReadSome& read_some) {
  std::string buffer;
  std::size_t newlines = 0;
  bool at_end = false;
  bool first_read = true;
  while (newlines < kChunkNewlines && buffer.size() < kChunkBytes) {
    const std::size_t old_size = buffer.size();
    buffer.resize(old_size + kChunkReadBytes);
    const std::size_t got = read_some(buffer.data() + old_size, kChunkReadBytes);
    buffer.resize(old_size + got);
    if (got == 0) {
      at_end = true;
      break;
    }
    const std::string_view fresh = std::string_view(buffer).substr(old_size);
    newlines += static_cast<std::size_t>(std::ranges::count(fresh, '\n'));
    if (first_read && job.start_offset == 0 && byte_order_mark(fresh).length == 0 &&
        fresh.substr(0, kBinaryProbeBytes).find('\0') != std::string_view::npos) {
      return failed(job);
    }
    first_read = false;
  }
  // A continuation that finds nothing more just ends loading.
  if (buffer.empty()) return job.start_offset == 0 ? empty_text(job) : failed(job);

  std::uint64_t status = kTextComplete;
  std::size_t cut = buffer.size();
  std::uint64_t next_offset = 0;
  if (!at_end) {
    if (newlines >= kChunkNewlines) {
      cut = nth_newline_end(buffer, kChunkNewlines);
      status = kTextMore;
    } else if (const std::size_t last = buffer.rfind('\n'); last != std::string::npos) {
      cut = last + 1;
      status = kTextMore;
    } else {
      // One line longer than the chunk: it is shown cut, and the file ends
      // there for the preview.
      cut = kChunkBytes;
      if (job.encoding.value_or(byte_order_mark(buffer).encoding) == TextEncoding::Utf8) {
        cut = base::floor_to_char_boundary(buffer, cut);
      }
    }
    if (status == kTextMore) {
      const TextEncoding encoding = job.encoding.value_or(byte_order_mark(buffer).encoding);
      // Keep the next chunk on a UTF-16 unit boundary.
      if (is_utf16(encoding) && (job.start_offset + cut) % 2 == 1) cut = std::min(cut + 1, buffer.size());
      next_offset = job.start_offset + cut;
    }
  }
  buffer.resize(cut);

  const TextEncoding encoding = job.encoding.value_or(detect_encoding(buffer));
  const std::string text = decode_text(buffer, encoding, job.start_offset == 0);
  ColouredText coloured = colour_text(text, syntax_kind(job.path), job.syntax_state, status == kTextMore);
  if (coloured.lines.empty()) return failed(job);

  TextPreviewResult result;
  result.status = status;
  result.next_offset = next_offset;
  result.lines = std::move(coloured.lines);
  result.spans = std::move(coloured.spans);
  result.encoding = encoding;
  result.syntax_state = coloured.end_state;
  result.path = job.path;
  result.key = job.key;
  result.start_offset = job.start_offset;
  return result;
}

}  // namespace

TextPreviewResult read_text_chunk(const TextDecodeJob& job) {
  // A named pipe or a device with a text name is refused before any read.
  const auto file = RegularFile::open(job.path);
  if (!file) return failed(job);
  const int fd = file->descriptor();
  if (job.start_offset != 0 &&
      ::lseek(fd, static_cast<off_t>(job.start_offset), SEEK_SET) != static_cast<off_t>(job.start_offset)) {
    return failed(job);
  }
  return read_chunk(job, [&](char* into, std::size_t count) -> std::size_t {
    while (true) {
      const ssize_t got = ::read(fd, into, count);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return 0;
    }
  });
}

TextPreviewResult read_text_chunk_from_bytes(const TextDecodeJob& job, std::string_view whole) {
  std::size_t at = static_cast<std::size_t>(std::min<std::uint64_t>(job.start_offset, whole.size()));
  return read_chunk(job, [&](char* into, std::size_t count) {
    const std::size_t take = std::min(count, whole.size() - at);
    std::copy_n(whole.data() + at, take, into);
    at += take;
    return take;
  });
}

}  // namespace quorin::preview
