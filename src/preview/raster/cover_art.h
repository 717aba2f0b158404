#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "preview/text/tag_source.h"

namespace quorin::preview {

// The picture embedded in an audio file: ID3v2 frames (mp3, and flac files
// that carry them), FLAC metadata blocks and MP4 atoms, read by our own
// small readers. Every malformed structure ends a reader with what it has.

inline constexpr std::uint64_t kTagReadCap = 0x2000000;   // 32 MiB per read
inline constexpr std::uint32_t kId3SizeCap = 0x2100000;
inline constexpr int kMp4MaxDepth = 16;

struct CoverCandidate {
  std::uint8_t picture_type = 0;  // 3: front cover
  std::vector<std::uint8_t> bytes;
};

// By the lower-cased extension: mp3, flac (falling back to an ID3 tag at
// the start), m4a and m4b.
std::optional<std::vector<std::uint8_t>> extract_cover(TagSource& source, std::string_view ext);

std::optional<std::vector<std::uint8_t>> read_id3_picture(TagSource& source);
std::optional<std::vector<std::uint8_t>> read_flac_picture(TagSource& source);
std::optional<std::vector<std::uint8_t>> read_mp4_cover(TagSource& source, std::uint64_t start, std::uint64_t end,
                                                        int depth);

std::optional<std::uint32_t> synchsafe(std::span<const std::uint8_t> four);
std::vector<std::uint8_t> remove_unsynchronisation(std::span<const std::uint8_t> bytes);
std::optional<CoverCandidate> parse_apic(std::span<const std::uint8_t> body, std::uint8_t version);
std::optional<CoverCandidate> parse_flac_picture(std::span<const std::uint8_t> block);

}  // namespace quorin::preview
