/*
 * Works out the scheme editor's geometry, shapes its labels and turns pointer drags into scroll
 * offsets or a hue, saturation and value. The layout functions derive every rectangle afresh from
 * the editor and the panel, without changing either. The drag functions take such a layout and
 * write the result back into the editor, where the next layout or scheme_editor_colour picks it
 * up. Colours are read from the active custom theme in the store but not written there, so a
 * caller must store a dragged colour itself.
 */
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"

#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "i18n/text_lookup.h"
#include "store/themes/color_hsv.h"
#include "store/themes/color_text.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "store/themes/theme_tokens.h"
#include "store/settings/text_rules.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// Row r shows this name beside the colour of store::kEditableThemeTokens[r], so both arrays must
// keep the same order.
constexpr std::array<TextId, SchemeEditor::kRows> kSchemeTokenNames = {
    TextId::tok_bg_chrome, TextId::tok_bg_content, TextId::tok_bg_float, TextId::tok_border,
    TextId::tok_accent,    TextId::tok_folder_tint, TextId::tok_text,    TextId::tok_text_2,
    TextId::tok_text_dim,  TextId::tok_danger};
// Same order as kSchemeResetKinds (0, 2, 3, 1, 4), since a pressed row of the reset list is looked
// up there by its index.
constexpr std::array<TextId, 5> kSchemeBaseNames = {TextId::theme_dark, TextId::theme_dark2, TextId::theme_gray,
                                              TextId::theme_light, TextId::theme_light2};

// The content never gets smaller than this; a smaller viewport scrolls over it instead.
constexpr float kSchemeMinContentWidth = 420;
constexpr float kSchemeMinContentHeight = 320;
constexpr float kSchemeBarThickness = 6;
constexpr float kSchemeBarInset = 3;
constexpr float kSchemeMinThumb = 24;

// A bar along `length` of visible space over `content`, scrolled by
// `scroll`; none while everything fits.
std::optional<SchemeScrollbar> scheme_scrollbar(bool vertical, const Rect& view, float content, float visible,
                                         float scroll, float shorten) {
  // The half pixel keeps rounding from raising a bar. It also ensures that the divisions by
  // content and by content - visible below have a divisor above zero.
  if (!(content - visible > 0.5F)) return std::nullopt;
  const float length = std::max(visible - shorten, 0.0F);
  // The thumb takes the share of the track that is visible, at least 24 px but never more than the
  // track. With 200 px visible of 320 and a 200 px track it is 125 px long, and a scroll of 60 out
  // of 120 puts it 37.5 px along.
  const float thumb = std::min(std::max(length * visible / content, kSchemeMinThumb), length);
  const float at = (length - thumb) * std::clamp(scroll / (content - visible), 0.0F, 1.0F);
  if (vertical) {
    const float x = view.x + view.width - kSchemeBarInset - kSchemeBarThickness;
    return SchemeScrollbar{{x, view.y, kSchemeBarThickness, length}, {x, view.y + at, kSchemeBarThickness, thumb}};
  }
  const float y = view.y + view.height - kSchemeBarInset - kSchemeBarThickness;
  return SchemeScrollbar{{view.x, y, length, kSchemeBarThickness}, {view.x + at, y, thumb, kSchemeBarThickness}};
}

}  // namespace

base::Color scheme_row_colour(std::size_t row) {
  // Guards the array index below. select_scheme_token drops a bad row before it calls this, so
  // only direct callers can end here.
  if (row >= SchemeEditor::kRows) base::fatal("scheme editor row out of range");
  return store::token_color(store::custom_theme_tokens(), store::kEditableThemeTokens[row]);
}

// Replaces only the shaped labels, so the selection, the colour being edited, the scroll and any
// drag survive a refresh.
void reshape_scheme_editor(SchemeEditor& editor, text::FontContext& fonts) {
  for (std::size_t r = 0; r < SchemeEditor::kRows; ++r) {
    editor.token_names[r] = text::shape_ui_label(fonts, i18n::tr(kSchemeTokenNames[r]));
    // The hex comes from the stored theme and not from the editor's hue, saturation and value, so
    // an edit shows here only once it is stored and the labels are shaped again.
    editor.token_hex[r] = text::shape_ui_label(fonts, store::color_hex(scheme_row_colour(r)));
  }
  editor.apply = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_apply));
  editor.cancel = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_cancel));
  editor.light_base = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_islight));
  editor.reset = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_reset));
  for (std::size_t i = 0; i < kSchemeBaseNames.size(); ++i) {
    editor.base_names[i] = text::shape_ui_label(fonts, i18n::tr(kSchemeBaseNames[i]));
  }
  editor.title = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_title));
  editor.name = text::shape_ui_label(fonts, custom_scheme_name(static_cast<std::size_t>(store::theme_custom_active())));
  editor.delete_label = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_delete));
  editor.export_label = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_export));
  editor.import_label = text::shape_ui_label(fonts, i18n::tr(TextId::theme_editor_import));
  editor.banner_text = text::shape_ui_label(fonts, i18n::tr(TextId::theme_clip_detected));
  editor.banner_import = text::shape_ui_label(fonts, i18n::tr(TextId::theme_clip_import));
  editor.banner_dismiss = text::shape_ui_label(fonts, i18n::tr(TextId::theme_clip_dismiss));
}

std::string custom_scheme_name(std::size_t index) {
  const std::optional<std::string> stored = store::custom_theme_name(index);
  // Trimming serves the test alone; a name with visible text is returned with its outer white
  // space.
  if (stored && !store::trim_white_space(*stored).empty()) return *stored;
  return store::custom_theme_default_name(index);
}

base::Color scheme_editor_colour(const SchemeEditor& editor) {
  // fmod keeps the sign, so -30 needs the added turn to become 330. A hue of 360, the strip's
  // bottom end, wraps to 0 and gives the same colour as the top.
  float hue = std::fmod(editor.hue, 360.0F);
  if (hue < 0) hue += 360;
  return store::hsv_to_rgb(hue, std::clamp(editor.saturation, 0.0F, 1.0F), std::clamp(editor.value, 0.0F, 1.0F));
}

void drag_scheme_colour(SchemeEditor& editor, const SchemeEditorLayout& l, float x, float y) {
  if (editor.drag_part == 1) {
    // On a 200 px strip, 50 px below its top gives 90°. The layout keeps the strip and the square
    // at least 80 px high, so the height is never zero.
    editor.hue = std::clamp((y - l.hue_strip.y) / l.hue_strip.height, 0.0F, 1.0F) * 360;
  } else if (editor.drag_part == 0) {
    editor.saturation = std::clamp((x - l.square.x) / l.square.width, 0.0F, 1.0F);
    // Screen y grows downwards while the value grows upwards: the top edge is 1, the bottom 0.
    editor.value = 1 - std::clamp((y - l.square.y) / l.square.height, 0.0F, 1.0F);
  }
}

SchemeHeaderLayout scheme_header_layout(const SchemeEditor& editor, const Rect& panel) {
  SchemeHeaderLayout h;
  const float x0 = panel.x + 8;
  const float inner_right = x0 + std::max(panel.width - 16, 0.0F);
  // scheme_editor_layout starts from the same 52 + 8 offset and adds 36 for this row, so the
  // numbers must change together.
  const float y0 = panel.y + 52 + 8;
  h.title = Rect{x0 + 14, y0, text::text_width(editor.title) + 28, 26};
  // 76 px each, wider where a label needs it, so no label runs into the
  // next button.
  const auto width = [](const text::TextLayout& label) { return std::max(76.0F, text::text_width(label) + 16); };
  const float wi = width(editor.import_label), we = width(editor.export_label), wd = width(editor.delete_label);
  // The buttons are placed from right to left because each one's x depends on its right-hand
  // neighbour.
  h.import_button = Rect{inner_right - 14 - wi, y0, wi, 26};
  h.export_button = Rect{h.import_button.x - 8 - we, y0, we, 26};
  h.delete_button = Rect{h.export_button.x - 8 - wd, y0, wd, 26};
  const float name_x = h.title.x + h.title.width + 12;
  // The name box gets what is left between the title and the delete button, down to zero width in
  // a narrow panel, so a long name cannot push the buttons.
  const float room = std::max(h.delete_button.x - 8 - name_x, 0.0F);
  h.name = Rect{name_x, y0, std::min(text::text_width(editor.name) + 16, room), 26};
  if (editor.clipboard_candidate) {
    // The banner ends 64 px below y0. The content then starts at 70, because scheme_editor_layout
    // adds 34 px under the same condition.
    h.banner = Rect{x0 + 8, y0 + 34, std::max(inner_right - x0 - 16, 0.0F), 30};
    h.banner_dismiss = Rect{inner_right - 8 - 60, y0 + 39, 60, 20};
    h.banner_import = Rect{h.banner_dismiss->x - 6 - 60, y0 + 39, 60, 20};
  }
  return h;
}

SchemeEditor new_scheme_editor(text::FontContext& fonts) {
  SchemeEditor editor;
  reshape_scheme_editor(editor, fonts);
  select_scheme_token(editor, 0);
  return editor;
}

void select_scheme_token(SchemeEditor& editor, std::size_t row) {
  if (row >= SchemeEditor::kRows) return;
  editor.selected = row;
  // Taken from the stored theme, so choosing a row again after its new colour was stored makes
  // that colour the one Cancel brings back.
  editor.before = scheme_row_colour(row);
  const store::Hsv hsv = store::rgb_to_hsv(editor.before);
  editor.hue = hsv.hue;
  editor.saturation = hsv.saturation;
  editor.value = hsv.value;
}

SchemeEditorLayout scheme_editor_layout(const SchemeEditor& editor, const Rect& panel) {
  SchemeEditorLayout l;
  const float x0 = panel.x + 8;
  const float inner = std::max(panel.width - 16, 0.0F);
  const float banner = editor.clipboard_candidate ? 34.0F : 0.0F;
  const float top = panel.y + 52 + 8 + 36 + banner;
  // A 400 px panel with the banner leaves 262 px, which is 58 short of the minimum content height,
  // so the content scrolls by up to 58.
  const float visible_h = std::max(panel.height - 52 - 16 - 36 - banner, 0.0F);
  l.viewport = Rect{x0, top, inner, visible_h};
  const float content_w = std::max(inner, kSchemeMinContentWidth);
  const float content_h = std::max(visible_h, kSchemeMinContentHeight);
  // Only the local copy is clamped; the editor may hold an offset that a resized panel no longer
  // allows. The upper bounds cannot be negative, since the content is at least as large as the
  // viewport.
  const float scroll_x = std::clamp(editor.scroll_x, 0.0F, content_w - inner);
  const float scroll_y = std::clamp(editor.scroll_y, 0.0F, content_h - visible_h);
  l.content_x = x0 - scroll_x;
  l.content_y = top - scroll_y;
  l.list_width = std::max(0.46F * content_w, 150.0F);
  // A tenth of the content is at least 32 px, so the cap decides: rows are 26 px high and the ten
  // take 260.
  l.row_height = std::min(26.0F, std::max(18.0F, content_h / 10));
  const float column_x = l.content_x + l.list_width + 14;
  const float column_w = std::max(content_w - l.list_width - 14, 120.0F);
  // The 24 px are the gap of 8 and the hue strip of 16 beside the square. At the minimum content
  // of 420 by 320 the column is 212.8 wide, and the side is the smaller of 188.8 and 147.2.
  const float side = std::max(std::min(column_w - 24, 0.46F * content_h), 80.0F);
  l.square = Rect{column_x, l.content_y, side, side};
  l.hue_strip = Rect{column_x + side + 8, l.content_y, 16, side};
  const float swatch_y = l.content_y + side + 12;
  l.now_swatch = Rect{column_x, swatch_y, 30, 30};
  l.before_swatch = Rect{column_x + 52, swatch_y, 30, 30};
  const float pill_y = swatch_y + 30 + 14;
  l.apply = Rect{column_x, pill_y, 80, 30};
  l.cancel = Rect{column_x + 90, pill_y, 72, 30};
  const float light_y = pill_y + 30 + 14;
  l.light_base = Rect{column_x, light_y, std::min(column_w, 150.0F), 24};
  // Last of the stack under the square. At the minimum height it ends 305.2 px down, inside the
  // 320; a taller control above it would use up that margin.
  l.reset = Rect{column_x, light_y + 24 + 10, std::min(column_w, 190.0F), 24};
  // The 0.5 has to equal the threshold in scheme_scrollbar, so that the vertical bar is shortened
  // exactly when the horizontal one is shown.
  const bool both = content_w - inner > 0.5F && content_h - visible_h > 0.5F;
  l.vertical = scheme_scrollbar(true, l.viewport, content_h, visible_h, scroll_y, both ? kSchemeBarThickness : 0);
  l.horizontal = scheme_scrollbar(false, l.viewport, content_w, inner, scroll_x, 0);
  l.scroll_room_x = std::max(content_w - inner, 0.0F);
  l.scroll_room_y = std::max(content_h - visible_h, 0.0F);
  return l;
}

void begin_scheme_scroll_drag(SchemeEditor& editor, const SchemeEditorLayout& layout, std::uint8_t bar, float x,
                              float y) {
  const std::optional<SchemeScrollbar>& shown = bar == 0 ? layout.vertical : layout.horizontal;
  if (!shown) return;
  const Rect& thumb = shown->thumb;
  const float along = bar == 0 ? y - thumb.y : x - thumb.x;
  const float length = bar == 0 ? thumb.height : thumb.width;
  editor.scrollbar_drag = bar;
  // A press on the track only records the middle of the thumb as the grab point; the content moves
  // with the next drag.
  editor.scrollbar_grab = along >= 0 && along <= length ? along : length / 2;
}

bool drag_scheme_scroll(SchemeEditor& editor, const SchemeEditorLayout& layout, float x, float y) {
  const bool vertical = editor.scrollbar_drag == 0;
  const std::optional<SchemeScrollbar>& shown = vertical ? layout.vertical : layout.horizontal;
  // A bar can vanish during a drag when the panel grows, and then there is no track to follow. The
  // value 2 picks the horizontal bar above but is turned away here.
  if (editor.scrollbar_drag > 1 || !shown) return false;
  const float track = vertical ? shown->track.height : shown->track.width;
  const float thumb = vertical ? shown->thumb.height : shown->thumb.width;
  const float start = vertical ? shown->track.y : shown->track.x;
  const float pointer = vertical ? y : x;
  const float room = vertical ? layout.scroll_room_y : layout.scroll_room_x;
  const float span = track - thumb;
  // With a 200 px track, a 125 px thumb held 10 px in and the pointer 47.5 px along, the part is
  // 37.5 / 75 = 0.5, so 120 px of room scrolls to 60. A thumb that fills its track has no span,
  // and the part stays 0.
  const float part = span > 0 ? std::clamp((pointer - start - editor.scrollbar_grab) / span, 0.0F, 1.0F) : 0.0F;
  float& scroll = vertical ? editor.scroll_y : editor.scroll_x;
  const float next = part * room;
  if (std::abs(next - scroll) < 0.01F) return false;
  scroll = next;
  return true;
}

std::optional<std::size_t> scheme_reset_current_row(std::uint8_t active_kind) {
  const auto* at = std::find(kSchemeResetKinds.begin(), kSchemeResetKinds.end(), active_kind);
  // Kind 3 is found at row 2, while kind 5, the custom one, is not in the list.
  if (at == kSchemeResetKinds.end()) return std::nullopt;
  return static_cast<std::size_t>(at - kSchemeResetKinds.begin());
}

Rect scheme_reset_list_rect(const SchemeEditorLayout& layout, float window_height) {
  const float width = std::max(layout.reset.width, 180.0F);
  // The 5 stands for the rows of kSchemeResetKinds and must follow its size. Hit-testing uses this
  // same rectangle.
  const float height = std::min(kPopupRowHeight * 5 + 2 * kPopupMargin, 168.0F);
  return dropdown_rect(layout.reset, width, height, window_height).rect;
}

}  // namespace quorin::ui
