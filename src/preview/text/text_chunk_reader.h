#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "preview/text/text_encoding.h"
#include "preview/text/text_preview.h"

namespace quorin::preview {

// Chunk limits: a chunk stops at 500 newlines or 256 KiB, read 64 KiB at a
// time; a preview stops growing at a million rows or 64 MiB.
inline constexpr std::size_t kChunkNewlines = 500;
inline constexpr std::size_t kChunkBytes = 262'144;
inline constexpr std::size_t kChunkReadBytes = 65'536;
inline constexpr std::uint64_t kMaxPreviewRows = 1'000'000;
inline constexpr std::uint64_t kMaxPreviewBytes = 67'108'864;
// A zero byte this near the start of a fresh read marks the file as binary.
inline constexpr std::size_t kBinaryProbeBytes = 8'192;

// What a text decode reads: a fresh read starts at offset 0 with no
// encoding and state 0; a continuation carries the entry's offset,
// encoding and colouring state.
struct TextDecodeJob {
  std::string path{};
  std::uint64_t key = 0;
  std::uint64_t start_offset = 0;
  std::optional<TextEncoding> encoding = std::nullopt;
  std::uint8_t syntax_state = 0;
};

// Reads one chunk of a plain file at the job's offset, decodes and colours
// it (the syntax from the file name). Failures come back as status 2.
TextPreviewResult read_text_chunk(const TextDecodeJob& job);

// The same over bytes already read whole (an archive item), from
// min(start offset, their length).
TextPreviewResult read_text_chunk_from_bytes(const TextDecodeJob& job, std::string_view whole);

}  // namespace quorin::preview
