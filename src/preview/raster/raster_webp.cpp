/*
 * Decodes a WebP picture to RGBA, taking the first frame when it is animated. The canvas size is
 * read from the container and held against the caps and the held budget; the animation decoder is
 * made only when it passes.
 */
#include <webp/demux.h>

#include <cstring>

#include "preview/raster/raster_decoders.h"

namespace quorin::preview {

std::optional<DecodedImage> decode_webp(std::span<const std::uint8_t> bytes) {
  const WebPData data{bytes.data(), bytes.size()};
  // The canvas size from the container first, so a huge claim costs nothing.
  WebPDemuxer* demux = WebPDemux(&data);
  if (!demux) return std::nullopt;
  const std::uint32_t width = WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH);
  const std::uint32_t height = WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT);
  WebPDemuxDelete(demux);
  if (!within_image_caps(width, height) || !within_held_budget(width, height)) return std::nullopt;

  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return std::nullopt;
  options.color_mode = MODE_RGBA;
  options.use_threads = 0;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (!decoder) return std::nullopt;
  std::optional<DecodedImage> out;
  WebPAnimInfo info;
  std::uint8_t* frame = nullptr;
  int timestamp = 0;
  // The decoder must report the same canvas as the container, because the copy below reads width ×
  // height × 4 bytes from its frame.
  if (WebPAnimDecoderGetInfo(decoder, &info) && info.canvas_width == width && info.canvas_height == height &&
      WebPAnimDecoderGetNext(decoder, &frame, &timestamp) && frame) {
    DecodedImage image{std::vector<std::uint8_t>(std::size_t{width} * height * 4), width, height};
    // The frame is the decoder's own memory, so it is copied before the decoder is deleted.
    std::memcpy(image.pixels.data(), frame, image.pixels.size());
    out = std::move(image);
  }
  WebPAnimDecoderDelete(decoder);
  return out;
}

}  // namespace quorin::preview
