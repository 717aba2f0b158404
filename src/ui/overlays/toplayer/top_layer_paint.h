#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/toplayer/top_layer_state.h"
#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

// What every top-layer painter draws with: the top layer of the frame, the
// surface size, the palette and the glyph size of UI text.
struct TopLayerPaint {
  gpu::DrawList& layer;
  float width = 0;
  float height = 0;
  const store::ThemePalette& palette;
  std::uint16_t glyph_size = 0;

  gpu::Color color(store::PaletteEntry entry, float alpha) const;
  // A panel: its border over the rect and its fill inset by 1 px.
  void panel(const Rect& r, float radius, store::PaletteEntry fill, float alpha) const;
};

// Where the tooltip sits and how far its show animation has eased; none
// when it is not shown.
struct TooltipPlacement {
  Rect rect;
  float ease = 0;
};
std::optional<TooltipPlacement> place_tooltip(const Tooltip& tip, float surface_width, float surface_height);
// The baseline of line `i` in a tooltip whose top is `top`: lines from the
// separator on sit 9 px lower.
float tooltip_baseline(const Tooltip& tip, std::size_t i, float top);

// The frame-rate readout's box, none while it is off.
std::optional<Rect> frame_rate_rect(const FrameRateReadout& readout, float surface_height);
// The status line's box: right of the readout when that is on.
std::optional<Rect> status_line_rect(const TopLayer& top, float surface_height);

// The key reference card's columns: their width and the two heights.
struct KeyReferenceLayout {
  float column_width = 14;
  float heights[2] = {28, 28};
  float widest_key = 0;
};
KeyReferenceLayout key_reference_layout(const std::vector<VimReferenceSection>& sections);
// The card's rectangle before its open zoom.
Rect key_reference_card(const VimReferenceTexts& texts, float surface_width, float surface_height);

void draw_tooltip(const TopLayerPaint& p, const Tooltip& tip);
// What the transfer pill shows: its rows, the collapsed pill's summary,
// the shared ellipsis and the pointer, which the hovered row follows.
struct TransferPillScene {
  const TransferPill& pill;
  const std::optional<text::TextLayout>& summary;
  const text::TextLayout& ellipsis;
  float pointer_x = 0;
  float pointer_y = 0;
};
void draw_transfer_pill(const TopLayerPaint& p, const TransferPillScene& scene);
void draw_frame_rate(const TopLayerPaint& p, const FrameRateReadout& readout);
void draw_memory_overlay(const TopLayerPaint& p, const MemoryOverlay& overlay);
void draw_status_line(const TopLayerPaint& p, const TopLayer& top);
void draw_which_key(const TopLayerPaint& p, const WhichKeyPopup& popup);
void draw_key_reference(const TopLayerPaint& p, const VimKeyReference& reference);

}  // namespace quorin::ui
