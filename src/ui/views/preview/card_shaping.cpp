/*
 * Shapes the text of the text and spreadsheet cards, and keeps the results in the preview records
 * so that scrolling shapes only what comes into view. Lines and sheet rows each live in a window
 * of consecutive items with a start index, which move_window slides along. A change of font size
 * drops what was shaped, and a change of wrapping empties the line window. For text,
 * apply_text_wrap therefore belongs before shape_text_window; for sheets, shape_sheet_fixed_labels
 * belongs before shape_sheet_rows.
 */
#include "ui/views/preview/card_shaping.h"

#include <cmath>
#include <algorithm>
#include <memory>
#include <vector>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "preview/sheets/sheet_cell_text.h"
#include "preview/text/text_view_rows.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/card_metrics.h"

namespace quorin::ui {

namespace {

using preview::SharedLayout;

// The window [start, start + size) that covers [first, end) with the margin
// on each side, cut to [0, count).
struct Window {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};
Window window_around(std::uint64_t first, std::uint64_t end, std::uint64_t margin, std::uint64_t count) {
  // The comparison keeps the unsigned subtraction from wrapping below zero. With margin 5 and
  // count 22, the range [10, 20) becomes [5, 22).
  return Window{.start = first > margin ? first - margin : 0, .end = std::min(count, end + margin)};
}

// Moves a kept window of items to `to`, taking over what both hold and
// making the rest with `make`; returns how many were made.
template <typename Item, typename Make>
std::size_t move_window(std::vector<Item>& items, std::uint64_t& start, Window to, Make make) {
  std::vector<Item> moved;
  moved.reserve(to.end - to.start);
  std::size_t made = 0;
  for (std::uint64_t i = to.start; i < to.end; ++i) {
    // Testing i >= start first keeps i - start from wrapping. With items 10 to 19 kept and a move
    // to [15, 25), 15 to 19 are taken over, 20 to 24 are made, and 5 is returned.
    if (i >= start && i - start < items.size()) {
      moved.push_back(std::move(items[i - start]));
    } else {
      moved.push_back(make(i));
      ++made;
    }
  }
  // List and start change together, and only after the loop, which still finds the old items by
  // the old start.
  items = std::move(moved);
  start = to.start;
  return made;
}

bool covers(std::uint64_t start, std::size_t size, std::uint64_t first, std::uint64_t end) {
  return first >= start && end <= start + size;
}

SharedLayout shared(text::TextLayout layout) { return std::make_shared<const text::TextLayout>(std::move(layout)); }

std::string count_text(std::uint64_t n) { return std::to_string(n); }

}  // namespace

std::size_t shape_text_window(preview::TextPreview& text, std::uint64_t first, std::uint64_t end, float font_size,
                              const CardTextShaper& shape) {
  if (text.shaped_font_size != font_size) {
    // The drop resets the stored size to 0, so the new size must be set after it; the other way
    // round, each call would shape everything again.
    drop_shaped_text(text);
    text.shaped_font_size = font_size;
  }
  end = std::min<std::uint64_t>(end, text.lines.size());
  // Nothing is shaped while the visible lines lie within the kept window; the margin lets small
  // scrolls pass without work.
  if (first >= end || covers(text.window_start, text.line_window.size(), first, end)) return 0;
  const Window to = window_around(first, end, kTextShapeMargin, text.lines.size());
  return move_window(text.line_window, text.window_start, to, [&](std::uint64_t line) {
    SharedLayout layout = shared(shape(text.lines[line]));
    // Holds the widest line shaped so far; it does not shrink when that line leaves the window.
    text.shaped_width = std::max(text.shaped_width, text::text_width(*layout));
    // The index takes the row count the shaped line really has, so its rows match what is drawn.
    if (text.wrap_index) preview::set_wrap_rows(*text.wrap_index, line, layout->runs.size());
    return layout;
  });
}

TextWrap text_wrap_for(const preview::TextPreview& text, bool wrap, float card_width, float digit_width) {
  if (!wrap) return {};
  const auto digits = static_cast<float>(decimal_digits(std::max<std::uint64_t>(text.lines.size(), 1)));
  // Takes off the padding on both sides, the line-number column and the gap after it. With 1500
  // lines, a digit width of 8 and a card of 400, that leaves 400 - 16 - 32 - 8 = 344. An empty
  // text still counts one digit.
  const float width = card_width - 2 * kCardPadding - digits * digit_width - kCardPadding;
  // Also false for a width that is not a number.
  if (!(width >= 8 * digit_width) || !(width > 0)) return {};
  return TextWrap{.on = true, .width = width};
}

bool apply_text_wrap(preview::TextPreview& text, TextWrap wrap, float column_width) {
  const bool wraps = text.wrap_index.has_value();
  if (!wrap.on) {
    if (!wraps) return false;
    text.wrap_index.reset();
    text.wrap_width = 0;
  } else {
    // Changes under half a pixel are ignored, so tiny differences in card width do not throw away
    // the shaped lines.
    if (wraps && std::abs(text.wrap_width - wrap.width) < 0.5F) return false;
    // A new width counts the rows again from the widths the index keeps.
    const float columns = wrap.width / std::max(column_width, 1.0F);
    if (wraps) {
      preview::rewrap_index(*text.wrap_index, columns);
    } else {
      text.wrap_index = preview::build_wrap_index(text.lines, columns);
    }
    text.wrap_width = wrap.width;
  }
  // The kept lines were shaped for the former wrapping. The font size stays as it is, so the next
  // shape_text_window call simply fills the empty window.
  text.line_window.clear();
  text.window_start = 0;
  text.shaped_width = 0.0F;
  return true;
}

SheetLabelTexts sheet_label_texts(const preview::SheetPreview& sheet) {
  using i18n::TextId;
  SheetLabelTexts out{.empty = std::string(i18n::tr(TextId::sheet_empty)), .cut_notice = {}};
  const bool rows_cut = sheet.total_rows > sheet.rows.size();
  const bool cols_cut = sheet.total_cols > sheet.shown_cols;
  const std::string shown_rows = count_text(sheet.rows.size());
  const std::string shown_cols = count_text(sheet.shown_cols);
  const std::string total_rows = count_text(sheet.total_rows);
  const std::string total_cols = count_text(sheet.total_cols);
  // When nothing is cut this falls through to the columns text, which is then not used.
  const TextId id = rows_cut && cols_cut ? TextId::sheet_cap_marker_both
                    : rows_cut           ? TextId::sheet_cap_marker_rows
                                         : TextId::sheet_cap_marker_cols;
  if (rows_cut || cols_cut) {
    out.cut_notice = i18n::format_placeholders(i18n::tr(id), {{"shown_rows", shown_rows},
                                                              {"shown_cols", shown_cols},
                                                              {"total_rows", total_rows},
                                                              {"total_cols", total_cols}});
  }
  return out;
}

std::size_t shape_sheet_fixed_labels(preview::SheetPreview& sheet, float font_size, const CardTextShaper& label) {
  preview::SheetLabels& labels = sheet.labels;
  if (labels.font_size == font_size) return 0;
  // Clears the rows as well as the labels, as both belong to the old size. The lists below are
  // only appended to, so without this each new size would add a second set of names.
  drop_shaped_sheet(sheet);
  labels.font_size = font_size;
  std::size_t shaped = 0;
  const auto make = [&](std::string_view text) {
    ++shaped;
    return shared(label(text));
  };
  for (std::uint32_t j = 0; j < sheet.shown_cols; ++j) labels.columns.push_back(make(preview::column_name(sheet.first_col + j)));
  for (const std::string& name : sheet.sheet_names) labels.sheet_names.push_back(make(name));
  const SheetLabelTexts texts = sheet_label_texts(sheet);
  labels.empty = make(texts.empty);
  if (!texts.cut_notice.empty()) labels.cut_notice = make(texts.cut_notice);
  // For 26 columns, 3 sheet names and a cut sheet this is 26 + 3 + 1 + 1 = 31.
  return shaped;
}

std::size_t shape_sheet_rows(preview::SheetPreview& sheet, std::size_t first_row, std::size_t end_row,
                             const CardTextShaper& cell) {
  preview::SheetLabels& labels = sheet.labels;
  end_row = std::min(end_row, sheet.rows.size());
  // The font size is not checked here: rows kept from an old size go only when
  // shape_sheet_fixed_labels drops them.
  if (first_row >= end_row || covers(labels.first_row, labels.rows.size(), first_row, end_row)) return 0;
  const Window to = window_around(first_row, end_row, kSheetShapeMargin, sheet.rows.size());
  std::size_t shaped = 0;
  move_window(labels.rows, labels.first_row, to, [&](std::uint64_t row) {
    std::vector<SharedLayout> cells;
    for (const preview::SheetCell& c : sheet.rows[row]) {
      // An empty cell keeps its place as a null layout, so positions still match the sheet's
      // columns; whoever reads the row must expect null.
      cells.push_back(c.text.empty() ? nullptr : shared(cell(c.text)));
      shaped += c.text.empty() ? 0 : 1;
    }
    return cells;
  });
  // Counts shaped cells, not rows, which is why the result of move_window is not used.
  return shaped;
}

void drop_shaped_text(preview::TextPreview& text) {
  // The wrap index and its width stay, since they are apply_text_wrap's to change.
  text.line_window.clear();
  text.window_start = 0;
  text.shaped_width = 0.0F;
  text.shaped_font_size = 0.0F;
}

void drop_shaped_sheet(preview::SheetPreview& sheet) { sheet.labels = preview::SheetLabels{}; }

}  // namespace quorin::ui
