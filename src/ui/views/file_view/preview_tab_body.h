#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gpu/draw_list.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/preview_tab_texts.h"

namespace quorin::ui {

// What a preview tab's body says this frame: its display state, and the
// message and extra lines shaped for it (none for a state without words).
struct PreviewTabBody {
  PlaceholderStatus status = PlaceholderStatus::None;
  std::string key;  // placeholder_key of what is shaped; empty: nothing
  std::optional<text::TextLayout> message;
  std::vector<text::TextLayout> extra_lines;
};

// Takes this frame's state and facts: the texts are shaped again only when
// they changed. True when the body changed.
bool follow_preview_tab_body(PreviewTabBody& body, PlaceholderStatus status, const PlaceholderFacts& facts,
                             float font_size, text::FontContext& fonts);

// The body's words over its content area (window pixels), after the card
// of a shown item has been painted: a red band with the message on top
// while the source is gone (state 4), the area washed red under the
// message while the file is gone (state 5); with no item shown, the
// message and its extra lines in the middle. Nothing for an area without
// width or height.
struct PreviewBodyPaint {
  const PreviewTabBody& body;
  Rect area;
  bool shows_item = false;
  float line = 0;  // the text line height
  std::uint16_t glyph_key = 14;
};
void draw_preview_tab_body(gpu::FrameLayers& layers, std::size_t layer, const PreviewBodyPaint& paint);

}  // namespace quorin::ui
