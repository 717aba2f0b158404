#include "ui/window/frame/preview_card_shaping.h"

#include <optional>
#include <string>

#include "preview/requests/file_kinds.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "store/settings/look_settings.h"
#include "text/shape_text.h"
#include "ui/kit/labels/digit_string.h"
#include "ui/views/panes/info_panel_rects.h"
#include "ui/views/panes/pane.h"
#include "ui/views/preview/card_shaping.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/window/frame/tab_media_frame.h"

namespace quorin::ui {

namespace {

template <typename Cache>
auto* owned_entry(Cache& cache, const preview::PreviewState& state, std::uint64_t key, const std::string& path) {
  const auto it = cache.find(key);
  if (it == cache.end() || !preview::key_belongs_to(state, key, path)) return static_cast<decltype(&it->second)>(nullptr);
  return &it->second;
}

struct CardFonts {
  text::FontContext& fonts;
  float size = 14;
  float digit_width = 0;

  CardTextShaper lines() const {
    return [this](std::string_view s) {
      return text::plain_text_layout(fonts, s, false, size, text_card_line_height(size));
    };
  }
  CardTextShaper cells() const {
    return [this](std::string_view s) { return text::plain_text_layout(fonts, s, true, size, sheet_row_height(size)); };
  }
  CardTextShaper labels() const {
    return [this](std::string_view s) { return text::shape_ui_label(fonts, s); };
  }
};

std::size_t shape_text_card(UiState& ui, const TabPreviewMemory* kept, const std::string& path, const Rect& card,
                            const CardFonts& f) {
  preview::TextPreview* text =
      owned_entry(ui.preview.text_cache, ui.preview, preview::main_preview_key(path), path);
  if (text == nullptr) return 0;
  const float scroll = kept != nullptr && kept->text_view.path == path ? kept->text_view.scroll : 0.0F;
  const std::optional<TextCardLayout> layout = text_card_layout(card, *text, f.size, f.digit_width, 0, scroll);
  if (!layout) return 0;
  return shape_text_window(*text, layout->start_line, layout->end_line, f.size, f.lines());
}

std::size_t shape_sheet_card(UiState& ui, const TabPreviewMemory* kept, const std::string& path, const Rect& card,
                             const CardFonts& f) {
  const bool remembered = kept != nullptr && kept->sheet_view.path == path;
  const std::uint64_t index = remembered ? kept->sheet_view.sheet : 0;
  const std::uint64_t key = preview::sheet_cache_key(path, index);
  preview::SheetPreview* sheet = owned_entry(ui.preview.sheet_cache, ui.preview, key, path);
  if (sheet == nullptr) return 0;
  std::size_t shaped = shape_sheet_fixed_labels(*sheet, f.size, f.labels());
  const float scroll_y = remembered ? kept->sheet_view.scroll_y : 0.0F;
  const std::optional<SheetCardLayout> layout = sheet_card_layout(card, *sheet, f.size, f.digit_width, 0, scroll_y);
  if (layout) shaped += shape_sheet_rows(*sheet, layout->first_row, layout->end_row, f.cells());
  return shaped;
}

}  // namespace

std::size_t shape_shown_preview_cards(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout,
                                      text::FontContext& fonts) {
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
    const TabPreviewMemory* kept = tab_memory(memory, tab);
    if (preview::is_text_file(*path)) shaped += shape_text_card(ui, kept, *path, *card, f);
    if (preview::is_spreadsheet_file(*path)) shaped += shape_sheet_card(ui, kept, *path, *card, f);
  }
  return shaped;
}

}  // namespace quorin::ui
