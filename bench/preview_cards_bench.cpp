// How a text card and a spreadsheet card paint when what they show grows:
// a text of 100 lines against one of 1,000,000, a sheet of 10 x 10 cells
// against one of 100,000 x 200, each card scrolled to the middle and
// prepared as the frame's shaping pass leaves it (the lines or rows around
// the visible ones shaped). Goal: the large one takes at most 1.2 times the
// small one's time per paint, since a card visits only what is visible.
// The large sheet's cells outside the shaped band are empty: the card never
// visits them, and filling 20 million cells would only measure memory.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_line.h"
#include "preview/sheets/sheet_preview.h"
#include "preview/text/text_preview.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "time_in_turns.h"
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
// Both cards are small enough that the small text and sheet fill them.
constexpr ui::Rect kCard{0, 0, 900, 700};
constexpr ui::Rect kSheetCard{0, 0, 520, 240};
constexpr int kRounds = 31;
constexpr int kPaintsPerRound = 200;

// Monospace-like layouts: one glyph per byte, 8 px each.
text::TextLayout mono(std::string_view s) {
  text::TextLayout layout;
  layout.text = std::string(s);
  text::LayoutRun run;
  for (std::uint32_t i = 0; i < s.size(); ++i) {
    layout.glyphs.push_back(text::PlacedGlyph{.glyph_id = static_cast<unsigned char>(s[i]),
                                              .x = 8.0F * static_cast<float>(i),
                                              .advance = 8.0F,
                                              .start = i,
                                              .end = i + 1});
  }
  run.end = static_cast<std::uint32_t>(s.size());
  run.glyph_end = static_cast<std::uint32_t>(layout.glyphs.size());
  run.width = 8.0F * static_cast<float>(s.size());
  layout.runs.push_back(run);
  return layout;
}

const ui::CardTextShaper kShaper = [](std::string_view s) { return mono(s); };

std::array<text::TextLayout, 10> digit_labels() {
  std::array<text::TextLayout, 10> digits;
  for (int d = 0; d < 10; ++d) digits[static_cast<std::size_t>(d)] = mono(std::string(1, static_cast<char>('0' + d)));
  return digits;
}

struct TextCase {
  preview::TextPreview text;
  float scroll = 0;
};

TextCase text_case(std::size_t lines, const std::array<text::TextLayout, 10>& digits) {
  TextCase c;
  // Lines of one length, so both texts draw as many glyphs.
  char line[64];
  for (std::size_t i = 0; i < lines; ++i) {
    std::snprintf(line, sizeof line, "value_%07zu = compute(%07zu);", i, i * 7 % 10'000'000);
    c.text.lines.emplace_back(line);
  }
  c.text.spans.resize(lines);
  const float lh = ui::text_card_line_height(kFont);
  c.scroll = std::max(0.0F, lh * static_cast<float>(lines) / 2 - kCard.height / 2);
  const auto layout = ui::text_card_layout(kCard, c.text, kFont, ui::widest_digit_width(digits), 0, c.scroll);
  ui::shape_text_window(c.text, layout->start_line, layout->end_line, kFont, kShaper);
  return c;
}

struct SheetCase {
  preview::SheetPreview sheet;
  float scroll = 0;
};

SheetCase sheet_case(std::size_t rows, std::size_t cols, const std::array<text::TextLayout, 10>& digits) {
  SheetCase c;
  preview::SheetPreview& s = c.sheet;
  s.sheet_names = {"Data", "More"};
  s.total_rows = static_cast<std::uint32_t>(rows);
  s.total_cols = static_cast<std::uint32_t>(cols);
  s.shown_cols = static_cast<std::uint32_t>(cols);
  s.col_widths.assign(cols, 8.0F);
  s.rows.resize(rows);
  c.scroll = std::max(0.0F, ui::sheet_row_height(kFont) * static_cast<float>(rows) / 2 - kSheetCard.height / 2);
  ui::shape_sheet_fixed_labels(s, kFont, kShaper);
  const auto layout = ui::sheet_card_layout(kSheetCard, s, kFont, ui::widest_digit_width(digits), 0, c.scroll);
  const std::size_t band_start = layout->first_row > ui::kSheetShapeMargin ? layout->first_row - ui::kSheetShapeMargin : 0;
  const std::size_t band_end = std::min(rows, layout->end_row + ui::kSheetShapeMargin);
  for (std::size_t r = band_start; r < band_end; ++r) {
    for (std::size_t j = 0; j < cols; ++j) s.rows[r].push_back({"1234.5", true});
  }
  ui::shape_sheet_rows(s, layout->first_row, layout->end_row, kShaper);
  return c;
}

template <typename Paint>
double seconds_per_paint(Paint paint) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPaintsPerRound; ++i) paint();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kPaintsPerRound;
}

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Medians over rounds in which the two take turns at going first.
template <typename Small, typename Large>
void compare(const char* work, Small small, Large large) {
  std::vector<double> ours, anchor;
  bool large_first = true;
  for (int round = 0; round < kRounds; ++round) {
    const auto t = quorin::bench::time_in_turns(large_first, [&] { return seconds_per_paint(large); },
                                                [&] { return seconds_per_paint(small); });
    ours.push_back(t.ours);
    anchor.push_back(t.anchor);
  }
  quorin::bench::print_bench_ratio_line(work, median(ours) * 1e6, median(anchor) * 1e6, 1.2);
}

}  // namespace

int main() {
  const auto digits = digit_labels();
  const quorin::store::ThemePalette palette{};
  const TextCase small_text = text_case(100, digits);
  const TextCase large_text = text_case(1'000'000, digits);
  const auto paint_text = [&](const TextCase& c) {
    return [&] {
      gpu::FrameLayers frame(1000, 800);
      ui::draw_text_card(frame, 1,
                         ui::TextCardPaint{.card = kCard,
                                           .text = &c.text,
                                           .digits = &digits,
                                           .notice = nullptr,
                                           .scroll_x = 0,
                                           .scroll_y = c.scroll,
                                           .font_size = kFont,
                                           .palette = &palette,
                                           .marks = {}});
    };
  };
  compare("text_card_1m_lines_vs_100_us", paint_text(small_text), paint_text(large_text));

  const SheetCase small_sheet = sheet_case(10, 10, digits);
  const SheetCase large_sheet = sheet_case(100'000, 200, digits);
  const auto paint_sheet = [&](const SheetCase& c) {
    return [&] {
      gpu::FrameLayers frame(1000, 800);
      ui::draw_sheet_card(frame, 1,
                          ui::SheetCardPaint{.card = kSheetCard,
                                             .sheet = &c.sheet,
                                             .digits = &digits,
                                             .font_size = kFont,
                                             .scroll_x = 0,
                                             .scroll_y = c.scroll,
                                             .palette = &palette,
                                             .view = {}});
    };
  };
  compare("sheet_card_100k_x_200_vs_10_x_10_us", paint_sheet(small_sheet), paint_sheet(large_sheet));
  return 0;
}
