#include "ui/window/palette/look_and_key_pages.h"

#include "ui/overlays/palette/appearance_layout.h"
#include "ui/overlays/palette/appearance_paint.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/window/palette/appearance_actions.h"

namespace quorin::ui {

void register_look_and_key_pages() {
  register_subpage_painter(SettingsPage::appearance, draw_appearance_page);
  register_settings_page(SettingsPage::appearance, SettingsPageHooks{
                                                       .list_info = appearance_list_info,
                                                       .set_list_scroll = set_font_list_scroll,
                                                       .list_max_scroll = nullptr,
                                                       .hit_test = appearance_hit_test,
                                                   });
  register_appearance_page_opener();
}

}  // namespace quorin::ui
