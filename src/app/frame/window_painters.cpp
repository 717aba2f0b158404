#include "app/frame/window_painters.h"

#include <string>

#include "i18n/text_accessors.h"
#include "i18n/text_lookup.h"
#include "i18n/language.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/details/age_text.h"
#include "text/shape_text.h"
#include "ui/overlay/overlay_layer.h"
#include "ui/panes/pane_chrome.h"
#include "ui/toasts/toast_paint.h"

namespace quorin::app {

namespace {
using i18n::TextId;
}

std::shared_ptr<const ui::PaneTexts> shape_pane_texts(text::FontContext& fonts) {
  auto shape = [&fonts](std::string_view s) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, s));
  };
  auto texts = std::make_shared<ui::PaneTexts>();
  texts->ellipsis = shape("…");
  texts->name_header = shape(i18n::tr(TextId::header_name));
  // Column kinds in their stored order: date modified, type, folders,
  // files, size, drive, age.
  const TextId headers[] = {TextId::header_date,  TextId::header_type,  TextId::header_folders, TextId::header_files,
                            TextId::header_size,  TextId::header_drive, TextId::header_age};
  for (std::size_t i = 0; i < texts->column_headers.size() && i < std::size(headers); ++i) {
    texts->column_headers[i] = shape(i18n::tr(headers[i]));
  }
  const TextId empty[] = {TextId::tab_filter_no_match, TextId::sidebar_search_invalid, TextId::tab_empty_dir,
                          TextId::tab_device_empty,    TextId::tab_device_loading,     TextId::tab_trash_no_access};
  for (std::size_t i = 0; i < texts->empty_states.size(); ++i) texts->empty_states[i] = shape(i18n::tr(empty[i]));
  for (std::size_t d = 0; d < texts->digits.size(); ++d) texts->digits[d] = shape(std::string(1, static_cast<char>('0' + d)));
  // The Age column's own unit texts: fixed, not translatable, Chinese apart.
  const bool chinese = i18n::current_language().kind == i18n::LanguageKind::Zh;
  const char* const units[2][6] = {{"m", "h", "d", "w", "mo", "y"}, {"分", "时", "天", "周", "个月", "年"}};
  const float font_size = store::font_size();
  const float unit_size = static_cast<float>(ui::age_unit_size(font_size));
  for (std::size_t u = 0; u < texts->age_units.size(); ++u) {
    texts->age_units[u] = std::make_shared<const text::TextLayout>(
        text::shape_text(fonts, units[chinese ? 1 : 0][u], 4096.0F, unit_size, font_size + 8.0F * store::spacing()));
  }
  texts->age_now = shape(chinese ? "刚刚" : "now");
  texts->font_size = font_size;
  return texts;
}

ui::FramePainters window_painters(std::shared_ptr<const ui::PaneTexts> texts) {
  ui::FramePainters painters;
  painters.pane_chrome = [texts](const ui::PaneChromeArgs& a) {
    const ui::PaneChromeContext ctx{.rect = a.rect,
                                    .surface_width = a.surface_width,
                                    .surface_height = a.surface_height,
                                    .pane = a.pane,
                                    .palette = store::theme_palette(),
                                    .ui = a.ui,
                                    .texts = *texts,
                                    .glyph_size = a.glyph_size,
                                    .focused = a.focused,
                                    .left_inset = a.left_inset,
                                    .right_inset = a.right_inset,
                                    .left_joint = a.left_joint,
                                    .right_joint = a.right_joint,
                                    .layout = a.layout,
                                    .badges = a.badges};
    ui::draw_pane_chrome(ctx, a.layers);
  };
  painters.overlays = [](gpu::FrameLayers& layers, const ui::UiState& ui) {
    const float font_size = store::font_size();
    const ui::OverlayContext ctx{.palette = store::theme_palette(), .ui_font_size = font_size, .draw_icon = {}, .hooks = {}};
    ui::draw_overlay_layer(ui, layers, layers.surface_width, layers.surface_height, ui::frame_glyph_size(font_size),
                           ctx);
  };
  painters.top_layer = [](gpu::FrameLayers& layers, const ui::UiState& ui) {
    ui::paint_toasts(layers, ui.toasts, static_cast<float>(layers.surface_width),
                     static_cast<float>(layers.surface_height), store::theme_palette(),
                     ui::frame_glyph_size(store::font_size()));
  };
  return painters;
}

ui::FrameTheme frame_theme() {
  const store::ThemePalette& p = store::theme_palette();
  return ui::FrameTheme{.border = p[store::PaletteEntry::border],
                        .bg_chrome = p[store::PaletteEntry::bg_chrome],
                        .accent = p[store::PaletteEntry::accent],
                        .light = p.is_light};
}

}  // namespace quorin::app
