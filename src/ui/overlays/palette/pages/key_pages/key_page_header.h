#pragma once

#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/key_pages/key_page_labels.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// The header both key pages share: the panel, "‹ Back" at its top left and
// "Reset All" before the close box; neither before the labels are shaped.
struct KeyPageHeader {
  Rect panel;
  std::optional<Rect> back;
  std::optional<Rect> reset;
};
KeyPageHeader lay_out_key_page_header(const KeyPageLabels* labels, const Rect& panel);

// What a point hits of the header: outside the panel, the close box, Back
// or Reset All (the page's element kinds for them), else the panel while in
// the header band; none below the band.
std::optional<SettingsElement> key_page_header_hit(const KeyPageHeader& header, ElementKind back, ElementKind reset,
                                                   float px, float py);

}  // namespace quorin::ui
