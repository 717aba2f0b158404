/*
 * Draws a file's icon as a tinted square from the atlas and lets draw_icon_badges add the link
 * mark. The row version is the same path at a fixed 16 px.
 */
#include "ui/kit/paint/row_icon_paint.h"

#include <optional>

#include "gpu/color.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/icon_badges.h"
#include "ui/kit/paint/icon_entry.h"

namespace quorin::ui {

namespace {

gpu::IconInstance icon_instance(gpu::Color colour, std::uint32_t entry, float x, float y, float size) {
  const auto c = gpu::unpack_rgba(colour);
  return gpu::IconInstance{c[0], c[1], c[2], c[3], entry, x, y, size, size};
}

}  // namespace

void draw_sized_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y,
                     float size) {
  const std::optional<std::uint32_t> entry = icon_entry(icons, key);
  // Without an entry the badge is left out too, so it never appears without its icon.
  if (!entry) {
    return;
  }
  const gpu::Color tint = key.kind == fs::IconKey::Kind::Folder ? store::folder_icon_tint() : gpu::Color{0xFFFFFFFFu};
  list.icons.push_back(icon_instance(tint, *entry, x, y, size));
  // The badge goes by the key, not the entry, so a shortcut shown with the shared "lnk" icon
  // carries it too.
  draw_icon_badges(list, icons, key, x, y, size, 1.0F);
}

void draw_row_icon(gpu::DrawList& list, const gpu::WindowIcons& icons, const fs::IconKey& key, float x, float y) {
  draw_sized_icon(list, icons, key, x, y, 16.0F);
}

}  // namespace quorin::ui
