/*
 * Maps a file's first bytes, or its lower-case extension, to one of the raster formats.
 */
#include "preview/raster/image_format.h"

#include <cstring>

namespace quorin::preview {

std::optional<ImageFormat> sniff_image_format(std::span<const std::uint8_t> head) {
  const auto at = [&](std::size_t offset, std::string_view sig) {
    // The length test comes first, so a short or empty head simply fails to match.
    return head.size() >= offset + sig.size() && std::memcmp(head.data() + offset, sig.data(), sig.size()) == 0;
  };
  if (at(0, "\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
  if (at(0, "\xFF\xD8\xFF")) return ImageFormat::Jpeg;
  if (at(0, "GIF87a") || at(0, "GIF89a")) return ImageFormat::Gif;
  // RIFF is a general container, so the name at offset 8 must match too.
  if (at(0, "RIFF") && at(8, "WEBP")) return ImageFormat::Webp;
  // These signatures contain zero bytes, so their length is given: a plain literal would end at
  // the first zero, leaving "MM" here and an empty signature for ICO, which would match
  // everything.
  if (at(0, std::string_view("II*\0", 4)) || at(0, std::string_view("MM\0*", 4))) return ImageFormat::Tiff;
  if (at(0, "BM")) return ImageFormat::Bmp;
  if (at(0, std::string_view("\0\0\1\0", 4))) return ImageFormat::Ico;
  return std::nullopt;
}

std::optional<ImageFormat> image_format_for_extension(std::string_view ext) {
  if (ext == "png") return ImageFormat::Png;
  if (ext == "jpg" || ext == "jpeg") return ImageFormat::Jpeg;
  if (ext == "gif") return ImageFormat::Gif;
  if (ext == "webp") return ImageFormat::Webp;
  if (ext == "tif" || ext == "tiff") return ImageFormat::Tiff;
  if (ext == "bmp") return ImageFormat::Bmp;
  if (ext == "ico") return ImageFormat::Ico;
  return std::nullopt;
}

}  // namespace quorin::preview
