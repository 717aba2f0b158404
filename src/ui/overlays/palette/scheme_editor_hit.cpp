/*
 * Maps a pointer position to an element of the colour scheme editor and paints the editor's header
 * row and banner. Hit-testing and painting both take their rectangles from scheme_header_layout,
 * so a control answers where it is drawn. A hit passes through layers in a fixed order: the open
 * reset list, the panel bounds, the palette header, the editor's header row and banner, then the
 * scrollable content. Both entry points dereference the SchemeEditor page held in the palette
 * state, so that page must be open when they run. The palette reaches them through the hooks
 * registered at the end.
 */
#include "ui/overlays/palette/scheme_editor_hit.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/scheme_editor.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;


// Resolves a point below the header; the first match wins. The scrollbar tracks come before the
// viewport test, so they respond even where they lie outside the viewport, while content scrolled
// out of view cannot be hit. Points on no control become Panel.
SettingsElement content_hit(const SchemeEditorLayout& l, float px, float py) {
  if (l.vertical && point_in_rect(l.vertical->track, px, py)) return element(EK::SchemeVScroll);
  if (l.horizontal && point_in_rect(l.horizontal->track, px, py)) return element(EK::SchemeHScroll);
  if (!point_in_rect(l.viewport, px, py)) return element(EK::Panel);
  if (point_in_rect(l.square, px, py)) return element(EK::SchemeSvSquare);
  if (point_in_rect(l.hue_strip, px, py)) return element(EK::SchemeHueBar);
  if (point_in_rect(l.apply, px, py)) return element(EK::SchemeApply);
  // Rectangle names and kinds differ here: the cancel rectangle reports SchemeResetToken, and the
  // reset rectangle below reports SchemeBasePicker.
  if (point_in_rect(l.cancel, px, py)) return element(EK::SchemeResetToken);
  if (point_in_rect(l.light_base, px, py)) return element(EK::SchemeLightBase);
  if (point_in_rect(l.reset, px, py)) return element(EK::SchemeBasePicker);
  // Requiring py >= content_y keeps the quotient below from going negative, which could not be
  // converted to an unsigned row.
  if (px >= l.content_x && px <= l.content_x + l.list_width && py >= l.content_y) {
    // The cast drops the fraction: with rows 28 high, a point 70 below content_y gives 2.5, so row
    // 2.
    const auto row = static_cast<std::size_t>((py - l.content_y) / l.row_height);
    // Space below the last token row falls through to Panel.
    if (row < SchemeEditor::kRows) return element(EK::SchemeTokenRow, row);
  }
  return element(EK::Panel);
}

}  // namespace

SettingsElement scheme_editor_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t,
                                       std::uint32_t window_height, float px, float py) {
  const SchemeEditor& editor = *state.page<SchemeEditor>();
  const SchemeEditorLayout l = scheme_editor_layout(editor, panel);
  // While the reset list is open it takes every point, even one outside the panel: a point is
  // either an item or SchemeBaseOutside. Nothing beneath the list can be hit until it closes.
  if (state.scheme_base_open) {
    const Rect list = scheme_reset_list_rect(l, static_cast<float>(window_height));
    if (const auto item = choice_popup_item_at(kSchemeResetKinds.size(), state.scheme_base_first, px, py, list)) {
      return element(EK::SchemeBaseItem, *item);
    }
    return element(EK::SchemeBaseOutside);
  }
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (const auto header = palette_header_hit(state, px, py, panel)) return element(*header);
  const SchemeHeaderLayout h = scheme_header_layout(editor, panel);
  if (point_in_rect(h.name, px, py)) return element(EK::SchemeName);
  if (point_in_rect(h.delete_button, px, py)) return element(EK::SchemeDelete);
  if (point_in_rect(h.export_button, px, py)) return element(EK::SchemeExport);
  if (point_in_rect(h.import_button, px, py)) return element(EK::SchemeImport);
  // The banner's buttons are optional rectangles, so each is checked for presence before it is
  // tested.
  if (h.banner_import && point_in_rect(*h.banner_import, px, py)) return element(EK::SchemeClipImport);
  if (h.banner_dismiss && point_in_rect(*h.banner_dismiss, px, py)) return element(EK::SchemeClipDismiss);
  return content_hit(l, px, py);
}

void draw_scheme_editor_header(const PaletteState& s, const PalettePainter& p, const Rect& panel, std::uint32_t,
                               std::uint32_t) {
  const SchemeEditor& e = *s.page<SchemeEditor>();
  const SchemeHeaderLayout h = scheme_header_layout(e, panel);
  p.text(e.title, p.colors.text, h.title.x, h.title.y + 0.68F * h.title.height);
  // The hover fill goes down before the name so that the text stays on top.
  if (palette_hovered(s, EK::SchemeName)) p.fill(h.name, p.colors.hover_fill, 6);
  // The 12 taken off the width is the 8 inset on the left plus 4 on the right. A field narrower
  // than 12 gives a width of 0 instead of a negative one.
  p.text_truncated(e.name, p.colors.text, h.name.x + 8, std::max(h.name.width - 12, 0.0F),
                   h.name.y + 0.68F * h.name.height);
  const auto button = [&](const Rect& r, const text::TextLayout& label, EK kind) {
    p.draw_button(r, label, palette_hovered(s, kind) ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
  };
  button(h.delete_button, e.delete_label, EK::SchemeDelete);
  button(h.export_button, e.export_label, EK::SchemeExport);
  button(h.import_button, e.import_label, EK::SchemeImport);
  // Everything below belongs to the banner. The two button rectangles are dereferenced unchecked,
  // so the layout has to supply them whenever it supplies the banner.
  if (!h.banner) return;
  const Rect& b = *h.banner;
  p.fill(b, p.colors.hover_fill, 6);
  // An 8 by 8 mark centred vertically: in a banner 32 high its top sits 12 below the banner's top.
  p.fill({b.x + 8, b.y + b.height / 2 - 4, 8, 8}, p.colors.accent, 4);
  p.text(e.banner_text, p.colors.text, b.x + 24, b.y + 0.68F * b.height);
  p.draw_button(*h.banner_import, e.banner_import,
                palette_hovered(s, EK::SchemeClipImport) ? p.colors.selected_hover_fill : p.colors.accent, p.colors.text);
  // Without hover this button passes no fill colour, unlike the import button, which falls back to
  // the accent colour.
  p.draw_button(*h.banner_dismiss, e.banner_dismiss,
                palette_hovered(s, EK::SchemeClipDismiss) ? std::optional<gpu::Color>(p.colors.selected_hover_fill)
                                                  : std::nullopt,
                p.colors.text);
}

void register_scheme_editor_hooks() {
  register_settings_page(SettingsPage::scheme_editor, SettingsPageHooks{
                                                          .list_info = nullptr,
                                                          .set_list_scroll = nullptr,
                                                          .list_max_scroll = nullptr,
                                                          .hit_test = scheme_editor_hit_test,
                                                      });
  register_subpage_painter(SettingsPage::scheme_editor, draw_scheme_editor_header);
}

}  // namespace quorin::ui
