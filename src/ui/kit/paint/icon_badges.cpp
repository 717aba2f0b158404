/*
 * Adds the link badge to an icon that is already placed, as one more icon instance.
 */
#include "ui/kit/paint/icon_badges.h"

#include <algorithm>
#include <cmath>

#include "gpu/color.h"

namespace quorin::ui {

namespace {

bool is_link(const fs::IconKey& key) {
  return key.kind == fs::IconKey::Kind::Shortcut ||
         (key.kind == fs::IconKey::Kind::Extension && key.extension_text() == "lnk");
}

}  // namespace

void draw_icon_badges(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y,
                      float size, float alpha) {
  // The negated comparisons also turn away a NaN size or alpha.
  if (!is_link(key) || !std::isfinite(x) || !std::isfinite(y) || !(size > 0.0F) || !(alpha > 0.0F)) return;
  const auto badge = icons.entries.find(gpu::IconPictureKey::badge());
  if (badge == icons.entries.end()) return;
  // A 16-px icon would get 6.72 px and is raised to 9; a 100-px icon gets 42.
  const float b = std::round(std::clamp(0.42F * size, 9.0F, 56.0F));
  const auto c = gpu::unpack_rgba(gpu::scale_alpha(gpu::Color{0xFFFFFFFFu}, std::min(alpha, 1.0F)));
  // Subtracting b puts the badge's bottom edge on the icon's, before rounding to whole pixels.
  list.icons.push_back(
      gpu::IconInstance{c[0], c[1], c[2], c[3], badge->second, std::round(x), std::round(y + size - b), b, b});
}

}  // namespace quorin::ui
