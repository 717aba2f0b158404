/*
 * Prepares the text and sheet previews the panes are about to draw. For each laid-out pane it
 * finds the item shown by the active tab, its card rect and the tab's remembered scroll, then
 * shapes the lines or cells around the visible rows straight into the shared preview caches. Texts
 * take an extra step: the first pane to show one settles its wrapping for the frame, and its
 * scroll is then recomputed so the same line stays at the top. It has to run before painting,
 * which relies on the shaped results.
 */
#include "ui/window/frame/preview_card_shaping.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <string>

#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "preview/text/text_view_rows.h"
#include "text/shape_text.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/card_shaping.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

template <typename Cache>
auto* owned_entry(Cache& cache, const preview::PreviewState& state, std::uint64_t key, const std::string& path) {
  const auto it = cache.find(key);
  // An entry the state does not tie to this path counts as missing, even though its key matches.
  // The cast gives both returns the same pointer type, which the deduced return type requires.
  if (it == cache.end() || !preview::key_belongs_to(state, key, path)) return static_cast<decltype(&it->second)>(nullptr);
  return &it->second;
}

struct CardFonts {
  text::FontContext& fonts;
  float size = 14;
  float digit_width = 0;

  // The returned shaper, like the others here, keeps a pointer to this object, so it may be used
  // only while the CardFonts lives.
  CardTextShaper lines() const {
    return [this](std::string_view s) {
      return text::plain_text_layout(fonts, s, false, size, text_card_line_height(size));
    };
  }
  CardTextShaper wrapped_lines(float width) const {
    return [this, width](std::string_view s) {
      return text::plain_wrapped_text_layout(fonts, s, width, false, size, text_card_line_height(size));
    };
  }
  CardTextShaper cells() const {
    return [this](std::string_view s) { return text::plain_text_layout(fonts, s, true, size, sheet_row_height(size)); };
  }
  CardTextShaper labels() const {
    return [this](std::string_view s) { return text::shape_ui_label(fonts, s); };
  }
};

// A monospace cell is about this many font sizes wide: the first guess of
// how many columns a wrapped row holds, until its lines are shaped.
constexpr float kColumnWidthGuess = 0.6F;

// The entries whose wrapping this frame has decided already.
using WrapDecisions = std::unordered_set<const preview::TextPreview*>;

// Scroll that shows `line` at the top, within the text's scroll range.
float scroll_to_line(const preview::TextPreview& text, std::uint64_t line, float line_height, float text_height) {
  // Worked in double because a float loses whole pixels past about 16.7 million. With 100 rows of
  // height 20 and a text height of 400, the furthest scroll is 1600, so a line with 90 rows before
  // it gives 1600 and not 1800. A text shorter than the card gives 0.
  const auto rows = static_cast<double>(preview::text_view_row_count(text));
  const double most = std::max(static_cast<double>(line_height) * rows - static_cast<double>(text_height), 0.0);
  const auto top = static_cast<double>(preview::text_view_rows_before(text, line)) * line_height;
  return static_cast<float>(std::clamp(top, 0.0, most));
}

std::size_t shape_text_card(UiState& ui, TabPreviewMemory* kept, const std::string& path, const Rect& card,
                            const CardFonts& f, WrapDecisions& decided) {
  preview::TextPreview* text =
      owned_entry(ui.preview.text_cache, ui.preview, preview::main_preview_key(path), path);
  if (text == nullptr || text->lines.empty()) return 0;
  const bool remembered = kept != nullptr && kept->text_view.path == path;
  float scroll = remembered ? finite_or_zero(kept->text_view.scroll) : 0.0F;
  const float lh = text_card_line_height(f.size);
  const float text_height = card.height - 2 * kCardPadding;
  const std::uint64_t anchor =
      preview::text_view_line_at_row(*text, static_cast<std::uint64_t>(std::max(std::floor(scroll / lh), 0.0F))).first;
  // Later panes showing the same text take the first one's wrapping.
  bool rewrapped = false;
  if (decided.insert(text).second) {
    const TextWrap wrap = text_wrap_for(*text, store::text_wrap(), card.width, f.digit_width);
    // The guess scales with the font: at size 14 a column counts as 8.4 wide.
    rewrapped = apply_text_wrap(*text, wrap, kColumnWidthGuess * f.size);
  }
  // After a rewrap the old offset would land on another line, so the window to shape is found from
  // the anchor, for now with guessed row counts.
  if (rewrapped) scroll = scroll_to_line(*text, anchor, lh, text_height);
  const std::optional<TextCardLayout> layout = text_card_layout(card, *text, f.size, f.digit_width, 0, scroll);
  if (!layout) return 0;
  // Uses the width stored with the text and not this card's, so a second pane of another width
  // shapes lines that agree with the wrapping already decided.
  const CardTextShaper shape = text->wrap_index ? f.wrapped_lines(text->wrap_width) : f.lines();
  const std::size_t shaped = shape_text_window(*text, layout->start_line, layout->end_line, f.size, shape);
  // The shaped lines replaced their guessed rows: the anchor line goes to
  // the top again with the rows now known.
  if (rewrapped && remembered) kept->text_view.scroll = scroll_to_line(*text, anchor, lh, text_height);
  return shaped;
}

std::size_t shape_sheet_card(UiState& ui, const TabPreviewMemory* kept, const std::string& path, const Rect& card,
                             const CardFonts& f) {
  const bool remembered = kept != nullptr && kept->sheet_view.path == path;
  const std::uint64_t index = remembered ? kept->sheet_view.sheet : 0;
  // The sheet index is part of the key, so each sheet of a workbook has its own entry. A tab that
  // remembers another path starts at sheet 0, scrolled to the top.
  const std::uint64_t key = preview::sheet_cache_key(path, index);
  preview::SheetPreview* sheet = owned_entry(ui.preview.sheet_cache, ui.preview, key, path);
  if (sheet == nullptr) return 0;
  std::size_t shaped = shape_sheet_fixed_labels(*sheet, f.size, f.labels());
  const float scroll_y = remembered ? kept->sheet_view.scroll_y : 0.0F;
  const std::optional<SheetCardLayout> layout = sheet_card_layout(card, *sheet, f.size, f.digit_width, 0, scroll_y);
  // Without a layout no cells are shaped, but the fixed labels above still are and still count.
  if (layout) shaped += shape_sheet_rows(*sheet, layout->first_row, layout->end_row, f.cells());
  return shaped;
}

}  // namespace

std::size_t shape_shown_preview_cards(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout,
                                      text::FontContext& fonts) {
  WrapDecisions decided;
  const CardFonts f{.fonts = fonts, .size = store::font_size(), .digit_width = widest_digit_width(ui.shared_labels.digits)};
  std::size_t shaped = 0;
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const Tab& tab = active_tab(*pane);
    const std::optional<std::string> path = shown_preview_item(ui, tab);
    if (!path) continue;
    const std::optional<Rect> card = info_panel_rect_in_window(*pane, layout);
    if (!card) continue;
    // Looked up with find so that a tab without memory gets no entry made for it; the shapers take
    // the null as scroll 0.
    const auto found = memory.tabs.find(tab.tab_id);
    TabPreviewMemory* kept = found == memory.tabs.end() ? nullptr : &found->second;
    if (preview::is_text_file(*path)) shaped += shape_text_card(ui, kept, *path, *card, f, decided);
    if (preview::is_spreadsheet_file(*path)) shaped += shape_sheet_card(ui, kept, *path, *card, f);
  }
  return shaped;
}

}  // namespace quorin::ui
