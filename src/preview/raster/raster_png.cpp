#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "preview/raster/area_scale.h"
#include "preview/raster/raster_decoders.h"
#include "preview/raster/row_area_reducer.h"

namespace quorin::preview {

namespace {

struct MemoryInput {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

void read_png_memory(png_structp png, png_bytep into, png_size_t wanted) {
  auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
  if (wanted > input->bytes.size() - input->at) png_error(png, "read beyond end of data");
  std::memcpy(into, input->bytes.data() + input->at, wanted);
  input->at += wanted;
}

// The library's messages are about the file: errors end the read quietly.
[[noreturn]] void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

class PngReader {
 public:
  explicit PngReader(std::span<const std::uint8_t> bytes) : input_{bytes} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &on_error, &on_warning);
    if (png_) info_ = png_create_info_struct(png_);
    if (info_) png_set_read_fn(png_, &input_, &read_png_memory);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  MemoryInput input_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool sixteen_bit = false;
  int passes = 1;
};

// Reads the header and asks for 8-bit RGBA rows in sRGB, the very
// conversions the library's whole-picture reader makes for that format: a
// palette, low bit depths and a transparent colour expanded, grey made RGB,
// 16-bit samples (taken as linear unless the file says otherwise) scaled
// to 8 bits, an opaque alpha added where there is none.
bool read_header(png_structp png, png_infop info, Header& header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_benign_errors(png, 1);
  png_read_info(png, info);
  const png_byte colour = png_get_color_type(png, info);
  const png_byte depth = png_get_bit_depth(png, info);
  header.width = png_get_image_width(png, info);
  header.height = png_get_image_height(png, info);
  header.sixteen_bit = depth == 16;
  const bool has_alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, header.sixteen_bit ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
  if (header.sixteen_bit) png_set_scale_16(png);
  if (!has_alpha) png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
  header.passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return png_get_rowbytes(png, info) == std::size_t{header.width} * 4;
}

// Rows one after another into the reducer; an interlaced picture fills
// `held` pass after pass and is handed over whole.
bool read_rows(png_structp png, const Header& header, std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& held,
               RowAreaReducer& reducer) {
  if (setjmp(png_jmpbuf(png))) return false;
  const std::size_t stride = std::size_t{header.width} * 4;
  if (header.passes == 1) {
    for (std::uint32_t y = 0; y < header.height; ++y) {
      png_read_row(png, row.data(), nullptr);
      reducer.push_row(row);
    }
    return true;
  }
  for (int pass = 0; pass < header.passes; ++pass) {
    for (std::uint32_t y = 0; y < header.height; ++y) png_read_row(png, held.data() + y * stride, nullptr);
  }
  for (std::uint32_t y = 0; y < header.height; ++y) reducer.push_row(std::span(held).subspan(y * stride, stride));
  return true;
}

}  // namespace

std::optional<DecodedImage> decode_png(std::span<const std::uint8_t> bytes, std::uint32_t target) {
  PngReader reader(bytes);
  if (!reader.info()) return std::nullopt;
  Header header;
  if (!read_header(reader.png(), reader.info(), header)) return std::nullopt;
  // 16-bit images are held at 8 bits a channel in the output only.
  if (!within_image_caps(header.width, header.height, header.sixteen_bit ? 8 : 4)) return std::nullopt;
  const bool interlaced = header.passes > 1;
  if (interlaced && !within_held_budget(header.width, header.height)) return std::nullopt;
  std::vector<std::uint8_t> row(interlaced ? 0 : std::size_t{header.width} * 4);
  std::vector<std::uint8_t> held(interlaced ? std::size_t{header.width} * header.height * 4 : 0);
  RowAreaReducer reducer({header.width, header.height},
                         fit_within(header.width, header.height, std::max<std::uint32_t>(target, 1)));
  if (!read_rows(reader.png(), header, row, held, reducer)) return std::nullopt;
  return reducer.finish();
}

}  // namespace quorin::preview
