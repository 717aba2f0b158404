/*
 * Shrinks a picture row by row with area averaging. The constructor works out, for both axes,
 * which source indices feed each output index and with what weight. Each pushed row is first
 * reduced across into line_, then added with its row weight into the running sums of the output
 * rows it reaches; a sum whose last source row has passed is rounded into the output and cleared.
 * pushed_ counts source rows and next_out_ the finished output rows, so rows must come in order,
 * and finish() fills in the missing ones as clear.
 */
#include "preview/raster/row_area_reducer.h"

#include <algorithm>
#include <cmath>

namespace quorin::preview {

// For each output index, the source indices it covers with their shares,
// normalised so the shares add up to 1; the sources of one output index
// follow each other.
std::vector<std::vector<RowAreaReducer::Tap>> RowAreaReducer::taps(std::uint32_t from, std::uint32_t to) {
  std::vector<std::vector<Tap>> out(to);
  // Reducing 5 to 2 gives a step of 2.5: output 0 takes sources 0 and 1 whole and half of 2,
  // weights 0.4, 0.4 and 0.2; output 1 takes the other half of 2, then 3 and 4.
  const double step = static_cast<double>(from) / to;
  for (std::uint32_t o = 0; o < to; ++o) {
    const double start = o * step;
    // Held to `from`, since (o + 1) * step can round to just above it.
    const double end = std::min<double>((o + 1) * step, from);
    double total = 0.0;
    for (auto s = static_cast<std::uint32_t>(start); s < from && s < end; ++s) {
      const double share = std::min<double>(s + 1, end) - std::max<double>(s, start);
      if (share <= 0.0) continue;
      out[o].push_back({s, static_cast<float>(share)});
      total += share;
    }
    for (Tap& t : out[o]) t.weight = static_cast<float>(t.weight / total);
  }
  return out;
}

RowAreaReducer::RowAreaReducer(PixelSize from, PixelSize to)
    : from_(from),
      out_{{}, to.width, to.height},
      columns_(taps(from.width, to.width)),
      rows_(taps(from.height, to.height)),
      line_(std::size_t{to.width} * 4),
      sums_{std::vector<float>(std::size_t{to.width} * 4), std::vector<float>(std::size_t{to.width} * 4)} {}

bool RowAreaReducer::keeps_size() const { return from_.width == out_.width && from_.height == out_.height; }

void RowAreaReducer::make_output() {
  if (out_.pixels.empty()) out_.pixels.resize(std::size_t{out_.width} * out_.height * 4);
}

void RowAreaReducer::push_row(std::span<const std::uint8_t> rgba, std::uint32_t first) {
  // Rows past the picture's height are ignored, which also keeps pushed_ from passing it.
  if (pushed_ >= from_.height) return;
  const std::uint32_t source = pushed_;
  const std::uint64_t given = rgba.size() / 4;
  // Pixels past the row's end are cut off, and a `first` outside the row leaves an empty range.
  // The sum is taken in 64 bits, so it can't wrap.
  const std::uint32_t end =
      first < from_.width ? static_cast<std::uint32_t>(std::min<std::uint64_t>(from_.width, first + given)) : first;
  if (keeps_size()) {
    // Every share is whole: the row is the output row.
    make_output();
    std::copy_n(rgba.data(), std::size_t{end - first} * 4,
                out_.pixels.data() + (std::size_t{source} * out_.width + first) * 4);
    next_out_ = ++pushed_;
    return;
  }
  if (first < end) {
    // Only the output columns that reach the given pixels change: the
    // clear rest adds nothing to any sum.
    const auto reaches_first = [&](const std::vector<Tap>& col) { return col.empty() || col.back().source < first; };
    const auto before_end = [&](const std::vector<Tap>& col) { return !col.empty() && col.front().source < end; };
    // The sources rise from one output column to the next, so the affected columns are one run and
    // both its ends can be found by binary search.
    const auto begin_it = std::partition_point(columns_.begin(), columns_.end(), reaches_first);
    const auto end_it = std::partition_point(begin_it, columns_.end(), before_end);
    const Span columns{static_cast<std::uint32_t>(begin_it - columns_.begin()),
                       static_cast<std::uint32_t>(end_it - columns_.begin())};
    for (std::uint32_t x = columns.first; x < columns.end; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& col : columns_[x]) {
        // The columns at either end of the run may also cover pixels outside the given ones; those
        // are clear and add nothing.
        if (col.source < first || col.source >= end) continue;
        const std::uint8_t* p = rgba.data() + std::size_t{col.source - first} * 4;
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * col.weight;
      }
      // Columns outside the run keep values from an earlier row, so accumulate() must be given the
      // same run.
      for (int c = 0; c < 4; ++c) line_[std::size_t{x} * 4 + c] = acc[c];
    }
    // A source row reaches the first unfinished output row and at most the
    // one after it.
    for (std::uint32_t o = next_out_; o < std::min<std::uint32_t>(next_out_ + 2, out_.height); ++o) {
      const std::vector<Tap>& taps = rows_[o];
      if (taps.empty() || source < taps.front().source) continue;
      // The sources of one output row are consecutive, so the tap is found by its offset from the
      // first one.
      const std::size_t index = source - taps.front().source;
      if (index < taps.size() && taps[index].source == source) accumulate(o, taps[index].weight, columns);
    }
  }
  ++pushed_;
  finish_rows_through(source);
}

void RowAreaReducer::accumulate(std::uint32_t out_row, float weight, Span columns) {
  // The two output rows that can be open at once are neighbours, so odd and even rows never share
  // a sum.
  std::vector<float>& sum = sums_[out_row % 2];
  for (std::size_t i = std::size_t{columns.first} * 4; i < std::size_t{columns.end} * 4; ++i) sum[i] += line_[i] * weight;
}

void RowAreaReducer::push_clear_rows(std::uint32_t count) {
  if (keeps_size()) {
    // The skipped rows need no writing: make_output() fills the picture with zeros.
    next_out_ = pushed_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{pushed_} + count, from_.height));
    return;
  }
  for (std::uint32_t i = 0; i < count && pushed_ < from_.height; ++i) {
    ++pushed_;
    finish_rows_through(pushed_ - 1);
  }
}

void RowAreaReducer::finish_rows_through(std::uint32_t source_row) {
  while (next_out_ < out_.height && (rows_[next_out_].empty() || rows_[next_out_].back().source <= source_row)) {
    // Made when its first row is done: a decode that fails before costs
    // nothing of the output's size.
    make_output();
    std::vector<float>& sum = sums_[next_out_ % 2];
    std::uint8_t* dst = out_.pixels.data() + std::size_t{next_out_} * out_.width * 4;
    for (std::size_t i = 0; i < sum.size(); ++i) {
      dst[i] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[i]), 0L, 255L));
    }
    // The same buffer next serves the output row two further on, which must start from zero.
    std::fill(sum.begin(), sum.end(), 0.0F);
    ++next_out_;
  }
}

DecodedImage RowAreaReducer::finish() {
  push_clear_rows(from_.height - pushed_);
  if (keeps_size()) make_output();
  // from_.height lies past the last source index, so whatever output rows are still open are
  // finished here.
  finish_rows_through(from_.height);
  return std::move(out_);
}

}  // namespace quorin::preview
