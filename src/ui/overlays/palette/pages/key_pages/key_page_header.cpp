/*
 * Places the header of a key page and tells which part of it a point hits. The rects are worked
 * out once from the shaped labels, and the hit test reads only those stored rects. A page asks the
 * header first and looks at its own parts only when the answer is empty.
 */
#include "ui/overlays/palette/pages/key_pages/key_page_header.h"

#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {

KeyPageHeader lay_out_key_page_header(const KeyPageLabels* labels, const Rect& panel) {
  if (labels == nullptr) return {panel, std::nullopt, std::nullopt};
  return {panel, key_page_back_rect(labels->back, panel), key_page_reset_rect(labels->reset_all, panel)};
}

std::optional<SettingsElement> key_page_header_hit(const KeyPageHeader& header, ElementKind back, ElementKind reset,
                                                   float px, float py) {
  const Rect& p = header.panel;
  if (!point_in_rect(p, px, py)) return element(ElementKind::Outside);
  // This comes after the outside check, since a point below the panel must give Outside and not an
  // empty answer.
  if (py > p.y + kPaletteHeaderHeight) return std::nullopt;
  if (in_palette_close_zone(p, px, py)) return element(ElementKind::Close);
  if (header.back && point_in_rect(*header.back, px, py)) return element(back);
  if (header.reset && point_in_rect(*header.reset, px, py)) return element(reset);
  return element(ElementKind::Panel);
}

}  // namespace quorin::ui
