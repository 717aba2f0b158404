#pragma once

#include <optional>
#include <string_view>

#include "ui/views/preview/preview_lookup.h"
#include "text/font_context.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where an item's name lies in a pane's view, in pane-local pixels, for
// the inline editor; each reads the geometry its view's painter draws with.
// Details: from after the row's indent and icon to the name column's right
// edge (at least 60 px), one row high.
std::optional<Rect> item_name_rect_details(const Pane& pane, float width, float height, std::string_view path);
// The window rectangle of the item's name in the view of a pane laid out
// at `pane_rect`, where the inline editor sits: the details row's name
// cell, the icons view's name line under the icon, the gallery stage's
// caption, the columns view's row in its parent's column. None when the
// pane has no tabs or the item is not on screen.
std::optional<Rect> item_name_rect(const PreviewLookup& previews, const Pane& pane, const Rect& pane_rect,
                                   std::string_view path);

// Puts an editor over the item's name in the pane's view (laid out at
// `pane_rect`; none: not laid out), its text at the size the view shapes
// names at, or takes its box away while the name is not on screen.
void place_editor_in_pane(InlineEditor& editor, const PreviewLookup& previews, const Pane& pane,
                          const std::optional<Rect>& pane_rect, std::string_view path, text::FontContext& fonts);

}  // namespace quorin::ui
