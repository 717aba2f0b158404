#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorin::preview {

enum class ImageFormat : std::uint8_t { Png, Jpeg, Gif, Webp, Tiff, Bmp, Ico };

// The format the first bytes announce; none when they name no raster
// format this program reads.
std::optional<ImageFormat> sniff_image_format(std::span<const std::uint8_t> head);
// The format a lower-cased extension names.
std::optional<ImageFormat> image_format_for_extension(std::string_view ext);

}  // namespace quorin::preview
