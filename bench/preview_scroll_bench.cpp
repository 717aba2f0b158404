// A text of 1,000,000 lines (wrapping) and a sheet of 100,000 rows, each
// scrolled down one row per frame for 3,000 frames; every frame runs the
// frame's shaping pass for the card and paints it. Goals: under 2 ms a
// frame (the 99th percentile and the slowest), on average at most one line
// or row shaped per frame (only the rows that come into view), and the
// large text's mean frame time at most 1.2 times that of a 10,000-line one
// (flat in file size).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_line.h"
#include "preview/sheets/sheet_preview.h"
#include "preview/text/text_preview.h"
#include "preview/text/text_view_rows.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/card_shaping.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/sheet_card_paint.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/views/preview/text_card_paint.h"

namespace {

namespace ui = quorin::ui;
namespace preview = quorin::preview;
namespace text = quorin::text;
namespace gpu = quorin::gpu;

constexpr float kFont = 14.0F;
constexpr ui::Rect kCard{0, 0, 900, 700};
constexpr int kFrames = 3000;

// Monospace-like layouts, 8 px a glyph, wrapped every `per_row` glyphs
// (0: one row); each call counted.
struct CountingShaper {
  std::size_t calls = 0;
  std::uint32_t per_row = 0;
  text::TextLayout operator()(std::string_view s) {
    ++calls;
    text::TextLayout layout;
    layout.text = std::string(s);
    const auto n = static_cast<std::uint32_t>(s.size());
    const std::uint32_t row = per_row == 0 ? std::max<std::uint32_t>(n, 1) : per_row;
    for (std::uint32_t start = 0; start < n || (n == 0 && start == 0); start += row) {
      text::LayoutRun run;
      run.start = start;
      run.glyph_begin = static_cast<std::uint32_t>(layout.glyphs.size());
      for (std::uint32_t i = start; i < n && i < start + row; ++i) {
        layout.glyphs.push_back(text::PlacedGlyph{.glyph_id = static_cast<unsigned char>(s[i]),
                                                  .x = 8.0F * static_cast<float>(i - start),
                                                  .advance = 8.0F,
                                                  .start = i,
                                                  .end = i + 1});
      }
      run.end = std::min(n, start + row);
      run.glyph_end = static_cast<std::uint32_t>(layout.glyphs.size());
      run.width = 8.0F * static_cast<float>(run.glyph_end - run.glyph_begin);
      layout.runs.push_back(run);
      if (n == 0) break;
    }
    return layout;
  }
};

ui::DigitLabels digit_labels() {
  CountingShaper shaper;
  ui::DigitLabels digits;
  for (int d = 0; d < 10; ++d) digits[static_cast<std::size_t>(d)] = shaper(std::string(1, static_cast<char>('0' + d)));
  return digits;
}

struct Run {
  double worst_ms = 0;
  double p99_ms = 0;
  double mean_ms = 0;
  double shaped_per_frame = 0;
};

template <typename Frame>
Run scroll(Frame frame, const std::size_t& shaped) {
  Run run;
  double total = 0;
  const std::size_t before = shaped;
  std::vector<double> times;
  for (int f = 0; f < kFrames; ++f) {
    const auto start = std::chrono::steady_clock::now();
    frame(f);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    times.push_back(ms);
    total += ms;
  }
  std::ranges::sort(times);
  run.worst_ms = times.back();
  run.p99_ms = times[times.size() * 99 / 100];
  run.mean_ms = total / kFrames;
  run.shaped_per_frame = static_cast<double>(shaped - before) / kFrames;
  return run;
}

Run scroll_text(std::size_t lines, const ui::DigitLabels& digits, const quorin::store::ThemePalette& palette) {
  preview::TextPreview t;
  char line[160];
  for (std::size_t i = 0; i < lines; ++i) {
    // Every fifth line is long enough to wrap.
    std::snprintf(line, sizeof line, i % 5 == 0 ? "%07zu %0120zu" : "value_%07zu = compute(%zu);", i, i * 7);
    t.lines.emplace_back(line);
  }
  t.spans.resize(lines);
  const float dw = ui::widest_digit_width(digits);
  CountingShaper shaper{.calls = 0, .per_row = 100};
  ui::apply_text_wrap(t, ui::text_wrap_for(t, true, kCard.width, dw), 8.0F);
  const float lh = ui::text_card_line_height(kFont);
  const float from = lh * static_cast<float>(lines) / 3;
  const ui::CardTextShaper shape = [&shaper](std::string_view s) { return shaper(s); };
  auto frame = [&](int f) {
    const float scroll = from + lh * static_cast<float>(f);
    const auto layout = ui::text_card_layout(kCard, t, kFont, dw, 0, scroll);
    if (layout) ui::shape_text_window(t, layout->start_line, layout->end_line, kFont, shape);
    gpu::FrameLayers layers(1000, 800);
    ui::draw_text_card(layers, 1,
                       ui::TextCardPaint{.card = kCard, .text = &t, .digits = &digits, .notice = nullptr, .scroll_x = 0,
                                         .scroll_y = scroll, .font_size = kFont, .palette = &palette, .marks = {}});
  };
  frame(-1);  // the first window, shaped once when the text shows
  return scroll(frame, shaper.calls);
}

Run scroll_sheet(std::size_t rows, const ui::DigitLabels& digits, const quorin::store::ThemePalette& palette) {
  preview::SheetPreview s;
  s.sheet_names = {"Data"};
  s.total_rows = static_cast<std::uint32_t>(rows);
  s.total_cols = 20;
  s.shown_cols = 20;
  s.col_widths.assign(20, 8.0F);
  s.rows.assign(rows, std::vector<preview::SheetCell>(20, preview::SheetCell{"1234.5", true}));
  CountingShaper shaper;
  const ui::CardTextShaper shape = [&shaper](std::string_view v) { return shaper(v); };
  ui::shape_sheet_fixed_labels(s, kFont, shape);
  const float dw = ui::widest_digit_width(digits);
  const float rh = ui::sheet_row_height(kFont);
  const float from = rh * static_cast<float>(rows) / 3;
  auto frame = [&](int f) {
    const float scroll = from + rh * static_cast<float>(f);
    const auto layout = ui::sheet_card_layout(kCard, s, kFont, dw, 0, scroll);
    if (layout) ui::shape_sheet_rows(s, layout->first_row, layout->end_row, shape);
    gpu::FrameLayers layers(1000, 800);
    ui::draw_sheet_card(layers, 1,
                        ui::SheetCardPaint{.card = kCard, .sheet = &s, .digits = &digits, .font_size = kFont,
                                           .scroll_x = 0, .scroll_y = scroll, .palette = &palette, .view = {}});
  };
  frame(-1);
  // Each row holds 20 cells: counted per row.
  Run run = scroll(frame, shaper.calls);
  run.shaped_per_frame /= 20;
  return run;
}

}  // namespace

int main() {
  const ui::DigitLabels digits = digit_labels();
  const quorin::store::ThemePalette palette{};
  const Run small = scroll_text(10'000, digits, palette);
  const Run large = scroll_text(1'000'000, digits, palette);
  // The slowest frames are those that move the shaped window (every 200
  // rows); the 99th percentile leaves out a machine's stray pauses.
  quorin::bench::print_bench_line("text_1m_lines_scroll_p99_frame_ms", large.p99_ms, 2.0);
  quorin::bench::print_bench_line("text_1m_lines_scroll_worst_frame_ms", large.worst_ms, 2.0);
  quorin::bench::print_bench_line("text_1m_lines_scroll_lines_shaped_per_frame", large.shaped_per_frame, 1.0);
  quorin::bench::print_bench_ratio_line("text_1m_vs_10k_lines_scroll_mean_frame", large.mean_ms * 1000,
                                        small.mean_ms * 1000, 1.2);
  const Run sheet = scroll_sheet(100'000, digits, palette);
  quorin::bench::print_bench_line("sheet_100k_rows_scroll_p99_frame_ms", sheet.p99_ms, 2.0);
  quorin::bench::print_bench_line("sheet_100k_rows_scroll_worst_frame_ms", sheet.worst_ms, 2.0);
  quorin::bench::print_bench_line("sheet_100k_rows_scroll_rows_shaped_per_frame", sheet.shaped_per_frame, 1.0);
  return 0;
}
