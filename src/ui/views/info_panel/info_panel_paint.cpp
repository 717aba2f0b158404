/*
 * Paints the info panel and answers which item it shows and where its plug-in button lies. The
 * preview card is tried first; if it draws nothing, the folder tile or icon takes its place
 * together with a spinner and status. The rule, details toggle, details strip and player follow,
 * so later steps lie over earlier ones. The painter and the button's hit-test share the content
 * rect, the status and the button geometry, and so have to change together.
 */
#include "ui/views/info_panel/info_panel_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fs/listing/icon_key.h"
#include "gpu/shapes.h"
#include "preview/requests/file_kinds.h"
#include "store/settings/column_kind.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/icons/item_picture.h"
#include "ui/views/icons/window_thumbnails.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/peek/folder_peek_tile.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/card_picture.h"
#include "ui/views/preview/card_media_paint.h"
#include "ui/views/preview/card_toolbar_paint.h"
#include "ui/views/preview/info_panel_geometry.h"
#include "ui/views/preview/paged_card.h"
#include "ui/views/preview/picture_card.h"
#include "ui/views/info_panel/preview_card.h"
#include "ui/views/preview/preview_status_line.h"
#include "ui/views/preview/preview_texture_paint.h"

namespace quorin::ui {

namespace {

// Seconds a tab must have been pending before the spinner shows, so that a quick load does not
// flash one.
constexpr float kPanelSpinnerWait = 0.3F;

// One panel as the steps of its painter see it.
struct PanelPaint {
  // All members but content are references to the caller's arguments, so a PanelPaint is valid
  // only during the draw_info_panel call that builds it.
  gpu::FrameLayers& layers;
  std::size_t layer;
  const Tab& tab;
  const InfoPanelWindow& w;
  const Rect& panel;
  Rect content;

  gpu::DrawList& list() const { return layers.layers[layer]; }
  gpu::Color colour(std::size_t entry) const { return store::theme_palette()[entry]; }
  std::uint16_t glyph() const { return frame_glyph_size(w.font_size); }
  float centre_x() const { return panel.x + panel.width / 2.0F; }
};

// The toolbar is placed by the content rect but clipped to the whole panel, so it may reach into
// the 16 px inset without leaving the panel. The push and pop are a pair of their own inside the
// caller's clip.
void draw_toolbar(const PanelPaint& p) {
  gpu::push_clip_rect(p.layers, p.layer, p.panel.x, p.panel.y, p.panel.width, p.panel.height);
  draw_card_toolbar(p.list(), p.content, true, p.tab.zoom, p.tab.toolbar_reveal);
  gpu::pop_clip(p.layers, p.layer);
}

bool pointer_in(const InfoPanelWindow& w, const Rect& r) { return touches_point(r, w.pointer_x, w.pointer_y); }

// Expects status 3 or 4: everything except 3 gets the unsupported hint, so the caller has to
// filter out 255 first.
void draw_status_label(const PanelPaint& p, const InfoPanelItem& item, std::uint8_t status, float baseline) {
  const SharedLabels& labels = p.w.labels;
  const text::TextLayout& label = status == 3 ? labels.plugin_suggest_hint : labels.preview_unsupported_hint;
  draw_text_buffer(p.list(), label, p.colour(kCardTextDim), p.glyph(), p.centre_x() - text::text_width(label) / 2.0F,
                   baseline);
  if (status != 3 || !item.allows_suggestion) return;
  const text::TextLayout& action = labels.plugin_suggest_action;
  // The same content rect and label width go into info_panel_action_rect, which keeps the
  // clickable area on the painted button.
  const std::optional<Rect> button = suggestion_button_rect(p.content, text::text_width(action));
  if (!button) return;
  const bool lit = pointer_in(p.w, *button);
  p.list().rects.push_back(gpu::rect_instance(p.colour(lit ? kCardAccentStrong : kCardAccent), button->x, button->y,
                                              button->width, button->height, 7.0F));
  draw_text_buffer(p.list(), action, p.colour(kCardText), p.glyph(),
                   std::round(button->x + (button->width - text::text_width(action)) / 2.0F),
                   button->y + 26.0F * 0.68F);
}

// A folder the window has scanned for pictures: their tile, centred, larger
// while the pointer rests on it; it never fans out here. False for any
// other item.
bool draw_folder_tile(const PanelPaint& p, const InfoPanelItem& item) {
  // A null table means the window offers no folder pictures; the caller then draws the ordinary
  // icon.
  if (!item.is_folder || p.w.folder_images == nullptr) return false;
  const std::string folder(item.key_path);
  if (!p.w.folder_images->contains(folder)) return false;
  const FolderPeekState state = info_panel_peek_state(p.tab);
  // The tile is a square sized from the shorter side. In a 300 by 200 content rect it is 164 px,
  // or 192 px when hovered. From about 293 px on, both sizes reach the 240 px cap and hovering no
  // longer enlarges it. The 48 px floor can exceed a very small content rect.
  const float k =
      std::clamp(std::min(p.content.width, p.content.height) * (state.hovered ? 0.96F : 0.82F), 48.0F, 240.0F);
  const std::vector<std::string> children = fs::folder_children_of(*p.w.folder_images, folder);
  constexpr float kNoRoom = std::numeric_limits<float>::infinity();
  draw_folder_peek_tile(p.layers, p.layer,
                        PeekTile{.children = children,
                                 .state = state,
                                 .tile = Rect{p.content.x + (p.content.width - k) / 2.0F,
                                              p.content.y + (p.content.height - k) / 2.0F, k, k},
                                 .bound_width = kNoRoom,
                                 .bound_height = kNoRoom},
                        p.w.lookup,
                        PeekDigits{.digits = p.w.labels.digits,
                                   .slash = p.w.labels.slash,
                                   .glyph_size = p.glyph(),
                                   .font_size = p.w.font_size});
  return true;
}

// The item's icon, the spinner while it waits, and what the status says.
void draw_icon_and_status(const PanelPaint& p, const InfoPanelItem& item) {
  const InfoLabelLine line = info_label_top(p.content);
  const float s = line.icon_size;
  // Rounded to whole pixels so the icon's edges fall on the pixel grid.
  const Rect box{std::round(p.content.x + (p.content.width - s) / 2.0F),
                 std::round(p.content.y + (p.content.height - s) / 2.0F), s, s};
  if (!draw_folder_tile(p, item)) {
    const fs::IconKey key = fs::file_icon_key(item.path, item.is_folder);
    draw_type_icon(p.layers, p.layer, p.w.icons, key, icon_texture(p.w.lookup, key, large_icon_px(s)), box, 1.0F);
  }
  // Stays 255 until the lookup records that the path has no preview, so an item still loading
  // shows its icon and perhaps the spinner, but no verdict.
  const std::uint8_t status = preview_status(item.is_folder, p.w.lookup.no_preview(item.path), item.path);
  if (p.tab.pending_seconds >= kPanelSpinnerWait) {
    draw_spinner(p.list(), p.colour(kCardText), p.content.x + p.content.width / 2.0F,
                 line.baseline - 0.32F * p.w.font_size, p.tab.spinner_phase);
  }
  // A message for this item takes the place of the fixed labels, and with them of the plug-in
  // button, which only draw_status_label paints.
  if (const std::optional<std::string> message = status_message_text(status, p.w.lookup, item.path)) {
    draw_status_message(p.list(), p.tab, *message,
                        StatusMessageArea{.centre_x = p.centre_x(),
                                          .room = std::max(p.content.width - 32.0F, 0.0F),
                                          .bottom = p.content.y + p.content.height},
                        p.w.font_size, p.colour(kCardTextDim), line.baseline);
  } else if (status != 255) {
    draw_status_label(p, item, status, line.baseline);
  }
}

// The details toggle of a preview tab: a square holding three lines, one
// while the strip is hidden.
void draw_details_toggle(const PanelPaint& p) {
  const Rect button{p.panel.x + p.panel.width - 8.0F - 24.0F, p.panel.y + 8.0F, 24.0F, 24.0F};
  draw_button_face(p.list(), button, false, 1.0F);
  const gpu::Color accent = p.colour(kCardAccent);
  const Rect in{button.x + 5.0F, button.y + 5.0F, button.width - 10.0F, button.height - 10.0F};
  gpu::outline_into(gpu::scale_alpha(accent, 0.55F), p.list().rects, in.x, in.y, in.width, in.height, 1.2F, 0.0F);
  const int lines = p.tab.info_strip_hidden ? 1 : 3;
  for (int i = 0; i < lines; ++i) {
    // Spaces the lines evenly: the inner square is 14 px high, so three lines have their centres
    // at 3.5, 7 and 10.5 px and a single one at 7. Subtracting 0.7 turns the centre into the top
    // edge of a 1.4 px line.
    const float y = in.y + in.height * static_cast<float>(i + 1) / static_cast<float>(lines + 1) - 0.7F;
    p.list().rects.push_back(gpu::rect_instance(accent, in.x + 3.0F, y, in.width - 6.0F, 1.4F, 0.0F));
  }
}

// The name, a rule and up to three caption and value pairs, each pair only
// while two rows of it fit.
void draw_details(const PanelPaint& p, const InfoPanelItem& item) {
  // Row height and text size both follow the tab's zoom, so fewer pairs fit in the same strip at a
  // larger zoom.
  const float rh = item_size(p.tab);
  // Held to the range of a 16-bit number, the type of the glyph size made from it.
  const float size = std::clamp(std::round(zoomed_font_size(p.tab)), 0.0F, 65535.0F);
  const std::uint16_t glyph = frame_glyph_size(size);
  const float bottom = p.panel.y + p.panel.height;
  float y = p.content.y + p.content.height + 14.0F;
  // Without a shaped name the whole strip stays empty, captions included. The negated comparison
  // also returns when a NaN got into the sizes.
  if (!(y + rh <= bottom) || item.name == nullptr || !item.name->layout) return;
  const float room = std::max(p.panel.width - 32.0F, 0.0F);
  const text::TextLayout& ellipsis = item_ellipsis(p.tab, p.w.labels);
  const text::TextLayout& name = *item.name->layout;
  const float name_width = text::text_width(name);
  // A name that fits is centred on the panel; a longer one starts at the left inset and ends in
  // the ellipsis.
  if (name_width <= room) {
    draw_text_buffer(p.list(), name, p.colour(kCardText), glyph, p.centre_x() - name_width / 2.0F, y + 0.72F * rh);
  } else {
    draw_text_truncated(p.list(), name, ellipsis, p.colour(kCardText), glyph, p.content.x, room, y + 0.72F * rh);
  }
  // Leaves a 12 px gap below the name row; the rule is drawn 6 px up, in its middle.
  y += rh + 12.0F;
  p.list().rects.push_back(gpu::rect_instance(p.colour(kCardDetailsRule), p.content.x, y - 6.0F, room, 1.0F, 0.0F));
  // Captions as the list's columns name them where the tab is (the Trash
  // and This PC name some columns otherwise).
  const ColumnLabels& titles = p.w.labels.column_labels;
  const ColumnTitleContext context = location_class(p.tab.location);
  const auto caption = [&](store::ColumnKind kind) { return &column_label(titles, context, kind); };
  const std::array<std::pair<const text::TextLayout*, const TabLabel*>, 3> pairs{
      std::pair{caption(store::ColumnKind::Type), item.type}, std::pair{caption(store::ColumnKind::Size), item.size},
      std::pair{caption(store::ColumnKind::Date), item.modified}};
  for (const auto& [caption, value] : pairs) {
    // With rows of 24 px a pair needs 48 px of room. Its value sits 20.4 px below the caption, and
    // the next pair starts 56.4 px below this one.
    if (y + 2.0F * rh > bottom) break;
    draw_text_truncated(p.list(), *caption, ellipsis, p.colour(kCardTextDim), glyph, p.content.x, room, y + 0.72F * rh);
    y += 0.85F * rh;
    // A missing or unshaped value leaves its row blank: the caption stays, and y advances as usual
    // so the later pairs keep their places.
    if (value != nullptr && value->layout) {
      draw_text_truncated(p.list(), *value->layout, ellipsis, p.colour(kCardValueText), glyph, p.content.x, room,
                          y + 0.72F * rh);
    }
    y += rh + 12.0F;
  }
}

}  // namespace

// The item holds views and pointers to the row's path and labels, not copies. Use it while the
// tab's entries are unchanged, and build it anew after they change.
std::optional<InfoPanelItem> info_item_of_entry(const Tab& tab, std::size_t entry) {
  const std::optional<EntryRowRefs> refs = entry_row_refs(tab, entry);
  if (!refs) return std::nullopt;
  return InfoPanelItem{.path = fs::entry_real_path(refs->entry),
                       .key_path = refs->entry.path,
                       .is_folder = refs->entry.is_folder,
                       .name = &refs->name,
                       .type = &refs->type,
                       .size = &refs->size,
                       .modified = &refs->modified,
                       .allows_suggestion = true};
}

std::uint8_t preview_status(bool is_folder, bool no_preview, std::string_view path) {
  if (!no_preview || is_folder) return 255;
  return preview::should_suggest_plugin(path) ? 3 : 4;
}

void draw_info_panel(gpu::FrameLayers& layers, std::size_t layer, const Tab& tab,
                     const std::optional<InfoPanelItem>& item, const InfoPanelWindow& window, const Rect& panel,
                     bool divider) {
  // Returns before the first clip is pushed, so the clip stack stays balanced.
  if (!drawable_rect(panel)) return;
  const PanelPaint p{layers, layer, tab, window, panel, panel_content_rect(panel, effective_info_strip_height(tab))};
  gpu::push_clip_rect(layers, layer, panel.x, panel.y, panel.width, panel.height);
  if (divider) p.list().rects.push_back(gpu::rect_instance(p.colour(kCardRule), panel.x, panel.y, 1.0F, panel.height, 0.0F));
  if (item) {
    // The card reports what it painted, and the next steps depend on that: Pages and Picture add
    // the toolbar, None brings in the icon and status, and other kinds add nothing here.
    const PreviewCardKind shown = draw_preview_card(layers, layer, p.content, tab, item->path, window).kind;
    // Pages and full pictures get the toolbar.
    if (shown == PreviewCardKind::Pages || shown == PreviewCardKind::Picture) draw_toolbar(p);
    if (shown == PreviewCardKind::None) draw_icon_and_status(p, *item);
  }
  if (!tab.info_strip_hidden) {
    p.list().rects.push_back(
        gpu::rect_instance(p.colour(kCardRule), panel.x, p.content.y + p.content.height, panel.width, 1.0F, 0.0F));
  }
  // Drawn even when the tab has no item, and while the strip is hidden, since it is the control
  // for the strip's state.
  if (tab.preview) draw_details_toggle(p);
  if (!tab.info_strip_hidden && item) draw_details(p, *item);
  gpu::pop_clip(layers, layer);
  // The first clip is already popped here, so leaving for want of an item keeps pushes and pops
  // paired.
  if (!item) return;
  gpu::push_clip_rect(layers, layer, panel.x, panel.y, panel.width, panel.height);
  // Comes last so the player lies over the card, the strip and the toggle; the clip is pushed
  // again to hold it inside the panel.
  draw_card_player(p.list(), p.content, window.kept, item->path, item->is_folder, window.labels, window.font_size);
  gpu::pop_clip(layers, layer);
}

std::optional<Rect> info_panel_action_rect(const Tab& tab, const InfoPanelItem& item, const InfoPanelWindow& window,
                                           const Rect& panel) {
  if (!item.allows_suggestion || !drawable_rect(panel)) return std::nullopt;
  const PreviewLookup& lookup = window.lookup;
  // Pages, a full picture or a thumbnail fill the card instead of the status line, so there is no
  // button to hit. A page count that is unknown counts as 0.
  if (lookup.page_count(item.path).value_or(0) > 0 || lookup.preview_image(item.path) || lookup.thumbnail(item.path)) {
    return std::nullopt;
  }
  if (preview_status(item.is_folder, lookup.no_preview(item.path), item.path) != 3) return std::nullopt;
  // Repeats the painter's geometry: the same content rect, strip height and label width as in
  // draw_status_label.
  return suggestion_button_rect(panel_content_rect(panel, effective_info_strip_height(tab)),
                                text::text_width(window.labels.plugin_suggest_action));
}

}  // namespace quorin::ui
