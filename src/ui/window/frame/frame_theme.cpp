/*
 * Copies the active palette's colours into a value of its own, so a `FrameTheme` once taken stays
 * unchanged when the theme switches.
 */
#include "ui/window/frame/frame_theme.h"

#include "store/themes/theme_palette.h"

namespace quorin::ui {

FrameTheme frame_theme() {
  const store::ThemePalette& p = store::theme_palette();
  return FrameTheme{.border = p[store::PaletteEntry::border],
                    .bg_chrome = p[store::PaletteEntry::bg_chrome],
                    .accent = p[store::PaletteEntry::accent],
                    .light = p.is_light};
}

}  // namespace quorin::ui
