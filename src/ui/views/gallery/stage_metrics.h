#pragma once

#include <cstddef>
#include <optional>

#include "ui/views/details/row_decorations.h"
#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the gallery stage puts the current item: a preview card, or an
// icon (file) or tile (folder) above one caption line. `line` is the UI
// line height (font size + 8 x spacing); the tab-level functions read it
// from the settings.

float ui_line_height();

// The room for a preview card, leaving the caption line below it.
Rect stage_content_rect(const Rect& stage, float line);
// The largest icon or tile side; nothing is drawn when it is not positive.
float stage_icon_limit(const Rect& stage, float line);
// The top of an icon of side `side` whose block (icon, gap, caption) is
// centred, at least 16 px below the stage's top.
float stage_icon_top(const Rect& stage, float side, float line);

// The current item as the stage shows it.
struct StageItem {
  bool folder = false;       // a real folder: a tile instead of an icon
  bool hovered = false;      // the pointer rests on it
  bool card_preview = false; // paged, image, thumbnail or text preview
};
// The side of the current item's icon or tile, kept within the limit.
float stage_icon_side(const Tab& tab, const Rect& stage, const StageItem& item, float line);
std::optional<float> stage_caption_baseline(const Tab& tab, const Rect& stage, const StageItem& item);
// The icon or tile square; the tile grows while the tab's hovered row is
// the gallery's current row, unless the item is being renamed in place.
std::optional<Rect> stage_icon_rect(const Tab& tab, const Rect& stage, bool folder, bool renamed = false);
// Where the caption's name is edited in place: centred on the stage on the
// caption line, as wide as the name plus 48 px, at most 220 px and at most
// the stage less 32 px.
Rect stage_name_rect(const Rect& stage, float baseline, float name_width, float line);
// The caption line: the room a name keeps once its tag dots and archive
// mark have theirs (the stage less 16 px each side), and where name, dots
// and mark go. A name that fits is centred together with its marks; a
// longer one starts 16 px in and is cut to that room. The status line
// below shares the room.
struct StageCaptionLine {
  float name_x = 0;
  bool fits = false;
  NameMarks marks;
};
StageCaptionLine stage_caption_line(const Rect& stage, float name_width, std::size_t dots, bool archive);

// The current row when the point lies on the stage's icon or tile (edges
// included), so the pointer resting there hovers the current item.
std::optional<std::size_t> stage_item_at(const Tab& tab, const Rect& stage, float x, float y);

}  // namespace quorin::ui
