/*
 * Computes how large the info panel's content is, where its scrollbars lie and how drags and wheel
 * turns change the two scroll offsets kept in the tab. The content size decides whether a bar
 * exists at all; the tracks and `track_thumb` then place it. A drag runs the thumb's arithmetic
 * backwards, from pointer to offset, so the two must change together.
 */
#include "ui/views/gallery/gallery_info_scroll.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

constexpr float kThickness = 5.0F;
constexpr float kInfoMinThumb = 28.0F;
constexpr float kMargins = 32.0F;

// With both bars showing, each track stops 16 px short of its far end instead of 8, which keeps
// them apart in the corner they share.
float end_inset(bool both_bars) { return both_bars ? 16.0F : 8.0F; }

// A bar shows only for content that does not fit.
bool info_overflows(float visible, float content) { return content > visible + 0.5F; }

}  // namespace

InfoContentSize info_content_size(float title_width, std::span<const InfoAttributeWidths> attributes, bool wide,
                                  float line) {
  const auto n = static_cast<float>(attributes.size());
  if (wide) {
    // Each attribute takes 136 px, less 20 after the last: three give 3 * 136 - 20 = 388, or 420
    // with margins. Without attributes the term is negative and the title's width wins.
    return InfoContentSize{std::max(title_width, n * 136.0F - 20.0F) + kMargins,
                           0.85F * line + (10.0F + line) + line + kMargins};
  }
  float width = title_width;
  // Stacked, the widest single text sets the width, whether it is the title, a label or a value.
  for (const InfoAttributeWidths& a : attributes) width = std::max({width, a.label, a.value});
  return InfoContentSize{width + kMargins, (0.85F * line + line + 10.0F) * n + line + 10.0F + kMargins};
}

Rect info_hscroll_track(const Rect& info, std::uint8_t side, bool both_bars) {
  const float y = side == 1 ? info.y + 3.0F : info.y + info.height - 3.0F - kThickness;
  return Rect{info.x + 8.0F, y, std::max(0.0F, info.width - 8.0F - end_inset(both_bars)), kThickness};
}

Rect info_vscroll_track(const Rect& info, std::uint8_t side, bool both_bars) {
  const float x = side == 2 ? info.x + 3.0F : info.x + info.width - 3.0F - kThickness;
  return Rect{x, info.y + 8.0F, kThickness, std::max(0.0F, info.height - 8.0F - end_inset(both_bars))};
}

std::optional<TrackThumb> track_thumb(float track_start, float track_length, float visible, float content,
                                      float scroll) {
  if (track_length <= kInfoMinThumb || !info_overflows(visible, content)) return std::nullopt;
  // The thumb's share of the track equals the visible share of the content, but never under 28 px.
  // A 200 px track showing 100 of 400 px gets a 50 px thumb; at scroll 150 of 300 it stands 75 px
  // along the 150 px left free.
  const float length =
      std::min(track_length, std::max(kInfoMinThumb, std::clamp(visible / content, 0.0F, 1.0F) * track_length));
  const float progress = std::clamp(scroll / std::max(0.001F, content - visible), 0.0F, 1.0F);
  return TrackThumb{track_start + (track_length - length) * progress, length};
}

bool drag_gallery_scrollbar(Tab& tab, const InfoScrollDrag& drag, const Rect& info,
                            const InfoContentSize& content) {
  const bool both = info_overflows(info.width, content.width) && info_overflows(info.height, content.height);
  const std::uint8_t side = tab.gallery_details_side;
  const Rect track = drag.horizontal ? info_hscroll_track(info, side, both) : info_vscroll_track(info, side, both);
  const float start = drag.horizontal ? track.x : track.y;
  const float length = drag.horizontal ? track.width : track.height;
  const float visible = drag.horizontal ? info.width : info.height;
  const float full = drag.horizontal ? content.width : content.height;
  float& scroll = drag.horizontal ? tab.gallery_info_scroll_x : tab.gallery_info_scroll_y;
  const auto thumb = track_thumb(start, length, visible, full, scroll);
  if (!thumb) return false;
  // The floor avoids a division by zero when the thumb fills its whole track.
  const float free = std::max(0.001F, length - thumb->length);
  const float progress = std::clamp((drag.pointer - drag.grab - start) / free, 0.0F, 1.0F);
  // Inverse of `track_thumb`: a thumb start 75 px along 150 free px is half way, so 300 hidden px
  // give offset 150.
  const float next = progress * std::max(0.0F, full - visible);
  const bool moved = std::abs(next - scroll) >= 0.01F;
  // Stored even when the change is too small to be reported as a move.
  scroll = next;
  return moved;
}

bool wheel_gallery_info(Tab& tab, const Rect& info, const InfoContentSize& content, float dx, float dy) {
  const float excess_x = std::max(content.width - info.width, 0.0F);
  const float excess_y = std::max(content.height - info.height, 0.0F);
  if (!(excess_x > 0.0F) && !(excess_y > 0.0F)) return false;
  const bool across = tab.gallery_details_side <= 1;
  // Deltas are subtracted because a positive one leads towards the start, offset 0. With the panel
  // above or below, `dy` goes into x and y is only clamped.
  const float x = std::clamp(tab.gallery_info_scroll_x - (across ? dy + dx : dx), 0.0F, excess_x);
  const float y = std::clamp(tab.gallery_info_scroll_y - (across ? 0.0F : dy), 0.0F, excess_y);
  // Clamping also pulls back an offset left too large by a resize, and that counts as a move. At
  // an end of the range nothing changes, so the event is not taken.
  if (std::abs(x - tab.gallery_info_scroll_x) < 0.01F && std::abs(y - tab.gallery_info_scroll_y) < 0.01F) return false;
  tab.gallery_info_scroll_x = x;
  tab.gallery_info_scroll_y = y;
  return true;
}

}  // namespace quorin::ui
