#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fs/tabs/preview_view.h"
#include "gpu/draw_list.h"
#include "preview/text/text_preview.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/digit_string.h"

namespace quorin::ui {

// One find match in a text card: bytes [start, end) of a line.
struct TextFindMatch {
  std::uint64_t line = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

struct TextCaret {
  bool visible = false;
  std::uint64_t line = 0;
  std::uint32_t byte = 0;
};

// What the user marked in the card: the selection (either end may come
// first), the caret, and the find matches sorted by line with the current
// one.
struct TextCardMarks {
  fs::TextPreviewSelection selection{};
  TextCaret caret{};
  std::span<const TextFindMatch> matches{};
  std::optional<std::size_t> current_match{};
};

// Everything a text card is painted from.
struct TextCardPaint {
  Rect card{};
  const preview::TextPreview* text = nullptr;
  const DigitLabels* digits = nullptr;
  const text::TextLayout* notice = nullptr;  // shown below the last line of a text cut at its load limit
  float scroll_x = 0;
  float scroll_y = 0;
  float font_size = 14;
  const store::ThemePalette* palette = nullptr;
  TextCardMarks marks{};
};

// Paints the card: numbered lines, find matches, the selection (with a
// stub after each line break it spans), the caret when nothing is
// selected, the coloured text and the load-limit notice. Lines not
// prepared yet are left blank; painting never shapes.
void draw_text_card(gpu::FrameLayers& frame, std::size_t layer, const TextCardPaint& paint);

}  // namespace quorin::ui
