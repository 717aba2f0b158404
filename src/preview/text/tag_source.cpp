/*
 * Reads clipped byte ranges for a tag reader, from a borrowed span or through a RegularFile that
 * open moves into the source.
 */
#include "preview/text/tag_source.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorin::preview {

std::vector<std::uint8_t> MemoryTagSource::read_at(std::uint64_t offset, std::uint64_t length) {
  if (offset >= bytes_.size()) return {};
  // With 10 bytes, offset 8 and length 5 this gives 2; the test above keeps the subtraction from
  // wrapping.
  const std::uint64_t n = std::min<std::uint64_t>(length, bytes_.size() - offset);
  const auto* from = bytes_.data() + offset;
  return {from, from + n};
}

std::expected<FileTagSource, ReadFailure> FileTagSource::open(const std::string& path) {
  auto file = RegularFile::open(path);
  if (!file) return std::unexpected(file.error());
  return FileTagSource(std::move(*file));
}

std::vector<std::uint8_t> FileTagSource::read_at(std::uint64_t offset, std::uint64_t length) {
  if (offset >= size()) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::min<std::uint64_t>(length, size() - offset)));
  std::size_t have = 0;
  while (have < out.size()) {
    // pread takes its own offset and leaves the descriptor's position alone, so ranges can be read
    // in any order; a short read loops for the rest.
    const ssize_t n = ::pread(file_.descriptor(), out.data() + have, out.size() - have, static_cast<off_t>(offset + have));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += static_cast<std::size_t>(n);
  }
  out.resize(have);
  return out;
}

}  // namespace quorin::preview
