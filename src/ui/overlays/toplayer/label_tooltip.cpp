/*
 * Turns a hovered label's record into a tooltip and runs the tooltip's timing, both on the same
 * Tooltip. The key tells label tooltips from others, while the line list tells the timing whether
 * there is anything to show.
 */
#include "ui/overlays/toplayer/label_tooltip.h"

#include <algorithm>
#include <string_view>

#include "text/shape_text.h"

namespace quorin::ui {
namespace {

// The top 16 bits of a key mark a label's tooltip. A label_id must carry this tag, as it is stored
// unchanged as the key.
constexpr std::uint64_t kLabelTag = 0x7c1fULL << 48;
constexpr std::uint64_t kTagMask = 0xffffULL << 48;

bool from_label(const Tooltip& tip) { return tip.kind != TooltipKind::None && (tip.key & kTagMask) == kLabelTag; }

void anchor_at(Tooltip& tip, const TruncatedLabelHover& r) {
  tip.anchor_x = r.x;
  tip.anchor_y = r.top;
  tip.anchor_height = r.font_size;
}

}  // namespace

bool take_label_tooltip(Tooltip& tip, const std::optional<TruncatedLabelHover>& record, text::FontContext& fonts) {
  if (!record) {
    if (!from_label(tip)) return false;
    tip = Tooltip{};
    return true;
  }
  if (from_label(tip) && tip.key == record->label_id) {
    const bool moved = tip.anchor_x != record->x || tip.anchor_y != record->top;
    anchor_at(tip, *record);
    return moved;
  }
  tip = Tooltip{};
  tip.kind = TooltipKind::Plain;
  tip.key = record->label_id;
  anchor_at(tip, *record);
  // Empty text still gives one line, and a trailing newline adds an empty last line.
  std::string_view rest = record->text;
  while (true) {
    const std::size_t end = rest.find('\n');
    tip.lines.push_back(text::shape_ui_label(fonts, rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return true;
}

bool step_tooltip(Tooltip& tip, float dt) {
  if (tip.kind == TooltipKind::None || tip.lines.empty()) return false;
  if (!tip.visible) {
    tip.hover_time += dt;
    if (tip.hover_time >= kTooltipDelay) tip.visible = true;
    // The frame that ends the delay adds no fade; progress starts with the next call.
    return true;
  }
  tip.progress = std::min(1.0F, tip.progress + dt / kTooltipFade);
  return tip.progress < 1.0F;
}

}  // namespace quorin::ui
