/*
 * Builds the peer block of a key row and measures it from its shaped labels.
 */
#include "ui/overlays/palette/subpage/peer_chips.h"

#include <utility>

#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

PeerChips peer_chips(text::TextLayout label, std::vector<text::TextLayout> chips, std::vector<float> chip_widths) {
  // Keeps one width per chip, as chips_width counts its gaps from the widths: missing ones become
  // 0, extra ones are dropped.
  chip_widths.resize(chips.size(), 0);
  return {std::move(label), std::nullopt, std::move(chips), std::move(chip_widths)};
}

PeerChips peer_chips_unbound(text::FontContext& fonts, text::TextLayout label) {
  return {std::move(label), text::shape_ui_label(fonts, i18n::tr(i18n::TextId::keybind_unbound)), {}, {}};
}

float chips_width(const PeerChips& peer) {
  // size() - 1 below would wrap for an empty list.
  if (peer.chip_widths.empty()) return 0;
  float total = 4 * static_cast<float>(peer.chip_widths.size() - 1);
  for (const float w : peer.chip_widths) total += w;
  return total;
}

Rect peer_chips_rect(const PeerChips& peer, float right, float row_y, float row_height) {
  const float inner = peer.secondary ? text::text_width(*peer.secondary) : chips_width(peer);
  // A label of 40 with chips of 20 and 30 gives 40 + 5 + 54 = 99.
  const float g = text::text_width(peer.label) + 5 + inner;
  return {right - g, row_y + 2, g, row_height - 4};
}

}  // namespace quorin::ui
