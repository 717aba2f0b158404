#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/views/rename/batch_rename_session.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// The face and label colour of one match-mode toggle.
struct ToggleLook {
  std::optional<gpu::Color> face;  // none: no face
  gpu::Color label;
};
// Toggle `index` (0 wildcards, 1 regular expression) under match mode
// `mode` (0 plain, 1 wildcards, 2 regular expression).
ToggleLook match_toggle_look(const store::ThemePalette& palette, std::uint8_t mode, std::uint8_t index,
                             std::optional<std::uint8_t> hovered_index);

// The "*" and ".*" toggles at the right end of a search or filter box.
void draw_match_mode_toggles(gpu::DrawList& list, const store::ThemePalette& palette,
                             std::span<const InkCenteredLabel> labels, std::uint8_t mode,
                             std::optional<std::uint8_t> hovered_index, const Rect& box);

// An input box filled in bg_chrome: outlined in danger when in error, in
// the accent when focused, washed with the accent when only hovered.
void draw_input_box_opaque(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, bool focused,
                           bool hovered, bool error, const Rect& box, float radius);

// The folders (kind 0) or files (kind 1) visibility toggle; when `label`
// is given it follows the glyph.
void draw_visibility_toggle(gpu::DrawList& list, const store::ThemePalette& palette, bool on, bool hovered,
                            std::uint8_t kind, const text::TextLayout* label, const Rect& face,
                            std::uint16_t glyph_size);

// What the footer row and rename bar of one pane are drawn from.
struct FooterRowContext {
  const Pane& pane;
  const PaneRect& rect;
  const ToolbarLayout& layout;  // pane-local
  const SharedLabels& labels;
  const store::ThemePalette& palette;
  std::uint8_t match_mode = 0;
  std::optional<ToolbarHit> hover;  // the footer element under the pointer
  const BatchRenameSession* rename = nullptr;  // the batch rename of this pane
  RenameBarElement rename_hover = RenameBarElement::None;
  float font_size = 14;
  std::uint16_t glyph_size = 14;
};

// The footer row (filter box, toggles, count and placement button) and,
// during a batch rename on the pane, the rename bar above it, in layer 0.
void draw_pane_footer(gpu::FrameLayers& layers, const FooterRowContext& ctx);

}  // namespace quorin::ui
