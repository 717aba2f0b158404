#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "preview/raster/area_scale.h"
#include "preview/raster/decoded_image.h"

namespace quorin::preview {

// Reduces a picture to a smaller size (or keeps its size) while its rows
// arrive top to bottom, so the full-size picture is never held: each output
// pixel is the average of the source area it covers, partly covered pixels
// weighed by their share, the same to the bit as reducing the whole
// picture at once. Beside the output (made once its first row is done), the
// work takes a few output rows.
class RowAreaReducer {
 public:
  // `to` no larger than `from` on either side, both sides at least 1.
  RowAreaReducer(PixelSize from, PixelSize to);

  // The next source row: `rgba` holds its pixels from column `first` on
  // (at most to the row's end); the rest of the row is clear.
  void push_row(std::span<const std::uint8_t> rgba, std::uint32_t first = 0);
  // The next `count` source rows clear.
  void push_clear_rows(std::uint32_t count);
  // The rows not pushed yet count as clear.
  DecodedImage finish();

  std::uint32_t rows_pushed() const { return pushed_; }

 private:
  struct Tap {
    std::uint32_t source = 0;
    float weight = 0.0F;
  };
  // The output rows (or columns) from first to end, each with its taps.
  struct Span {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
  };
  static std::vector<std::vector<Tap>> taps(std::uint32_t from, std::uint32_t to);
  bool keeps_size() const;
  void make_output();
  void accumulate(std::uint32_t out_row, float weight, Span columns);
  void finish_rows_through(std::uint32_t source_row);

  PixelSize from_;
  DecodedImage out_;
  std::vector<std::vector<Tap>> columns_;
  std::vector<std::vector<Tap>> rows_;
  std::vector<float> line_;     // the current source row reduced across
  std::vector<float> sums_[2];  // the two output rows a source row can reach
  std::uint32_t pushed_ = 0;
  std::uint32_t next_out_ = 0;  // the first output row not finished
};

}  // namespace quorin::preview
