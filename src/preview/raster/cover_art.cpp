/*
 * Finds the picture embedded in an audio file by walking the container's own structure: ID3
 * frames, FLAC metadata blocks or nested MP4 boxes. extract_cover picks the reader by extension,
 * and the readers fetch ranges from a TagSource by offset. The ID3 and FLAC walks pass each parsed
 * picture to a Choice, which decides when to stop; the MP4 walk returns the first accepted image.
 * Bytes count as a picture only if is_cover_image accepts them. Sizes from the file are widened to
 * 64 bits and checked against the enclosing range before the walk moves on.
 */
#include "preview/raster/cover_art.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "preview/requests/file_kinds.h"

namespace quorin::preview {

namespace {

std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint64_t be64(const std::uint8_t* p) { return (std::uint64_t{be32(p)} << 32) | be32(p + 4); }

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view sig, std::size_t at = 0) {
  return bytes.size() >= at + sig.size() && std::memcmp(bytes.data() + at, sig.data(), sig.size()) == 0;
}

// The first front cover wins at once; otherwise the first picture found.
struct Choice {
  std::optional<CoverCandidate> kept;
  // True when the walk can stop.
  bool offer(std::optional<CoverCandidate> candidate) {
    if (!candidate) return false;
    // A front cover replaces a picture kept earlier: types 4 then 3 yield the second, types 4 then
    // 0 the first.
    if (candidate->picture_type == 3) {
      kept = std::move(candidate);
      return true;
    }
    if (!kept) kept = std::move(candidate);
    return false;
  }
  std::optional<std::vector<std::uint8_t>> result() {
    if (!kept) return std::nullopt;
    // Moves the bytes out, so this is called once, after the walk.
    return std::move(kept->bytes);
  }
};

std::optional<CoverCandidate> candidate(std::uint8_t type, std::span<const std::uint8_t> picture) {
  if (!is_cover_image(picture)) return std::nullopt;
  return CoverCandidate{type, {picture.begin(), picture.end()}};
}

}  // namespace

// Each byte carries 7 bits and its top bit must be clear: 00 00 02 01 gives 2 × 128 + 1 = 257.
std::optional<std::uint32_t> synchsafe(std::span<const std::uint8_t> four) {
  if (four.size() < 4) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (four[i] & 0x80) return std::nullopt;
    value = (value << 7) | four[i];
  }
  return value;
}

std::vector<std::uint8_t> remove_unsynchronisation(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Looks at the input, not the output, so one zero is dropped after each FF: FF 00 00 becomes
    // FF 00.
    if (bytes[i] == 0x00 && i > 0 && bytes[i - 1] == 0xFF) continue;
    out.push_back(bytes[i]);
  }
  return out;
}

std::optional<CoverCandidate> parse_apic(std::span<const std::uint8_t> body, std::uint8_t version) {
  if (body.empty()) return std::nullopt;
  const std::uint8_t encoding = body[0];
  std::size_t at = 0;
  std::uint8_t type = 0;
  // Version 2 has a fixed three-byte image format after the encoding byte, which puts the type at
  // 4 and the description at 5.
  if (version == 2) {
    if (body.size() < 5) return std::nullopt;
    type = body[4];
    at = 5;
  } else {
    // Later versions hold a zero-ended MIME string instead. With "image/png" the zero is at 10,
    // the type at 11 and the description starts at 12.
    const auto end = std::find(body.begin() + 1, body.end(), std::uint8_t{0});
    if (end == body.end() || end + 1 == body.end()) return std::nullopt;
    type = *(end + 1);
    at = static_cast<std::size_t>(end - body.begin()) + 2;
  }
  // The description ends at one zero byte, or two at an even distance for
  // the UTF-16 encodings.
  const bool wide = encoding == 1 || encoding == 2;
  std::optional<std::size_t> picture_at;
  if (wide) {
    // Steps by whole UTF-16 units, because two zeros can straddle a pair: in 41 00 00 01 the zeros
    // at offsets 1 and 2 belong to different characters.
    for (std::size_t i = at; i + 1 < body.size(); i += 2) {
      if (body[i] == 0 && body[i + 1] == 0) {
        picture_at = i + 2;
        break;
      }
    }
  } else {
    for (std::size_t i = at; i < body.size(); ++i) {
      if (body[i] == 0) {
        picture_at = i + 1;
        break;
      }
    }
  }
  if (!picture_at) return std::nullopt;
  return candidate(type, body.subspan(*picture_at));
}

std::optional<std::vector<std::uint8_t>> read_id3_picture(TagSource& source) {
  const auto header = source.read_at(0, 10);
  if (header.size() < 10 || !starts_with(header, "ID3")) return std::nullopt;
  const std::uint8_t version = header[3];
  const std::uint8_t flags = header[5];
  const auto size = synchsafe(std::span(header).subspan(6, 4));
  if (!size || *size < 1 || *size > kId3SizeCap) return std::nullopt;
  // A tag may be slightly larger than one read allows; then only its first part is searched, and a
  // frame running past that part ends the walk.
  const std::uint64_t wanted = std::min<std::uint64_t>(*size, kTagReadCap);
  std::vector<std::uint8_t> body = source.read_at(10, wanted);
  if (body.size() < wanted) return std::nullopt;
  if (flags & 0x80) body = remove_unsynchronisation(body);

  std::uint64_t at = 0;
  if (flags & 0x40) {
    if (body.size() < 4) return std::nullopt;
    // The size before version 4 leaves out its own four bytes, hence the added 4; the version 4
    // size is synchsafe and counts them.
    if (version < 4) {
      at = std::uint64_t{be32(body.data())} + 4;
    } else {
      const auto skip = synchsafe(std::span(body).first(4));
      if (!skip) return std::nullopt;
      at = *skip;
    }
  }
  if (version < 2) return std::nullopt;

  Choice choice;
  const std::uint64_t header_size = version == 2 ? 6 : 10;
  while (at + header_size <= body.size()) {
    const std::uint8_t* h = body.data() + at;
    std::uint64_t frame_size = 0;
    std::uint8_t format = 0;
    if (version == 2) {
      frame_size = (std::uint64_t{h[3]} << 16) | (std::uint64_t{h[4]} << 8) | h[5];
    } else {
      const auto safe = synchsafe(std::span(h + 4, 4));
      // Version 4 sizes are synchsafe, so 00 00 01 00 means 128 there but 256 in version 3. A
      // version 4 size with a top bit set cannot be synchsafe and is read as a plain number.
      frame_size = version >= 4 && safe ? *safe : be32(h + 4);
      format = h[9];
    }
    const std::size_t id_length = version == 2 ? 3 : 4;
    // An all-zero frame name marks the start of padding.
    if (std::all_of(h, h + id_length, [](std::uint8_t b) { return b == 0; })) break;
    const std::uint64_t end = at + header_size + frame_size;
    if (end < at) return std::nullopt;
    // A frame cut off by the end of the body ends the walk, but a picture kept before it is still
    // returned.
    if (end > body.size()) break;
    const std::string_view id(reinterpret_cast<const char*>(h), id_length);
    const bool picture = (version == 2 ? id == "PIC" : id == "APIC") && (format & 0x0C) == 0;
    if (picture) {
      std::span<const std::uint8_t> frame(body.data() + at + header_size, frame_size);
      // Declared outside the branch because frame points into it until parse_apic has copied the
      // picture.
      std::vector<std::uint8_t> resynced;
      if (version >= 4 && (format & 0x02)) {
        resynced = remove_unsynchronisation(frame);
        frame = resynced;
      }
      if (version >= 4 && (format & 0x01)) {
        if (frame.size() < 4) return std::nullopt;
        // Drops the four-byte data length that this flag puts ahead of the frame's content.
        frame = frame.subspan(4);
      }
      if (choice.offer(parse_apic(frame, version))) break;
    }
    at = end;
  }
  return choice.result();
}

std::optional<CoverCandidate> parse_flac_picture(std::span<const std::uint8_t> block) {
  const std::uint64_t size = block.size();
  if (size < 8) return std::nullopt;
  const std::uint32_t type = be32(block.data());
  const std::uint64_t mime = be32(block.data() + 4);
  if (size < mime + 12) return std::nullopt;
  const std::uint64_t description = be32(block.data() + 8 + mime);
  // The fixed fields take 32 bytes around the two strings, the last four being the picture length.
  // A 9-byte MIME type and no description put the length at 37 and the picture at 41.
  const std::uint64_t start = mime + description + 32;
  if (size < start) return std::nullopt;
  const std::uint64_t length = be32(block.data() + start - 4);
  // A length that overstates the picture is cut to the block's end.
  const std::uint64_t end = std::min(size, start + length);
  // The type is clamped, not truncated: 259 cut to one byte would become 3 and pass for a front
  // cover.
  return candidate(static_cast<std::uint8_t>(std::min<std::uint32_t>(type, 255)), block.subspan(start, end - start));
}

std::optional<std::vector<std::uint8_t>> read_flac_picture(TagSource& source) {
  std::uint64_t start = 0;
  const auto header = source.read_at(0, 10);
  if (header.size() == 10 && starts_with(header, "ID3")) {
    if (const auto size = synchsafe(std::span(header).subspan(6, 4))) {
      // An ID3 tag ahead of the stream is skipped: 10 bytes of header, the body, and 10 more if
      // the footer flag is set.
      start = std::uint64_t{*size} + 10 + ((header[5] & 0x10) ? 10 : 0);
    }
  }
  if (!starts_with(source.read_at(start, 4), "fLaC")) return std::nullopt;
  Choice choice;
  std::uint64_t at = start + 4;
  for (;;) {
    const auto block_header = source.read_at(at, 4);
    if (block_header.size() < 4) break;
    const bool last = block_header[0] & 0x80;
    const std::uint8_t type = block_header[0] & 0x7F;
    const std::uint64_t length =
        (std::uint64_t{block_header[1]} << 16) | (std::uint64_t{block_header[2]} << 8) | block_header[3];
    at += 4;
    if (type == 6) {
      const std::uint64_t wanted = std::min(length, kTagReadCap);
      const auto block = source.read_at(at, wanted);
      if (block.size() < wanted) break;
      if (choice.offer(parse_flac_picture(block))) break;
    }
    // The next header is read only if this block ends within the source; pictures found so far are
    // kept.
    if (at + length < at || at + length > source.size()) break;
    at += length;
    if (last) break;
  }
  return choice.result();
}

std::optional<std::vector<std::uint8_t>> read_mp4_cover(TagSource& source, std::uint64_t start, std::uint64_t end,
                                                        int depth) {
  if (depth > kMp4MaxDepth) return std::nullopt;
  static constexpr std::array<std::string_view, 7> kContainers{"moov", "trak", "mdia", "minf", "stbl", "udta", "ilst"};
  // Walks the sibling boxes between start and end; the second test stops the loop if the addition
  // wraps.
  while (start + 8 <= end && start + 8 > start) {
    const auto header = source.read_at(start, 8);
    if (header.size() < 8) return std::nullopt;
    std::uint64_t size = be32(header.data());
    const std::string_view type(reinterpret_cast<const char*>(header.data() + 4), 4);
    std::uint64_t header_size = 8;
    // Size 0 means the box runs to the end of its parent, and size 1 that a 64-bit size follows
    // the type.
    if (size == 0) {
      size = end - start;
    } else if (size == 1) {
      const auto large = source.read_at(start + 8, 8);
      if (large.size() < 8) return std::nullopt;
      size = be64(large.data());
      header_size = 16;
    }
    // A box at least as long as its header makes each turn move forward, so the walk ends.
    if (size < header_size) return std::nullopt;
    const std::uint64_t next = start + size;
    if (next < start || next > end) return std::nullopt;
    const std::uint64_t inside = start + header_size;
    if (std::find(kContainers.begin(), kContainers.end(), type) != kContainers.end()) {
      if (auto found = read_mp4_cover(source, inside, next, depth + 1)) return found;
    } else if (type == "meta") {
      // Usually version and flags come first; some writers leave them out.
      if (auto found = read_mp4_cover(source, inside + 4, next, depth + 1)) return found;
      if (auto found = read_mp4_cover(source, inside, next, depth + 1)) return found;
    } else if (type == "covr") {
      // Each child begins with 16 bytes: size, the name "data", then a type and a locale of four
      // bytes each; the picture follows. A child whose bytes are not accepted is passed over for
      // the next.
      for (std::uint64_t child = inside; child + 16 <= next;) {
        const auto child_header = source.read_at(child, 16);
        if (child_header.size() < 16) break;
        const std::uint64_t child_size = be32(child_header.data());
        if (child_size < 16 || child + child_size > next) break;
        if (starts_with(child_header, "data", 4)) {
          const auto bytes = source.read_at(child + 16, std::min(child_size - 16, kTagReadCap));
          if (is_cover_image(bytes)) return bytes;
        }
        child += child_size;
      }
    }
    start = next;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> extract_cover(TagSource& source, std::string_view ext) {
  if (ext == "mp3") return read_id3_picture(source);
  if (ext == "flac") {
    if (auto picture = read_flac_picture(source)) return picture;
    return read_id3_picture(source);
  }
  if (ext == "m4a" || ext == "m4b") return read_mp4_cover(source, 0, source.size(), 0);
  return std::nullopt;
}

}  // namespace quorin::preview
