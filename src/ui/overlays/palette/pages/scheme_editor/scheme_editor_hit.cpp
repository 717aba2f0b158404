/*
 * Finds which editor element lies under the pointer and builds the layout this is tested against.
 * The tests run from the topmost layer down and the first match wins: an open reset list, the
 * panel's edge, the palette's header, the editor's own header row and banner, then the scrolling
 * content. Their order is therefore the rule for overlapping rectangles. The page has no palette
 * list, so the list functions at the end return nothing or zero.
 */
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_page.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

SettingsElement content_hit(const SchemeEditorLayout& l, float px, float py) {
  // The bars lie over the content's right and bottom edges, so they are tested before anything
  // beneath them.
  if (l.vertical && point_in_rect(l.vertical->track, px, py)) return element(EK::SchemeVScroll);
  if (l.horizontal && point_in_rect(l.horizontal->track, px, py)) return element(EK::SchemeHScroll);
  // Scrolled content keeps its rectangles outside the viewport. Without this test a control that
  // is scrolled out of view would still take presses.
  if (!point_in_rect(l.viewport, px, py)) return element(EK::Panel);
  if (point_in_rect(l.square, px, py)) return element(EK::SchemeSvSquare);
  if (point_in_rect(l.hue_strip, px, py)) return element(EK::SchemeHueBar);
  if (point_in_rect(l.apply, px, py)) return element(EK::SchemeApply);
  if (point_in_rect(l.cancel, px, py)) return element(EK::SchemeResetToken);
  if (point_in_rect(l.light_base, px, py)) return element(EK::SchemeLightBase);
  if (point_in_rect(l.reset, px, py)) return element(EK::SchemeBasePicker);
  // The check on py must come before the cast, because a negative float cannot be converted to an
  // unsigned row.
  if (px >= l.content_x && px <= l.content_x + l.list_width && py >= l.content_y) {
    // With content_y at 100 and 26 px rows, py 160 gives 60 / 26, so row 2. Below the tenth row
    // the press counts as the bare panel.
    const auto row = static_cast<std::size_t>((py - l.content_y) / l.row_height);
    if (row < SchemeEditor::kRows) return element(EK::SchemeTokenRow, row);
  }
  return element(EK::Panel);
}

}  // namespace

SchemeEditorPage::Layout SchemeEditorPage::lay_out(const State& editor, const PageFrame& frame) {
  return Layout{frame.panel, static_cast<float>(frame.window_height), scheme_header_layout(editor, frame.panel),
                scheme_editor_layout(editor, frame.panel)};
}

// Its reset list when open, the palette's header, the editor's header row
// and banner, its scrollbars and its content.
SettingsElement SchemeEditorPage::hit(const State&, const PaletteState& state, const Layout& layout, float px,
                                      float py) {
  // An open list takes every position, even outside the panel. A press beside it becomes
  // SchemeBaseOutside, which closes the list without reaching the control underneath.
  if (state.scheme_base_open) {
    const Rect list = scheme_reset_list_rect(layout.content, layout.window_height);
    if (const auto item = choice_popup_item_at(kSchemeResetKinds.size(), state.scheme_base_first, px, py, list)) {
      return element(EK::SchemeBaseItem, *item);
    }
    return element(EK::SchemeBaseOutside);
  }
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (const auto header = palette_header_hit(state, px, py, panel)) return element(*header);
  const SchemeHeaderLayout& h = layout.header;
  if (point_in_rect(h.name, px, py)) return element(EK::SchemeName);
  if (point_in_rect(h.delete_button, px, py)) return element(EK::SchemeDelete);
  if (point_in_rect(h.export_button, px, py)) return element(EK::SchemeExport);
  if (point_in_rect(h.import_button, px, py)) return element(EK::SchemeImport);
  // The banner's rectangles exist only while a theme is offered, so each is checked before it is
  // read.
  if (h.banner_import && point_in_rect(*h.banner_import, px, py)) return element(EK::SchemeClipImport);
  if (h.banner_dismiss && point_in_rect(*h.banner_dismiss, px, py)) return element(EK::SchemeClipDismiss);
  return content_hit(layout.content, px, py);
}

// The editor scrolls on its own bars; the palette's list is not shown.
std::optional<ShownList> SchemeEditorPage::list(const State&, const PageFrame&) { return std::nullopt; }
void SchemeEditorPage::wheel(State&, const PageFrame&, std::size_t) {}
std::size_t SchemeEditorPage::max_first(const State&, const PageFrame&) { return 0; }

}  // namespace quorin::ui::pages
