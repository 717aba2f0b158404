/*
 * Turns raster bytes into a picture no larger than the target: the format is settled first, the
 * matching decoder runs, and a final area reduction brings the result to its exact size. The
 * memory and file entry points differ in how they settle the format, and both end in
 * decode_image_as.
 */
#include "preview/raster/image_decode.h"

#include <algorithm>

#include "preview/raster/area_scale.h"
#include "preview/requests/bounded_read.h"
#include "preview/requests/file_kinds.h"
#include "preview/raster/image_format.h"
#include "preview/raster/raster_decoders.h"

namespace quorin::preview {

std::optional<DecodedImage> decode_image_as(ImageFormat format, std::span<const std::uint8_t> bytes,
                                            std::uint32_t target_px) {
  // A target of 0 is raised to 1 so that no decoder is handed a zero size.
  const std::uint32_t target = std::max<std::uint32_t>(target_px, 1);
  std::optional<DecodedImage> image;
  switch (format) {
    case ImageFormat::Png: image = decode_png(bytes, target); break;
    case ImageFormat::Jpeg: {
      // The decoder reduced by a whole factor; the rest is sized from the
      // stored size like every other format.
      const auto stored = jpeg_stored_size(bytes);
      image = stored ? decode_jpeg(bytes, target) : std::nullopt;
      if (!image || image->width == 0 || image->height == 0) return std::nullopt;
      // area_reduce cannot enlarge, so decode_jpeg must return a picture at least as large as this
      // size on both sides.
      return area_reduce(*image, fit_within(stored->first, stored->second, target));
    }
    case ImageFormat::Gif: image = decode_gif(bytes, target); break;
    case ImageFormat::Webp: image = decode_webp(bytes); break;
    case ImageFormat::Tiff: image = decode_tiff(bytes); break;
    case ImageFormat::Bmp: image = decode_bmp(bytes); break;
    case ImageFormat::Ico: image = decode_ico(bytes, target); break;
  }
  if (!image) return std::nullopt;
  // WebP, TIFF and BMP were decoded without a target, so their whole reduction happens here.
  return fit_decoded(std::move(*image), target);
}

std::optional<DecodedImage> decode_image_bytes(std::span<const std::uint8_t> bytes, std::uint32_t target_px) {
  // The minimum keeps first() within inputs shorter than 16 bytes; the longest signature check
  // needs 12.
  const auto format = sniff_image_format(bytes.first(std::min<std::size_t>(bytes.size(), 16)));
  if (!format) return std::nullopt;
  return decode_image_as(*format, bytes, target_px);
}

std::optional<DecodedImage> decode_image_file(const std::string& path, std::uint32_t target_px) {
  const auto bytes = read_file_capped(path, kImageByteCap);
  if (!bytes) return std::nullopt;
  const std::span<const std::uint8_t> all(*bytes);
  auto format = sniff_image_format(all.first(std::min<std::size_t>(all.size(), 16)));
  if (!format) {
    const auto ext = file_extension(path);
    // The extension counts only when the content names no format, so a PNG named .jpg is decoded
    // as PNG.
    if (ext) format = image_format_for_extension(*ext);
  }
  if (!format) return std::nullopt;
  return decode_image_as(*format, all, target_px);
}

}  // namespace quorin::preview
