/*
 * Paints a pane in gallery mode: the stage with the current item, an optional details panel, the
 * thumbnail strip and the side choosers on the stage. draw_gallery_view moves the pane-relative
 * area into window coordinates, splits it, and packs what the parts share into one GalleryPaint
 * that the helpers take by reference. Stage and strip both go through row_item to get from a row
 * to its entry and shaped name. Everything lands in one layer, so call order decides what covers
 * what, and a clip pushed by one part must be popped before the next begins.
 */
#include "ui/views/pane_view/gallery_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "fs/listing/dir_entry.h"
#include "gpu/color.h"
#include "gpu/shapes.h"
#include "preview/requests/file_kinds.h"
#include "store/settings/look_settings.h"
#include "store/tags/shared_tags.h"
#include "store/themes/theme_palette.h"
#include "text/shape_text.h"
#include "text/text_layout.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/icon_badges.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/tag_dots.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/details/details_rows.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/details/row_icons.h"
#include "ui/views/gallery/gallery_details.h"
#include "ui/views/gallery/gallery_group_badge.h"
#include "ui/views/gallery/gallery_icon_px.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/stage_controls_paint.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/gallery/strip_separators.h"
#include "ui/views/icons/item_picture.h"
#include "ui/views/icons/window_thumbnails.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/peek/folder_peek_tile.h"
#include "ui/views/preview/card_media_paint.h"
#include "ui/views/preview/card_toolbar_paint.h"
#include "ui/views/info_panel/info_panel_paint.h"
#include "ui/views/info_panel/preview_card.h"
#include "ui/views/preview/preview_status_line.h"
#include "ui/views/preview/preview_texture_paint.h"
#include "ui/views/rename/batch_preview_name.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/views/rename/renamed_item.h"
#include "ui/views/rename/inline_rename.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// Palette entries the gallery reads beyond the named ones.
constexpr std::size_t kFileName = 6;
constexpr std::size_t kDetailValue = 15;
constexpr std::size_t kFrame = 43;
// The same entry as kFrame, so a name changed by the batch rename and the frame of the strip's
// current item share their colour.
constexpr std::size_t kPreviewRenames = 43;
constexpr std::size_t kDivider = 52;
constexpr std::size_t kRule = 54;

// The part of a strip item's box that a thumbnail may fill: a box of 100 gives a square of 90 with
// 5 left on each side.
constexpr float kThumbnailShare = 0.9F;
// A preview waited for this long shows the spinner.
constexpr float kSpinnerWait = 0.3F;

// The inputs of one paint call, mostly references and views into the caller's data. It is built on
// the stack in draw_gallery_view and must not outlive that call.
struct GalleryPaint {
  const ViewPaintFacts& facts;
  gpu::FrameLayers& layers;
  std::size_t layer;
  const Tab& tab;
  std::uint16_t glyph_size;
  const ThumbnailLookup& thumbnails;
  bool focused;
  // The height of a text line in the interface, the unit that the baselines on the stage and in
  // the details panel are computed from.
  float line;
  std::string_view renaming;             // the item whose name is edited in place; empty: none
  const BatchRenameSession* batch;       // the batch-rename bar open on this tab, if any

  // Returns a writable list from a const method, which works because the layers are held by
  // reference. It is looked up on each call instead of being stored.
  gpu::DrawList& list() const { return layers.layers[layer]; }
  const store::ThemePalette& palette() const { return store::theme_palette(); }
};

// Both sides must be above zero. A side that is not a number fails the comparison too, so such a
// region is skipped.
bool has_size(const Rect& r) { return r.width > 0.0F && r.height > 0.0F; }

// A 1-px line along the edge of a region that faces the stage.
Rect facing_edge(const Rect& r, std::uint8_t side) {
  // The side says where the region lies, and the line goes on the opposite edge of it: below the
  // stage (0) the top edge, above it (1) the bottom edge, left of it (2) the right edge, otherwise
  // the left edge.
  switch (side) {
    case 0: return Rect{r.x, r.y, r.width, 1};
    case 1: return Rect{r.x, r.y + r.height - 1, r.width, 1};
    case 2: return Rect{r.x + r.width - 1, r.y, 1, r.height};
    default: return Rect{r.x, r.y, 1, r.height};
  }
}

// What the view shows of one row.
struct RowItem {
  // An index into the tab's entries, not a row number; sorting and grouping can make the two
  // differ.
  std::size_t entry = 0;
  const fs::DirEntry* dir_entry = nullptr;
  const text::TextLayout* name = nullptr;
};

// Checks the row and the entry it points to, so a result always carries a valid dir_entry and
// callers use it without a null test. The name stays null until the row has been shaped, and that
// callers do have to test.
std::optional<RowItem> row_item(const Tab& tab, std::size_t row) {
  if (row >= tab.rows.size() || tab.rows[row].entry >= tab.entries.size()) return std::nullopt;
  const std::size_t e = tab.rows[row].entry;
  const text::TextLayout* name = nullptr;
  if (e < tab.row_cache.size() && tab.row_cache[e] && tab.row_cache[e]->name.layout) {
    name = tab.row_cache[e]->name.layout.get();
  }
  return RowItem{e, &tab.entries[e], name};
}

std::optional<ReadyThumbnail> gallery_thumbnail(const GalleryPaint& g, std::size_t entry) {
  // The lookup may be empty, and calling an empty one would throw.
  return g.thumbnails ? g.thumbnails(entry) : std::nullopt;
}

// The alpha for an item that has been cut, multiplied into names, icons and marks so that they
// fade together.
float cut_alpha(const GalleryPaint& g, const RowItem& item) {
  return cut_item_alpha(g.facts.cut_contains, item.dir_entry->path);
}

// The colour of the current item's name, on the stage and in the strip. The strip's other names
// use the dim text colour instead.
gpu::Color name_colour(const GalleryPaint& g, const RowItem& item) {
  return item.dir_entry->is_folder ? g.palette()[PaletteRole::text] : g.palette()[kFileName];
}

bool renamed(const GalleryPaint& g, const RowItem& item) {
  // An empty path means that nothing is being renamed, so it is ruled out before the comparison.
  return !g.renaming.empty() && item.dir_entry->path == g.renaming;
}

// The name a row shows and its colour: the batch rename's preview of a
// row that changes (in the accent) or clashes, else the row's own name in
// `own`.
ShownItemName shown_name(const GalleryPaint& g, const RowItem& item, gpu::Color own) {
  return shown_item_name(g.batch, item.dir_entry->path, item.name, own, g.palette()[kPreviewRenames]);
}

// A square of `share` of a strip item's box side, centred in it.
Rect centred_square(const Rect& box, float share) {
  // The side is taken from the width alone, which suits the strip's boxes because they are built
  // square.
  const float side = share * box.width;
  return Rect{box.x + (box.width - side) / 2.0F, box.y + (box.height - side) / 2.0F, side, side};
}

std::optional<fs::IconKey> icon_key_of(const Tab& tab, std::size_t row) {
  // Asks for the keys of the one-row range from row to row + 1; an empty answer becomes nullopt,
  // so front() is not called on an empty list.
  const std::vector<fs::IconKey> keys = row_icon_keys(tab, row, row + 1);
  if (keys.empty()) return std::nullopt;
  return keys.front();
}

// A name centred in `width` from x when it fits, else cut to it.
void draw_name_in(const GalleryPaint& g, const text::TextLayout& name, gpu::Color colour, float x, float width,
                  float baseline) {
  const float w = text::text_width(name);
  // A name 60 wide in a room of 100 starts 20 in. A name that does not fit starts at x itself and
  // ends in the ellipsis.
  if (w <= width) {
    draw_text_buffer(g.list(), name, colour, g.glyph_size, x + (width - w) / 2.0F, baseline);
  } else {
    draw_text_truncated(g.list(), name, item_ellipsis(g.tab, g.facts.labels), colour, g.glyph_size, x,
                        std::max(0.0F, width), baseline);
  }
}

// A real folder with pictures found inside it is drawn as a tile of them;
// one without keeps its folder picture.
bool shows_tile(const GalleryPaint& g, const RowItem& item) {
  if (g.facts.folder_images == nullptr || !item.dir_entry->is_folder || !fs::is_real_folder_entry(*item.dir_entry))
    return false;
  // Uses find because the map is only read here: a folder not looked into yet counts as having no
  // pictures.
  const auto found = g.facts.folder_images->find(item.dir_entry->path);
  return found != g.facts.folder_images->end() && !found->second.empty();
}

// Passed as a bound to draw_tile where the fan-out has no limit in that direction.
constexpr float kNoFan = std::numeric_limits<float>::infinity();

void draw_tile(const GalleryPaint& g, const RowItem& item, const FolderPeekState& state, const Rect& square,
               float alpha, bool full, float bound_width, float bound_height) {
  // Dereferences folder_images without a test, so draw_tile may be called only for items that
  // shows_tile has accepted. The child list is a local that lives until the tile has been drawn.
  const std::vector<std::string> children = fs::folder_children_of(*g.facts.folder_images, item.dir_entry->path);
  draw_folder_peek_tile(g.layers, g.layer,
                        PeekTile{.children = children,
                                 .state = state,
                                 .force_full = full,
                                 .tile = square,
                                 .alpha = alpha,
                                 .bound_width = bound_width,
                                 .bound_height = bound_height},
                        g.facts.previews,
                        PeekDigits{.digits = g.facts.labels.digits,
                                   .slash = g.facts.labels.slash,
                                   .glyph_size = g.glyph_size,
                                   .font_size = g.facts.labels.font_size});
}

// ---- The stage ----

// What the stage's cards read of the window.
InfoPanelWindow stage_window(const GalleryPaint& g) {
  // The frame memory is optional. Without it the kept state is null, and the card and the player
  // are handed that null.
  const PreviewFrameMemory* memory = g.facts.preview_memory;
  return InfoPanelWindow{.labels = g.facts.labels,
                         .icons = g.facts.icons,
                         .lookup = g.facts.previews,
                         .kept = memory != nullptr ? tab_memory(*memory, g.tab) : nullptr,
                         .font_size = text::ui_font_size(),
                         .pointer_x = g.facts.pointer_x,
                         .pointer_y = g.facts.pointer_y,
                         .folder_images = g.facts.folder_images};
}

// The toolbar and the player over the stage's card, clipped to the stage
// (the caller's clip): text files get no toolbar; the rotate buttons are
// dimmed unless the file is media, previewed by a plug-in or a PDF.
void draw_stage_controls(const GalleryPaint& g, const InfoPanelWindow& window, const Rect& content,
                         const RowItem& item) {
  const std::string_view path = item.dir_entry->path;
  if (!preview::is_text_file(path)) {
    // Passed to the toolbar to decide whether the rotate buttons are live. The toolbar itself is
    // drawn for non-text files either way.
    const bool can_rotate = preview::is_media_or_previewable(path) || preview::is_pdf_file(path);
    draw_card_toolbar(g.list(), content, can_rotate, g.tab.zoom, g.tab.toolbar_reveal);
  }
  draw_card_player(g.list(), content, window.kept, path, item.dir_entry->is_folder, window.labels, window.font_size);
}

// The caption's name: whole while it fits with its marks, else cut.
void draw_stage_caption(const GalleryPaint& g, const text::TextLayout& name, gpu::Color colour,
                        const StageCaptionLine& line, float baseline) {
  // The line was measured together with its tag dots and archive mark, so a name can be cut even
  // though it would fit the stage by itself.
  if (line.fits) {
    draw_text_buffer(g.list(), name, colour, g.glyph_size, line.name_x, baseline);
  } else {
    draw_text_truncated(g.list(), name, item_ellipsis(g.tab, g.facts.labels), colour, g.glyph_size, line.name_x,
                        line.marks.name_room, baseline);
  }
}

// Under the caption of a file without a preview: why, once known and shaped
// (one frame late), else the hint that a plug-in could show it or that the
// format has no preview, when it fits the caption's room.
void draw_stage_status(const GalleryPaint& g, const Rect& stage, std::string_view path, float room, float y) {
  const PreviewLookup& lookup = g.facts.previews;
  const std::uint8_t status = preview_status(false, lookup.no_preview(path), path);
  // 255 is the value for having nothing to report.
  if (status == 255) return;
  const gpu::Color colour = g.palette()[PaletteRole::text_dim];
  const float font_size = g.facts.labels.font_size;
  const float centre_x = stage.x + stage.width / 2.0F;
  if (const std::optional<std::string> message = status_message_text(status, lookup, path)) {
    draw_status_message(g.list(), g.tab, *message,
                        StatusMessageArea{.centre_x = centre_x, .room = room, .bottom = stage.y + stage.height},
                        font_size, colour, y);
    // A message about this file replaces the general hint, so the two are not drawn on top of each
    // other.
    return;
  }
  // A baseline outside the stage would show a clipped line of text or none, so the hint is left
  // out.
  if (y < stage.y || y > stage.y + stage.height) return;
  const SharedLabels& labels = g.facts.labels;
  // Status 3 picks the plug-in hint; the other values that get here say that the format has no
  // preview.
  const text::TextLayout& hint = status == 3 ? labels.plugin_suggest_hint : labels.preview_unsupported_hint;
  const float width = text::text_width(hint);
  // The hint is dropped when too wide, not cut, unlike the names.
  if (width <= room) draw_text_buffer(g.list(), hint, colour, g.glyph_size, centre_x - width / 2.0F, y);
}

// The current item: its card, or its icon or tile, the card's controls and
// the item's caption.
void draw_stage_item(const GalleryPaint& g, const Rect& stage) {
  if (g.tab.rows.empty()) return;
  const std::size_t row = ui::gallery_row(g.tab);
  const std::optional<RowItem> item = row_item(g.tab, row);
  if (!item) return;
  const float fade = cut_alpha(g, *item);
  const bool folder = item->dir_entry->is_folder;
  const bool in_place = renamed(g, *item);
  const std::string_view path = item->dir_entry->path;
  const Rect content = stage_content_rect(stage, g.line);
  const InfoPanelWindow window = stage_window(g);
  // Folders get an empty card without asking for a preview, which sends them on to the tile or
  // icon below.
  const PreviewCardDrawn card =
      folder ? PreviewCardDrawn{} : draw_preview_card(g.layers, g.layer, content, g.tab, path, window);
  // An icon square is computed only when no card was drawn. stage_icon_rect may still return
  // nothing, and then just the caption and controls remain.
  const std::optional<Rect> square =
      card.kind == PreviewCardKind::None ? stage_icon_rect(g.tab, stage, folder, in_place) : std::nullopt;
  if (square) {
    if (shows_tile(g, *item)) {
      // An item being renamed in place does not count as hovered, so its tile keeps the resting
      // state under the pointer.
      const bool hovered = !in_place && g.tab.hovered_row == row;
      FolderPeekState state = hovered ? folder_peek_state(g.tab, row) : FolderPeekState{};
      // Clears the spread taken over from the hover state, so the tile on the stage does not fan
      // out. That is also why it is given no fan bounds.
      state.spread = 0.0F;
      draw_tile(g, *item, state, *square, 1.0F, fan_needs_full_images(peek_style(), false, square->width).full,
                kNoFan, kNoFan);
    } else if (const auto key = icon_key_of(g.tab, row)) {
      // The picture is requested at the size the stage icon needs, and its result is handed on
      // even if there is none yet.
      const std::uint32_t px = stage_icon_px(g.tab, stage, folder);
      draw_type_icon(g.layers, g.layer, g.facts.icons, *key, icon_texture(g.facts.previews, *key, px), *square, fade);
    }
  }
  const StageItem shown{.folder = folder,
                        .hovered = folder && !in_place && g.tab.hovered_row == row,
                        .card_preview = card.kind != PreviewCardKind::None};
  // Without a caption baseline the rest is skipped as well: controls, spinner, name, marks and
  // status.
  const std::optional<float> baseline = stage_caption_baseline(g.tab, stage, shown);
  if (!baseline) return;
  // Comes before the return for an item renamed in place, so the toolbar and the player stay
  // visible during the rename.
  draw_stage_controls(g, window, content, *item);
  // The wait's spinner under the caption, unless the pages drew their own.
  if (!card.spinner && g.tab.pending_seconds >= kSpinnerWait) {
    // One line below the caption, raised by about a third of the font size. With a baseline of
    // 100, a line of 20 and a font size of 10 this is 116.8, and the stage has to reach at least
    // 130.8 for the spinner to be drawn.
    const float y = *baseline + g.line - 0.32F * g.facts.labels.font_size;
    if (stage.y + stage.height >= y + 14.0F) {
      draw_spinner(g.list(), g.palette()[kFileName], stage.x + stage.width / 2.0F, y, g.tab.spinner_phase);
    }
  }
  // The editor covers the caption and the status while the item is
  // renamed in place.
  if (in_place) return;
  const ShownItemName name = shown_name(g, *item, name_colour(g, *item));
  // An unshaped name counts as 0 wide, so the tag dots and the archive mark can be placed before
  // the name appears.
  const float name_width = name.layout != nullptr ? text::text_width(*name.layout) : 0.0F;
  const store::TagColors tags = store::path_tag_colors(path);
  const bool archive = fs::archive_browsable(*item->dir_entry);
  const StageCaptionLine line = stage_caption_line(stage, name_width, tags.count, archive);
  if (name.layout != nullptr) draw_stage_caption(g, *name.layout, gpu::scale_alpha(name.colour, fade), line, *baseline);
  // Raises the centre of the marks a quarter line above the baseline, level with the middle of the
  // letters and not with their feet.
  const float centre_y = *baseline - 0.25F * g.line;
  if (tags.count > 0) draw_tag_dots(g.list(), tags, g.palette()[PaletteRole::bg_content], line.marks.dots_x, centre_y, fade);
  if (archive) {
    draw_archive_mark(g.list(), gpu::scale_alpha(g.palette()[PaletteRole::text_dim], fade), line.marks.mark_x, centre_y);
  }
  // The status sits one line below the caption and gets the same room as the name. Folders have no
  // preview to explain.
  if (!folder) draw_stage_status(g, stage, path, line.marks.name_room, *baseline + g.line);
}

void draw_stage(const GalleryPaint& g, const Rect& stage) {
  // Returns before the clip is pushed, so the push and the pop further down stay paired.
  if (!has_size(stage)) return;
  gpu::push_clip_rect(g.layers, g.layer, stage.x, stage.y, stage.width, stage.height);
  draw_stage_item(g, stage);
  // With no rows there is no current one, so 0 is passed to the badge without calling gallery_row.
  // The badge follows the item and lies over it.
  const std::size_t row = g.tab.rows.empty() ? 0 : ui::gallery_row(g.tab);
  draw_gallery_group_badge(g.list(), g.tab, stage, row, g.line, g.facts.labels.ellipsis);
  gpu::pop_clip(g.layers, g.layer);
}

// ---- The details panel ----

void draw_details_pairs(const GalleryPaint& g, const GalleryDetails& d, float x0, float y0) {
  const float line = g.line;
  const gpu::Color caption_colour = g.palette()[PaletteRole::text_dim];
  const gpu::Color value_colour = g.palette()[kDetailValue];
  const text::TextLayout& ellipsis = g.facts.labels.ellipsis;
  // A panel on a wide side sets the pairs next to each other, value under caption. Columns are 136
  // apart and text is cut at 116, which leaves a gap of 20. They do not wrap; what runs past the
  // panel is reached by scrolling.
  if (details_panel_wide(g.tab.gallery_details_side)) {
    constexpr float kColumn = 136.0F;
    constexpr float kCut = 116.0F;
    const float caption_y = y0 + line + 10.0F + 0.72F * line;
    for (std::size_t i = 0; i < d.pairs.size(); ++i) {
      const float x = x0 + static_cast<float>(i) * kColumn;
      const DetailsPair& pair = d.pairs[i];
      draw_text_truncated(g.list(), *pair.caption, ellipsis, caption_colour, g.glyph_size, x, kCut, caption_y);
      if (pair.value != nullptr) {
        draw_text_truncated(g.list(), *pair.value, ellipsis, value_colour, g.glyph_size, x, kCut,
                            caption_y + 0.85F * line);
      }
    }
    return;
  }
  // In the narrow form the pairs are stacked. Each takes 1.85 lines plus 10 px, so 47 px for a
  // line of 20, and a pair without a value takes the same space. Text is not cut here, since the
  // panel can scroll sideways.
  float y = y0 + line + 10.0F;
  for (const DetailsPair& pair : d.pairs) {
    draw_text_buffer(g.list(), *pair.caption, caption_colour, g.glyph_size, x0, y + 0.72F * line);
    y += 0.85F * line;
    if (pair.value != nullptr) draw_text_buffer(g.list(), *pair.value, value_colour, g.glyph_size, x0, y + 0.72F * line);
    y += line + 10.0F;
  }
}

void draw_details_panel(const GalleryPaint& g, const Rect& panel) {
  if (!has_size(panel)) return;
  const store::ThemePalette& p = g.palette();
  gpu::push_clip_rect(g.layers, g.layer, panel.x, panel.y, panel.width, panel.height);
  fill_rect(g.list(), p[kDivider], facing_edge(panel, g.tab.gallery_details_side), 0);
  if (const auto d = gallery_details(g.tab, g.facts.labels)) {
    const InfoContentSize content = gallery_details_content(*d, g.tab.gallery_details_side, g.line);
    // Limits the stored offset to what the content allows at this size: content 500 wide in a
    // panel of 300 scrolls from 0 to 200. The inner max keeps the upper limit from falling below
    // the lower one, which std::clamp requires. The tab's own value is left as it is.
    const float scroll_x = std::clamp(g.tab.gallery_info_scroll_x, 0.0F, std::max(content.width - panel.width, 0.0F));
    const float scroll_y =
        std::clamp(g.tab.gallery_info_scroll_y, 0.0F, std::max(content.height - panel.height, 0.0F));
    // The text starts 16 px inside the panel and moves against the scroll offset.
    const float x0 = panel.x + 16.0F - scroll_x;
    const float y0 = panel.y + 16.0F - scroll_y;
    // While the item is renamed in place the panel follows what is typed.
    const bool in_place =
        !g.renaming.empty() && g.facts.rename != nullptr && ui::current_item_path(g.tab) == g.renaming;
    // Takes the layout straight from the open editor's field. The test for a null rename state
    // above has to come first.
    const text::TextLayout& name = in_place ? g.facts.rename->editor.field.layout : *d->name;
    draw_text_buffer(g.list(), name, d->folder ? p[PaletteRole::text] : p[kFileName], g.glyph_size, x0,
                     y0 + 0.72F * g.line);
    // The rule moves with the vertical scroll but not the horizontal one, so it spans the panel
    // less 16 px on each side wherever the pairs have been scrolled.
    fill_rect(g.list(), p[kRule], Rect{panel.x + 16.0F, y0 + g.line + 5.0F, std::max(panel.width - 32.0F, 0.0F), 1}, 0);
    draw_details_pairs(g, *d, x0, y0);
    // Drawn after the text and inside the same clip, so the bars lie over the content. Either one
    // may be absent.
    const DetailsScrollbars bars = details_scrollbars(g.tab, panel, content);
    for (const auto& bar : {bars.horizontal, bars.vertical}) {
      if (bar) {
        draw_scrollbar(g.list().rects, bar->track, p[PaletteRole::scrollbar_track], bar->thumb,
                       p[PaletteRole::scrollbar_thumb], 1.0F, 1.0F);
      }
    }
  }
  gpu::pop_clip(g.layers, g.layer);
}

// ---- The thumbnail strip ----

struct StripItem {
  // The row number, compared with the current and the hovered row. The entry index sits in the
  // item.
  std::size_t row = 0;
  RowItem item;
  Rect box;
  // The falloff with distance from the position multiplied by the fade of a cut item.
  float alpha = 1.0F;
  std::optional<ReadyThumbnail> thumbnail;
  std::optional<fs::IconKey> key;
  bool icon = false;                           // without a thumbnail or tile only
  std::optional<ReadyThumbnail> icon_picture;  // the icon's large picture
  bool tile = false;                           // a folder of pictures
};

// A strip item whose name the batch rename changes: a dot in a ring 3 px
// inside its box's top-right corner, in the preview's colour.
void draw_batch_marker(const GalleryPaint& g, const Rect& box, bool renames, float alpha) {
  // The dot is centred in the ring with (12 - 8) / 2 = 2 px around it. In a box from 0 to 100 the
  // ring spans 85 to 97 and the dot 87 to 95.
  constexpr float kRing = 12.0F, kDot = 8.0F, kInset = 3.0F;
  const store::ThemePalette& p = g.palette();
  const Rect ring{box.x + box.width - kInset - kRing, box.y + kInset, kRing, kRing};
  const float d = (kRing - kDot) / 2.0F;
  fill_rect(g.list(), gpu::scale_alpha(p[PaletteRole::bg_content], alpha), ring, kRing / 2.0F);
  // A previewed name that does not go through as a rename gets the danger colour instead.
  fill_rect(g.list(), gpu::scale_alpha(renames ? p[kPreviewRenames] : p[PaletteRole::danger], alpha),
       Rect{ring.x + d, ring.y + d, kDot, kDot}, kDot / 2.0F);
}

void draw_strip(const GalleryPaint& g, const GallerySplit& split, float font_size) {
  const Tab& tab = g.tab;
  const Rect band = split.strip;
  if (!has_size(band)) return;
  // A sliding strip that is practically closed draws nothing. Both early returns come before the
  // clip is pushed, which keeps push and pop balanced.
  if (tab.gallery_strip_sliding && !(tab.gallery_strip_reveal > 0.01F)) return;
  const store::ThemePalette& p = g.palette();
  const bool vertical = split.vertical;
  gpu::push_clip_rect(g.layers, g.layer, band.x, band.y, band.width, band.height);
  // The strip is painted after the stage and the details panel, so a sliding one lays its own
  // background over them before its items.
  if (tab.gallery_strip_sliding) fill_rect(g.list(), p[PaletteRole::bg_content], band, 0);
  fill_rect(g.list(), p[kDivider], facing_edge(band, tab.gallery_strip_side), 0);

  // A float, so the strip can stand between two rows while it moves. The highlighted item comes
  // from gallery_row instead, as a whole row.
  const float position = tab.gallery_index;
  for (const Rect& line : strip_group_separators(band, vertical, tab.groups, position, font_size)) {
    fill_rect(g.list(), p[kDivider], line, 1.0F);
  }
  const StripRange range = strip_visible_range(band, vertical, tab.rows.size(), position, font_size);
  const StripCell cell = strip_cell(band, vertical, font_size);
  const std::size_t current = tab.rows.empty() ? 0 : ui::gallery_row(tab);
  const RowColours colours = row_colours(g.focused);
  // Collected once and then drawn in several passes, so that a picture of one item cannot cover
  // the name or check box of its neighbour.
  std::vector<StripItem> items;
  for (std::size_t i = range.first; i < range.last; ++i) {
    const std::optional<RowItem> item = row_item(tab, i);
    if (!item) continue;
    const StripPoint c = strip_item_center(band, vertical, i, position, font_size);
    // Items shrink and fade with their distance from the position. A cell thumb of 80 at a size
    // factor of 0.5 gives a box of 40, reaching 20 to each side of the item's centre.
    const StripItemScale falloff = strip_item_scale(i, position);
    const float b = falloff.size * cell.thumb;
    StripItem s;
    s.row = i;
    s.item = *item;
    s.box = Rect{c.x - b / 2.0F, c.y - b / 2.0F, b, b};
    s.alpha = falloff.opacity * cut_alpha(g, *item);
    s.thumbnail = gallery_thumbnail(g, item->entry);
    s.tile = shows_tile(g, *item);
    s.key = icon_key_of(tab, i);
    // The key is kept for all items because the badges need it, but the type icon is a fallback
    // for items with neither a thumbnail nor a picture tile. A large icon picture is requested
    // just for those.
    s.icon = s.key && !s.thumbnail && !s.tile;
    if (s.icon) s.icon_picture = icon_texture(g.facts.previews, *s.key, strip_icon_px(cell));
    items.push_back(std::move(s));
  }
  // Frames and icons first, thumbnails in their own clips over them, then
  // names and check boxes.
  for (const StripItem& s : items) {
    // The fill is 2 px smaller on each side than the frame under it, so a 2-px ring remains. Its
    // corner radius of 6 is the frame's 8 less those 2 px, which keeps the ring even around the
    // corners. The current item gets no hover wash.
    if (s.row == current) {
      fill_rect(g.list(), p[kFrame], s.box, 8);
      fill_rect(g.list(), colours.selected,
           Rect{s.box.x + 2, s.box.y + 2, std::max(s.box.width - 4, 0.0F), std::max(s.box.height - 4, 0.0F)}, 6);
    } else if (tab.hovered_row == s.row) {
      fill_rect(g.list(), p[PaletteRole::accent_wash], s.box, 6);
    }
    // The small icon stands in until the large picture is there; the later pass draws the picture
    // in the same square, so an item gets one or the other.
    if (s.icon && !s.icon_picture) {
      draw_item_icon(g.list(), g.facts.icons, *s.key, centred_square(s.box, kStripIconShare), s.alpha);
    }
  }
  // Folders may fan out, within one pitch along the strip.
  const float fan_width = vertical ? kNoFan : cell.pitch;
  // The bound along a vertical strip covers the thumbnail and its name: with a font size of 14 and
  // a thumb of 80 it is 28 + 80 + 12 = 120. Across the strip there is no bound in either direction
  // of layout.
  const float fan_height = vertical ? 2.0F * font_size + cell.thumb + 12.0F : kNoFan;
  for (const StripItem& s : items) {
    if (s.tile) {
      draw_tile(g, s.item, folder_peek_state(tab, s.row), s.box, s.alpha, false, fan_width, fan_height);
    }
  }
  // Large type icons, then thumbnails, each in its own clip.
  for (const StripItem& s : items) {
    if (s.icon_picture) {
      draw_fitted_thumbnail(g.layers, g.layer, *s.icon_picture, centred_square(s.box, kStripIconShare), s.alpha);
    }
  }
  for (const StripItem& s : items) {
    if (s.thumbnail) {
      draw_fitted_thumbnail(g.layers, g.layer, *s.thumbnail, centred_square(s.box, kThumbnailShare), s.alpha);
    }
  }
  // Badges follow both the icons and the thumbnails, so they stay visible on either.
  for (const StripItem& s : items) {
    if (s.key) draw_icon_badges(g.list(), g.facts.icons, *s.key, s.box.x, s.box.y, s.box.width, s.alpha);
  }
  for (const StripItem& s : items) {
    // The colour a name has without a batch rename: normal for the current item, dim for the rest,
    // and the on-accent colour for the current item while it is edited in place. shown_name may
    // still replace it with the preview's colour.
    gpu::Color own = s.row == current ? name_colour(g, s.item) : p[PaletteRole::text_dim];
    if (s.row == current && renamed(g, s.item)) own = p[PaletteRole::on_accent_text];
    const ShownItemName name = shown_name(g, s.item, own);
    if (name.layout == nullptr) continue;
    // Measured with the full thumb and not the shrunken box. In a horizontal strip all names
    // therefore share one baseline, and in a vertical one each keeps the same distance from its
    // item's centre.
    const float top = vertical ? s.box.y + s.box.height / 2.0F + cell.thumb / 2.0F + 2.0F
                               : band.y + 14.0F + cell.thumb + 2.0F;
    // The name's room is the shrunken box, kept at 1 px or more.
    draw_name_in(g, *name.layout, gpu::scale_alpha(name.colour, s.alpha), s.box.x, std::max(s.box.width, 1.0F),
                 top + 0.78F * font_size);
  }
  for (const StripItem& s : items) {
    const bool selected = tab.selection.contains(s.item.dir_entry->path);
    // Hovering an unselected item shows an empty box that can be ticked; a selected one keeps its
    // box without the pointer.
    if (selected || tab.hovered_row == s.row) draw_check_box(g.list(), selected, s.box.x + 3, s.box.y + 3, 14);
  }
  if (g.batch != nullptr) {
    for (const StripItem& s : items) {
      // No preview for a path means that the batch rename leaves the item alone, so it gets no
      // marker.
      if (const auto preview = batch_rename_preview(*g.batch, s.item.dir_entry->path)) {
        draw_batch_marker(g, s.box, preview->renames, s.alpha);
      }
    }
  }
  // While the strip slides, its scrollbar waits until the strip is almost fully out, at 0.98 of
  // the way.
  if (!tab.gallery_strip_sliding || tab.gallery_strip_reveal >= 0.98F) {
    if (const auto bar = strip_scrollbar(band, tab.gallery_strip_side, tab.rows.size(), position, font_size)) {
      draw_scrollbar(g.list().rects, bar->track, p[PaletteRole::scrollbar_track], bar->thumb,
                     p[PaletteRole::scrollbar_thumb], 1.0F, 1.0F);
    }
  }
  gpu::pop_clip(g.layers, g.layer);
}

// ---- The side choosers ----

// While a side chooser is dragged, where its region would go.
void draw_drag_ghost(const GalleryPaint& g, const Rect& area, float bottom) {
  // No ghost comes back when there is no region to show, so this can be called on each paint.
  if (const auto ghost = side_drag_ghost(g.tab, g.tab.chooser_drag.target, area, bottom)) {
    draw_side_drag_ghost(g.list(), *ghost);
  }
}

void draw_side_choosers(const GalleryPaint& g, const Rect& stage, const GalleryControlHover& hover) {
  // On a stage too small in either direction the buttons and their fans are left out.
  if (stage.width < kMinStageForButtons || stage.height < kMinStageForButtons) return;
  const Tab& tab = g.tab;
  const StageButtons buttons = stage_side_buttons(stage);
  // A dragged chooser marks the side it would move its region to; else the
  // fan marks the side under the pointer.
  const auto marked_side = [&](ChooserDragKind chooser, StageControlHover fan) {
    // The drag is asked first, so during a drag the mark follows its target even if the pointer is
    // over another side. kNoSide marks nothing.
    if (tab.chooser_drag.kind == chooser) return tab.chooser_drag.target;
    return hover.kind == fan ? hover.side : kNoSide;
  };
  // The button also stays lit while its fan is more than half open, so it does not go dark as the
  // pointer travels from the button to a side.
  const bool upper_active = hover.kind == StageControlHover::UpperButton ||
                            hover.kind == StageControlHover::UpperFan || tab.gallery_side_fan > 0.5F;
  // Fan, button and glyph are drawn in this order so that the button covers the root of the fan
  // and the glyph lies on the button. The lower chooser does the same.
  draw_gallery_side_fan(g.list(), buttons.upper, tab.gallery_strip_side,
                        marked_side(ChooserDragKind::Strip, StageControlHover::UpperFan), tab.gallery_side_fan);
  draw_gallery_side_button(g.list(), buttons.upper, upper_active);
  draw_strip_side_glyph(g.list(), buttons.upper, tab.gallery_strip_side, tab.gallery_strip_sliding);
  const bool lower_active = hover.kind == StageControlHover::LowerButton ||
                            hover.kind == StageControlHover::LowerFan || tab.gallery_details_fan > 0.5F;
  draw_gallery_side_fan(g.list(), buttons.lower, tab.gallery_details_side,
                        marked_side(ChooserDragKind::Details, StageControlHover::LowerFan), tab.gallery_details_fan);
  draw_gallery_side_button(g.list(), buttons.lower, lower_active);
  draw_details_side_glyph(g.list(), buttons.lower, tab.gallery_details_hidden);
}

}  // namespace

GalleryControlHover gallery_control_hover(const ui::TabHoverMarks& marks) {
  using ui::SideChooserHover;
  // Maps the tab's hover marks to stage controls: the strip's chooser is the upper one, the
  // details panel's the lower one. A button carries no side, so the side is passed on just for the
  // fans.
  switch (marks.side_chooser) {
    case SideChooserHover::StripButton: return {StageControlHover::UpperButton, kNoSide};
    case SideChooserHover::StripSide: return {StageControlHover::UpperFan, marks.side_chooser_side};
    case SideChooserHover::InfoButton: return {StageControlHover::LowerButton, kNoSide};
    case SideChooserHover::InfoSide: return {StageControlHover::LowerFan, marks.side_chooser_side};
    case SideChooserHover::None: break;
  }
  return {};
}

void draw_gallery_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& pane_rect, std::uint16_t glyph_size, const ThumbnailLookup& thumbnails,
                       const GalleryControlHover& hover) {
  const Tab& tab = active_tab(pane);
  const GalleryPaneArea local = gallery_pane_area(pane, pane_rect.width, pane_rect.height);
  // gallery_pane_area answers relative to the pane, so the pane's origin is added once here. The
  // helpers below work in window coordinates.
  const Rect area{pane_rect.x + local.area.x, pane_rect.y + local.area.y, local.area.width, local.area.height};
  const GallerySplit split = gallery_split(tab, area, local.bottom);
  const GalleryPaint g{.facts = facts,
                       .layers = layers,
                       .layer = layer,
                       .tab = tab,
                       .glyph_size = glyph_size,
                       .thumbnails = thumbnails,
                       .focused = facts.focused,
                       .line = ui_line_height(),
                       .renaming = renamed_item_in(facts),
                       .batch = facts.batch};
  draw_stage(g, split.image);
  // The split has no info region when the details panel is not shown.
  if (split.info) draw_details_panel(g, *split.info);
  draw_strip(g, split, store::font_size());
  // Ghost and choosers come last because they lie over the regions drawn before them, and the
  // choosers stay on top of the ghost during a drag.
  draw_drag_ghost(g, area, local.bottom);
  draw_side_choosers(g, split.image, hover);
}

}  // namespace quorin::ui
