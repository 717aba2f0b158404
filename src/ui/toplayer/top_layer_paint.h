#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/rect.h"
#include "ui/toplayer/top_layer_state.h"

namespace quorin::ui {

struct UiState;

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
void draw_transfer_pill(const TopLayerPaint& p, const UiState& ui);
void draw_frame_rate(const TopLayerPaint& p, const FrameRateReadout& readout);
void draw_perf_lines(const TopLayerPaint& p, const PerfLines& lines);
void draw_status_line(const TopLayerPaint& p, const TopLayer& top);
void draw_which_key(const TopLayerPaint& p, const WhichKeyPopup& popup);
void draw_key_reference(const TopLayerPaint& p, const VimKeyReference& reference);

// The whole top layer in its order: tooltip, transfer pill, toasts (above
// the pill), frame-rate readout, performance lines, status line, which-key
// popup, key reference.
void draw_top_layer(gpu::FrameLayers& frame, const UiState& ui, const store::ThemePalette& palette,
                    std::uint16_t glyph_size);

}  // namespace quorin::ui
