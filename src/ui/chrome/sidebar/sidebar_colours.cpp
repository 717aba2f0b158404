/*
 * Translates the theme's palette into the sidebar's own colour roles, so that painting code can
 * ask for a role without knowing which palette entry is behind it.
 */
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

SidebarColours sidebar_colours(const store::ThemePalette& p) {
  using E = store::PaletteEntry;
  // Designated initialisers have to follow the order in which SidebarColours declares its members,
  // and a member left out silently takes its default, so a new role needs its own line at the
  // matching place.
  return SidebarColours{.hover = p[E::accent_wash],
                        .selected = p[E::accent_tint],
                        .selected_hover = p[E::accent_strong],
                        .drop = p[E::drop_tint],
                        .text = p[E::text],
                        .dim = p[E::text_dim],
                        .text_2 = p[E::text_2],
                        .track = p[E::scrollbar_track],
                        .thumb = p[E::scrollbar_thumb],
                        .thumb_hover = p[E::scrollbar_thumb_hover],
                        .accent = p[E::accent],
                        .accent_full_use = p[E::accent_acc],
                        .accent_a60 = p[E::accent_a60],
                        .bg_float = p[E::bg_float],
                        .bg_chrome = p[E::bg_chrome],
                        .bg_content = p[E::bg_content],
                        .border = p[E::border],
                        .danger = p[E::danger]};
}

}  // namespace quorin::ui
