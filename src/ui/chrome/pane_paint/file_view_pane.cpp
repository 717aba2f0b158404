/*
 * Paints a pane's active tab into one layer of the frame. draw_file_view_pane chooses a route by
 * the kind of tab: terminal, preview and hosted sidebar tabs draw their own content and return,
 * while the rest get the navigation band and then a status cross, the loading text, the welcome
 * page or the file view with its overlays. file_view_list_rect repeats those exclusions for
 * callers that need to know where the list lies. The band, crumb and button rectangles are
 * pane-local, so the pane's origin is added to them when they are drawn.
 */
#include "ui/chrome/pane_paint/file_view_pane.h"

#include "ui/chrome/sidebar/hosted_section_paint.h"
#include "ui/chrome/sidebar/sidebar_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fs/archives/archive_browsable.h"
#include "fs/devices/device_listing.h"
#include "fs/locations/location.h"
#include "fs/places/merged_trash.h"
#include "fs/tabs/navigation.h"
#include "gpu/shapes.h"
#include "store/bookmarks/bookmark_store.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/chrome/sidebar/hosted_section_paint.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/views/details/details_view.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/icons/icons_view.h"
#include "ui/views/pane_view/columns_view_paint.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/kit/paint/bookmark_ribbon.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/views/icons/window_thumbnails.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/info_panel/card_text_fields.h"
#include "text/shape_text.h"
#include "ui/views/preview/find/find_bar_paint.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/preview_tab_body.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/info_panel/pane_info_panel.h"
#include "ui/views/terminal/terminal_painter.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

float pane_icon_size() { return std::max(1.0F, std::round(store::font_size())); }

// Without a payload, a hover on any item with that code matches. With one, the payload must match
// too, which is how a single crumb or chevron is picked out by its index.
bool pane_hover_is(const Pane& pane, std::int64_t code, std::optional<std::uint64_t> payload = std::nullopt) {
  return pane.header_hover.code == code && (!payload || pane.header_hover.payload == *payload);
}

// The navigation band's hover codes of the back, forward, up, history and
// bookmark slots.
constexpr std::array<std::int64_t, 5> kSlotHover = {0, 1, 2, 3, 5};

void draw_nav_band(gpu::FrameLayers& layers, std::size_t layer, const Pane& pane, const Tab& tab,
                   const Rect& r, const PaneHeaderMetrics& metrics, const text::TextLayout& ellipsis,
                   std::uint16_t glyph_size) {
  gpu::DrawList& list = layers.layers[layer];
  const store::ThemePalette& p = store::theme_palette();
  const NavBandLayout band = nav_band_layout(metrics.tab_strip, pane.header_controls, r.width);
  // Slot index and hover code part ways at the end: the bookmark is slot 4 but code 5. Codes 6 and
  // 7 are used below for crumbs and their chevrons. Slot 3 also stays washed while history_open is
  // set, wherever the pointer is.
  for (std::size_t i = 0; i < kSlotHover.size(); ++i) {
    const NavSlot& slot = band.slots[i];
    const bool filled = pane_hover_is(pane, kSlotHover[i]) || (i == 3 && pane.history_open);
    if (slot.present && filled) {
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], r.x + slot.rect.x, r.y + slot.rect.y,
                                              slot.rect.width, slot.rect.height, 6));
    }
  }
  if (const NavSlot& slot = band.slots[4]; slot.present) {
    // Only a bool leaves this statement. What lock_bookmark_store returns is a temporary that ends
    // with it, so it is not held while the ribbon is drawn.
    const bool bookmarked = store::is_bookmarked(store::lock_bookmark_store()->bookmarks, tab.location);
    draw_bookmark_ribbon(list, p[PaletteRole::text_2], bookmarked, r.x + slot.rect.x + slot.rect.width / 2.0F,
                         r.y + slot.rect.y + slot.rect.height / 2.0F, 14.0F);
  }
  const bool can_back = tab.history_index > 0;
  // Adding on the left avoids the unsigned wrap that size() - 1 would give for an empty history.
  // With three entries and index 2, 3 < 3 is false and the arrow is dimmed.
  const bool can_forward = tab.history_index + 1 < tab.history.size();
  const bool shows_folder = fs::is_folder_tab(tab);
  const std::array<std::pair<VectorIcon, bool>, 4> icons = {{{VectorIcon::ArrowLeft, can_back},
                                                             {VectorIcon::ArrowRight, can_forward},
                                                             {VectorIcon::ArrowUp, shows_folder},
                                                             {VectorIcon::ChevronDown, true}}};
  // Covers the first four slots; the bookmark slot has its ribbon already. An arrow that cannot be
  // used keeps its place and is drawn dimmer.
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const NavSlot& slot = band.slots[i];
    if (slot.present) {
      const gpu::Color c = icons[i].second ? p[PaletteRole::text_2] : p[PaletteRole::text_dim];
      draw_vector_icon_centered(list, static_cast<std::uint8_t>(icons[i].first), r.x + slot.rect.x,
                                r.y + slot.rect.y, slot.rect.width, slot.rect.height, c, pane_icon_size());
    }
  }

  const std::vector<BreadcrumbItem> crumbs = breadcrumb_layout(tab, metrics.tab_strip, pane.header_controls, r.width);
  // The part of the folder shown; a deeper trail kept from an earlier
  // visit may follow it, and parts past the shown depth no longer exist.
  const std::optional<std::size_t> at = fs::breadcrumb_index_of_current(tab);
  // An index at or past the shown depth is dropped. An empty optional equals no index, so the
  // comparisons with i below then mark no crumb as current.
  const std::optional<std::size_t> current = at && *at < tab.breadcrumb_shown ? at : std::nullopt;
  const float baseline = r.y + band.breadcrumbs.y + 16.5F;
  // A trail wider than its area is right-aligned: its first crumbs run out
  // to the left, where they must not cover the buttons. The crumb that
  // crosses the edge shows its last whole letters after an ellipsis, and a
  // chevron that does not fit is left out, so nothing shows cut in half.
  const Rect& trail = band.breadcrumb_list;
  const float trail_left = r.x + trail.x;
  // Stays in force until pop_clip after the loop, so the loop must not return early and leave the
  // clip pushed.
  gpu::push_clip_rect(layers, layer, r.x + trail.x, r.y + trail.y, trail.width, trail.height);
  for (std::size_t i = 0; i < crumbs.size(); ++i) {
    const Rect seg = crumbs[i].segment;
    const float sx = r.x + seg.x;
    const float sy = r.y + seg.y;
    if (i == current) {
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_tint], sx, sy, seg.width, seg.height, 6));
    }
    if (pane_hover_is(pane, 6, i)) {
      list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], sx, sy, seg.width, seg.height, 6));
    }
    // With 3 parts shown out of a trail of 5, crumbs 3 and 4 are the kept ones: dimmed and struck
    // through.
    const bool forward = i >= tab.breadcrumb_shown;
    const gpu::Color colour = i == current ? p[PaletteRole::text]
                              : forward    ? p[PaletteRole::text_dim]
                                           : p[PaletteRole::text_2];
    // Crumb i uses label i, and the index is not checked, so breadcrumb_layout must not return
    // more crumbs than the tab has labels. A crumb whose label is not laid out still gets its
    // backgrounds and chevron.
    if (const auto& label = tab.breadcrumb_labels[i].layout) {
      const float text = text::text_width(*label);
      draw_text_cut_left(list, *label, ellipsis, colour, glyph_size, sx + (seg.width - text) / 2.0F, trail_left,
                         baseline);
      if (forward && text > 0.5F) {
        // Struck through: a folder of the trail that is gone.
        const float line = 1.5F;
        list.rects.push_back(gpu::rect_instance(p[PaletteRole::text_dim], sx + (seg.width - text) / 2.0F,
                                                std::round(sy + seg.height / 2.0F) - line / 2.0F, text, line, 0));
      }
    }
    if (crumbs[i].chevron && r.x + crumbs[i].chevron_rect.x >= trail_left) {
      const Rect c = crumbs[i].chevron_rect;
      if (pane_hover_is(pane, 7, i)) {
        list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], r.x + c.x, r.y + c.y, c.width, c.height, 6));
      }
      draw_vector_icon_centered(list, static_cast<std::uint8_t>(VectorIcon::ChevronRight), r.x + c.x, r.y + c.y,
                                c.width, c.height, p[PaletteRole::text_dim], pane_icon_size());
    }
  }
  gpu::pop_clip(layers, layer);
}

// A one-line message in the area: left edge at the centred x but never
// closer than 12 x spacing to the pane's left edge.
void draw_message(gpu::DrawList& list, const text::TextLayout& label, float x, float width, float y,
                  std::uint16_t glyph_size, gpu::Color colour = store::theme_palette()[PaletteRole::text]) {
  const float w = text::text_width(label);
  // In a 400 px pane at spacing 1, a 100 px label starts at 150. One of 390 px would start at 5
  // and is moved to 12, so a text that is too long keeps its beginning and runs out on the right.
  const float left = std::max(x + (width - w) / 2.0F, x + 12.0F * store::spacing());
  draw_text_buffer(list, label, colour, glyph_size, left, y);
}

// A missing, denied or unavailable location: a cross of dots above the
// status message, the two centred together in the content area.
void draw_location_status(gpu::DrawList& list, const text::TextLayout* message, const Rect& area, float line,
                          std::uint16_t glyph_size) {
  const gpu::Color dim = store::theme_palette()[PaletteRole::text_dim];
  // The cross takes 30% of the height, held between 28 and 56, but at most 40% of the width. An
  // area of 400 x 300 gives 56; with a 20 px line the whole block is 56 + 14 + 20 = 90 tall and
  // starts 105 below the area's top.
  const float size = std::min(std::clamp(0.3F * area.height, 28.0F, 56.0F), 0.4F * area.width);
  const float cross_top = area.y + (area.height - (size + 14.0F + line)) / 2.0F;
  // This leaves out the cross only in an area at most 20 px wide. The message then keeps the place
  // it would have below one.
  if (size > 8.0F) {
    const float d = std::clamp(0.1F * size, 3.0F, 7.0F);
    // Steps of at most 0.55 of the diameter make neighbouring dots overlap. For size 56, d is 5.6
    // and n is ceil(56 / 3.08) = 19, which puts 20 dots on each diagonal, both ends included.
    const int n = std::max(1, static_cast<int>(std::ceil(size / (0.55F * d))));
    const float center = area.x + area.width / 2.0F;
    const float left = center - size / 2.0F;
    const float right = center + size / 2.0F;
    for (int i = 0; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n) * size;
      list.rects.push_back(gpu::rect_instance(dim, left + t - d / 2.0F, cross_top + t - d / 2.0F, d, d, d / 2.0F));
      list.rects.push_back(gpu::rect_instance(dim, right - t - d / 2.0F, cross_top + t - d / 2.0F, d, d, d / 2.0F));
    }
  }
  if (message != nullptr) {
    draw_message(list, *message, area.x, area.width, cross_top + size + 14.0F + 0.7F * line, glyph_size, dim);
  }
}

// Whether the last listing of the Trash found the home Trash refused for
// lack of permission; asked now when no listing has looked yet.
bool home_trash_denied() {
  const std::uint8_t access = fs::trash_access();
  if (access == fs::kTrashAccessUnknown) return fs::trash_access_denied();
  return access == fs::kTrashDenied;
}

// Returns a pointer into labels, valid only as long as they are, or null when there is nothing to
// say. An empty listing is tested before the filter, so a filter typed in an empty folder still
// reports the empty folder and not a failed match. The archive, device and Trash cases must come
// before the general text, which would otherwise hide them.
const text::TextLayout* empty_state_message(const SharedLabels& labels, const Tab& tab) {
  if (tab.entries.empty()) {
    // An archive that cannot be listed without its password says so.
    if (fs::archive_waiting_for_password(tab.location)) return &labels.archive_password_prompt;
    if (fs::is_device_location(tab.location)) {
      return fs::device_folder_known(tab.location) ? &labels.device_empty : &labels.device_loading;
    }
    // An empty Trash whose home folder cannot be read says so; every other
    // empty location says the folder is empty.
    if (fs::is_trash_location(tab.location) && home_trash_denied()) return &labels.trash_no_access;
    return &labels.empty_folder;
  }
  if (!tab.filter_text.empty() && tab.rows.empty() && tab.view_mode != fs::ViewMode::Columns) {
    return tab.filter_invalid ? &labels.search_invalid : &labels.filter_no_match;
  }
  return nullptr;
}

// The pane less its bottom band.
Rect list_rect_of(const Pane& pane, const Rect& r) {
  // Only the bottom is taken off. The header's space stays inside the rectangle, which is why the
  // views are handed the header metrics as well.
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  return Rect{r.x, r.y, r.width, r.height - band};
}

}  // namespace

std::optional<Rect> file_view_list_rect(const Pane& pane, const Rect& pane_rect) {
  // active_tab is asked only once the pane is known to have tabs. These tests mirror the early
  // returns in draw_file_view_pane; if the two drift apart, callers get a rectangle for a list
  // that is not on screen.
  if (pane.tabs.empty() || is_welcome_only(pane.tabs)) return std::nullopt;
  const Tab& tab = active_tab(pane);
  if (tab.terminal || tab.preview || fs::is_sidebar_section_location(tab.location)) return std::nullopt;
  if (tab.listing_status != 0 || tab.loading || fs::is_welcome_location(tab.location)) return std::nullopt;
  return list_rect_of(pane, pane_rect);
}

std::vector<DrawnSlot> drawn_item_slots(Pane& pane, const Rect& pane_rect) {
  const std::optional<Rect> list = file_view_list_rect(pane, pane_rect);
  if (!list) return {};
  Tab& tab = active_tab(pane);
  // Other view modes, like a pane without a list rectangle, give an empty vector.
  if (tab.view_mode != fs::ViewMode::Icons) return {};
  return icons_view_drawn_slots(tab, *list, pane_header_metrics(pane.tab_strip_height));
}

namespace {

void draw_card_fields(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                      const Rect& r, std::uint16_t glyph_key) {
  draw_card_text_fields(CardTextFields{.password = facts.password,
                                       .page_jump = facts.page_jump,
                                       .page_count = facts.page_jump_pages,
                                       .labels = facts.labels},
                        layers, layer, pane, r, glyph_key);
  // The find bar floats over the panel it searches.
  const std::optional<PaneViewGeometry> g = facts.find_bar != nullptr ? pane_view_geometry_at(pane, r) : std::nullopt;
  const std::optional<Rect> panel = g ? info_panel_rect(active_tab(pane), *g) : std::nullopt;
  // Without a find bar, g and then panel stay empty, so find_bar is dereferenced below only when
  // it is set.
  if (!panel) return;
  draw_find_bar(layers, layer,
                FindBarPaint{.bar = *facts.find_bar,
                             .labels = facts.labels,
                             .panel = Rect{r.x + panel->x, r.y + panel->y, panel->width, panel->height},
                             .content_incomplete = facts.find_incomplete,
                             .font_size = text::ui_font_size()});
}

// A preview tab's follow button: its chip on a pill, washed while the
// pointer is on it.
void draw_preview_follow_button(gpu::DrawList& list, const Pane& pane, const Tab& tab, const Rect& r,
                                const PaneHeaderMetrics& metrics, std::uint16_t glyph_key) {
  const auto button = preview_tab_button_rect(tab, metrics.tab_strip);
  if (!button || !tab.preview_chip_label.layout) return;
  const store::ThemePalette& p = store::theme_palette();
  const bool hovered = pane.header_hover.code == static_cast<std::int64_t>(HeaderElement::PreviewButton);
  list.rects.push_back(gpu::rect_instance(p[hovered ? PaletteRole::accent_tint : PaletteRole::accent_wash],
                                          r.x + button->x, r.y + button->y, button->width, button->height, 11));
  draw_text_buffer(list, *tab.preview_chip_label.layout, p[PaletteRole::text], glyph_key, r.x + button->x + 18.0F,
                   r.y + button->y + 15.5F);
}

}  // namespace

void draw_file_view_pane(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer,
                         const Pane& pane, const PaneRect& pane_rect, const PaneHeaderMetrics& header_metrics,
                         std::uint16_t glyph_key, const SidebarPaintContext* sidebar) {
  const Tab& tab = active_tab(pane);
  const Rect& r = pane_rect.rect;
  if (tab.terminal) {
    draw_terminal_tab(facts.terminal_restart_hover, facts.capture, layers, layer, pane, r, glyph_key);
    return;
  }
  // A preview tab gives its body to the info panel.
  if (tab.preview) {
    draw_preview_follow_button(layers.layers[layer], pane, tab, r, header_metrics, glyph_key);
    // The panel comes first, then the tab's body, and the card fields last, because the find bar
    // among them has to lie over the panel.
    draw_pane_info_panel(facts, layers, layer, pane, r, header_metrics);
    if (const std::optional<Rect> area = tab_content_area(pane, r)) {
      // A file that is gone counts as an item even without a preview_item, which sets it apart
      // from a tab that has nothing to preview.
      const bool shows_item = facts.preview_item.has_value() || tab.preview_body.status == PlaceholderStatus::FileGone;
      draw_preview_tab_body(layers, layer,
                            PreviewBodyPaint{.body = tab.preview_body,
                                             .area = *area,
                                             .shows_item = shows_item,
                                             .line = header_metrics.text_line,
                                             .glyph_key = glyph_key});
    }
    draw_card_fields(facts, layers, layer, pane, r, glyph_key);
    return;
  }
  if (const std::optional<std::uint8_t> slot = fs::parse_sidebar_section_location(tab.location)) {
    // A section is drawn only on layer 0, with a sidebar context and a slot number below
    // kSidebarSlotCount, which is checked before sidebar_slot_kind receives it. The return stands
    // outside this test, so a tab that fails it stays blank instead of being painted as a folder.
    if (sidebar != nullptr && *slot < kSidebarSlotCount && layer == 0) {
      draw_hosted_section(layers, *sidebar, sidebar_slot_kind(*slot), pane.id);
    }
    return;
  }
  gpu::DrawList& list = layers.layers[layer];
  draw_nav_band(layers, layer, pane, tab, r, header_metrics, facts.labels.ellipsis, glyph_key);

  const bool details = tab.view_mode == fs::ViewMode::Details;
  const float header = pane_header_height(header_metrics, details);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const float top = r.y + header;
  const float height = r.height - band - header;
  // A pane 600 tall with a header of 80 and a band of 36 leaves 484. The negated form also stops
  // on a NaN. The navigation band has already been drawn by now, so a very low pane still shows
  // it.
  if (!(height > 0.0F) || !(r.width > 0.0F)) {
    return;
  }
  const float line = header_metrics.text_line;
  // A nonzero status wins over loading. Without a laid-out label the cross is drawn alone.
  if (tab.listing_status != 0) {
    const auto& msg = tab.listing_status_label;
    draw_location_status(list, msg ? msg->layout.get() : nullptr, Rect{r.x, top, r.width, height}, line, glyph_key);
    return;
  }
  // "Loading…" waits until the listing has taken a while.
  if (tab.loading) {
    // The return after this block applies even while the text is held back, so a tab that is
    // loading shows an empty body and not its entries.
    if (tab.loading_overlay >= kLoadingOverlayShown && tab.loading_label && tab.loading_label->layout) {
      const auto& label = *tab.loading_label->layout;
      const float w = text::text_width(label);
      const float left = std::max(r.x + (r.width - w) / 2.0F, r.x + 12.0F * store::spacing());
      draw_text_buffer(list, label, store::theme_palette()[PaletteRole::text_dim], glyph_key, left,
                       top + (height - line) / 2.0F + 0.7F * line);
    }
    return;
  }
  if (fs::is_welcome_location(tab.location)) {
    draw_welcome_page(layers, layer, pane, r, header_metrics, glyph_key);
    return;
  }
  // No return follows, so the view itself is still drawn after the message. With a height of 500
  // and a 20 px line, the text is placed 190 + 6 = 196 below top, and the clip keeps it off the
  // header and the bottom band.
  if (const text::TextLayout* message = empty_state_message(facts.labels, tab)) {
    gpu::push_clip_rect(layers, layer, r.x, top, r.width, height);
    draw_message(list, *message, r.x, r.width, top + 0.38F * height + 0.3F * line, glyph_key);
    gpu::pop_clip(layers, layer);
  }
  // The docked info panel takes its side of the body from the list.
  Rect list_rect = list_rect_of(pane, r);
  const bool docks_panel = details || tab.view_mode == fs::ViewMode::Icons;
  const PanelSplit split = split_preview_panel(tab, header_metrics, r.width, r.height, band);
  if (docks_panel && split.panel) {
    list_rect.x += split.list.left;
    list_rect.width = split.list.width;
    // Worked out from the whole pane and not from the shortened list_rect, so split.list.bottom
    // has to count the bottom band already; band is passed to split_preview_panel above. The floor
    // keeps a very low pane from giving a negative height.
    list_rect.height = std::max(r.height - split.list.bottom, 0.0F);
  }
  if (details) {
    draw_details_view(facts, layers, layer, pane, list_rect, header_metrics, glyph_key);
  } else if (tab.view_mode == fs::ViewMode::Icons) {
    draw_icons_view(facts, layers, layer, pane, list_rect, header_metrics, glyph_key,
                    window_thumbnails(facts.previews, tab));
  } else if (tab.view_mode == fs::ViewMode::Columns) {
    draw_columns_view(facts, layers, layer, pane, list_rect, header_metrics, glyph_key);
  } else if (tab.view_mode == fs::ViewMode::Gallery) {
    // Gallery is handed the whole pane rectangle, bottom band included, where the other three
    // views get list_rect.
    draw_gallery_view(facts, layers, layer, pane, r, glyph_key, window_thumbnails(facts.previews, tab),
                      gallery_control_hover(tab.hover_marks));
  }
  if (docks_panel && split.panel) draw_pane_info_panel(facts, layers, layer, pane, r, header_metrics);
  const SortChange& sort = pane.sort_change;
  // After a sort change the content background is laid over the body and fades out: a progress of
  // 0.25 leaves 0.75 of its alpha. It spans the full pane width, a docked panel included, and is
  // left out from 0.999 on.
  if (details && sort.progress < 0.999F) {
    const gpu::Color bg = store::theme_palette()[PaletteRole::bg_content];
    list.rects.push_back(
        gpu::rect_instance(gpu::scale_alpha(bg, std::clamp(1.0F - sort.progress, 0.0F, 1.0F)), r.x, top, r.width, height, 0));
  }
  // Comes last so that the password and page fields and the find bar are added after the panel and
  // the fading cover.
  draw_card_fields(facts, layers, layer, pane, r, glyph_key);
}

}  // namespace quorin::ui
