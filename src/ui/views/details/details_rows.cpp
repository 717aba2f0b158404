/*
 * Paints a run of details rows into one draw list, in passes: the fills of the whole run, then the
 * content of one row after another, then the group headers. What the rows share is gathered once
 * per call, and a small record of the current row is passed to the name and cell painters. The y
 * limits decide which rows and headers belong to this call, so a caller can paint a list in two
 * bands; cutting at the pixel is left to the caller's clip. Age cells report back when their text
 * will change, through the repaint slot in the arguments.
 */
#include "ui/views/details/details_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fs/archives/archive_browsable.h"
#include "fs/locations/location.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/selection.h"
#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_pixel_size.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/views/details/age_cell.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/group_header.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/details/row_icons.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/rename/batch_preview_name.h"

namespace quorin::ui {
namespace {

// Null for an entry beyond the cache or a slot not filled yet.
const ui::ShapedRow* shaped_row(const Tab& tab, std::uint32_t entry) {
  return entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
}

// The stored chroma is a percentage, so a setting of 60 reaches the age cell as 0.6.
AgeLook age_look(const RowColours& colours) {
  const store::ThemePalette& p = store::theme_palette();
  return AgeLook{.ramp = store::age_ramp(),
                 .style = store::age_style(),
                 .chroma = static_cast<float>(store::age_chroma()) / 100.0F,
                 .light = p.is_light,
                 .accent = p[store::PaletteEntry::accent],
                 .detail = colours.detail};
}

// The headers of a grouped list inside the y limits, from the first one
// not scrolled away to the last one above the view's bottom.
void draw_group_headers(gpu::DrawList& list, const DetailsRowsArgs& a, const text::TextLayout& ellipsis) {
  const ui::ListLayout& layout = a.layout;
  const float scroll = a.tab.list_scroll;
  const float bottom = a.rows_top + a.view_height;
  for (std::size_t g = 0; g < layout.groups.size(); ++g) {
    const float header = layout.header_y(g);
    // Compared in content coordinates: a header at 200 that is 30 high is skipped once the scroll
    // passes 230.
    if (scroll > header + layout.header_height) continue;
    const float y = a.rows_top + header - scroll;
    // Header positions grow with the group number, so nothing after this one can be in view.
    if (y >= bottom) break;
    // A header belongs to the band that holds its top edge. The lower limit is included and the
    // upper one is not, so with two bands meeting at 230 a header at exactly 230 is drawn by the
    // lower band and not twice.
    if (y < a.y_min || y >= a.y_max) continue;
    draw_group_header(list, a.tab, g,
                      GroupHeaderBox{.x = a.view_x + 4.0F,
                                     .y = y,
                                     .width = a.view_width - 8.0F,
                                     .height = layout.header_height,
                                     .highlighted = a.highlighted_group == g},
                      ellipsis, a.pixel_size);
  }
}

// How far each instance list had grown when a row's content began.
struct ListMarks {
  std::size_t rects = 0, icons = 0, glyphs = 0;
};

ListMarks marks_of(const gpu::DrawList& list) {
  return ListMarks{.rects = list.rects.size(), .icons = list.icons.size(), .glyphs = list.glyphs.size()};
}

// Dims everything drawn since the marks: icon, name, marks and cells of a
// row alike.
void fade_since(gpu::DrawList& list, const ListMarks& from, float fade) {
  // The marks are plain indexes, so this holds as long as a row's painting appends to the lists
  // and neither removes nor reorders what is there. At full strength the loops are skipped.
  if (fade >= 1.0F) return;
  for (std::size_t i = from.rects; i < list.rects.size(); ++i) list.rects[i].a *= fade;
  for (std::size_t i = from.icons; i < list.icons.size(); ++i) list.icons[i].a *= fade;
  for (std::size_t i = from.glyphs; i < list.glyphs.size(); ++i) list.glyphs[i].a *= fade;
}

float details_row_y(const DetailsRowsArgs& a, std::size_t i) {
  return a.rows_top + a.layout.row_y(i) - a.tab.list_scroll;
}

// Whether some of row i lies inside the y limits.
bool details_row_visible(const DetailsRowsArgs& a, std::size_t i) {
  const float y = details_row_y(a, i);
  // With a y limit of 100, a 24 px row at 95 reaches 119 and counts; one at 76 ends exactly at 100
  // and does not.
  return std::min(y + a.row_height, a.y_max) > std::max(y, a.y_min);
}

// The rows' fills: the selection, the cursor and, when asked for, stripes.
void draw_row_fills(gpu::DrawList& list, const DetailsRowsArgs& a, const RowColours& colours, std::size_t first,
                    std::size_t end) {
  const Tab& tab = a.tab;
  for (std::size_t i = first; i < end; ++i) {
    const float y = details_row_y(a, i);
    // The fill is cut to the limits here, so a row that straddles two bands gets no fill outside
    // its own.
    const float top = std::max(y, a.y_min);
    const float bottom = std::min(y + a.row_height, a.y_max);
    if (!(bottom > top)) {
      continue;
    }
    const std::optional<std::string> path = fs::entry_path_at_row(tab, i);
    // A row without a path can be neither selected nor the cursor, though it may still get a
    // stripe.
    const bool selected = path && tab.selection.contains(*path);
    const bool cursor = path && tab.cursor == path;
    std::optional<gpu::Color> fill;
    float radius = 6;
    // One fill at most: selection wins over the cursor, and the cursor over a stripe.
    if (selected) {
      fill = colours.selected;
    } else if (cursor) {
      // Parity is taken from the row's index in the list, not from the first row painted, so
      // stripes stay with their rows while scrolling.
      fill = colours.cursor;
    } else if (i % 2 == 1 && store::zebra_stripes()) {
      fill = colours.stripe;
      radius = 0;
    }
    if (fill) {
      list.rects.push_back(gpu::rect_instance(*fill, a.view_x + 4, top, a.view_width - 8, bottom - top, radius));
    }
  }
}

// What the rows of one paint share.
struct DetailsRowsPaint {
  // Holds references to the caller's list, arguments and ellipsis, so it must not outlive the
  // paint call that builds it.
  gpu::DrawList& list;
  const DetailsRowsArgs& a;
  RowColours colours;
  const text::TextLayout& ellipsis;
  std::vector<fs::IconKey> icon_keys;  // of the rows from `first` on
  std::size_t first;
  AgeLook look;
  gpu::Color ring;
  // This PC's columns carry the volumes' texts, all left-aligned, and a
  // usage bar where folders have their size.
  bool drive_list;
};

// One row being painted.
struct DetailsPaintedRow {
  // Borrows the path and the shaped labels from the loop in `draw_details_rows`, so it is good for
  // one pass of that loop. The entry is null when the view row's entry number is past the end of
  // the entries.
  std::size_t index;
  float y;
  float baseline;
  const fs::ViewRow& row;
  const ui::ShapedRow& shaped;
  const std::optional<std::string>& path;
  const fs::DirEntry* entry;
};

// How many items below a collapsed folder are selected, as the digits its
// badge shows; empty when it shows none (the Trash lists no folder trees).
std::string selected_below_count(const Tab& tab, const DetailsPaintedRow& r) {
  if (tab.selection.empty() || r.entry == nullptr || !r.entry->is_folder) return {};
  // The items of an open folder are listed as rows of their own and show their selection there.
  if (tab.expanded.contains(r.entry->path)) return {};
  if (fs::is_trash_location(tab.location)) return {};
  const std::size_t count = fs::selected_descendant_count(tab, r.entry->path);
  return count == 0 ? std::string() : std::to_string(count);
}

// The name cell: disclosure, check box or icon, the name and its marks.
void draw_row_name(const DetailsRowsPaint& p, const DetailsPaintedRow& r, bool selected) {
  const DetailsRowsArgs& a = p.a;
  const float name_x = a.view_x + a.columns.name_x;
  const float indent = static_cast<float>(r.row.depth) * 16.0F;
  // With the name column at 8 and depth 2, the disclosure goes to 40, this edge is 56 and the
  // name's text starts at 82. `details_name_marks` counts the same steps, so the two have to
  // change together.
  const float marks = name_x + indent + 16.0F;
  if (fs::can_expand_entry(a.tab, r.index) && r.entry != nullptr) {
    const bool open = a.tab.expanded.contains(r.entry->path);
    const auto chevron = open ? VectorIcon::ChevronDown : VectorIcon::ChevronRight;
    draw_disclosure(p.list, static_cast<std::uint8_t>(chevron), p.colours.detail, name_x + indent, r.y, a.row_height);
  }
  // The check box takes the icon's place on a selected row; the two are not drawn together.
  if (selected) {
    draw_check_box(p.list, true, marks + 5.0F, r.y, a.row_height);
  }
  // Keys are stored from the first painted row on, hence the subtraction. The key list is empty
  // when there are no icons, so this size check also keeps the null icon pointer from being read.
  if (!selected && r.index - p.first < p.icon_keys.size()) {
    draw_row_icon(p.list, *a.icons, p.icon_keys[r.index - p.first], marks + 4.0F,
                  std::round(r.y + (a.row_height - 16.0F) / 2.0F));
  }
  const bool folder = r.entry != nullptr && r.entry->is_folder;
  const gpu::Color own_colour = folder ? p.colours.folder_name : p.colours.file_name;
  // The batch may put another name in place of the shaped one, so widths below are measured on the
  // layout returned here, not on the row's own label.
  const ShownItemName name =
      shown_item_name(a.batch, r.path.value_or(""), r.shaped.name.layout.get(), own_colour, own_colour);
  const bool renamed = r.path && !a.renaming.empty() && *r.path == a.renaming;
  // By now the disclosure and the icon or check box are drawn, so they stay visible beside the
  // rename editor.
  if (name.layout == nullptr || renamed) return;
  const bool archive = r.entry != nullptr && fs::archive_browsable(*r.entry);
  const store::TagColors tags = r.path ? store::path_tag_colors(*r.path) : store::TagColors{};
  const NameMarks at =
      details_name_marks(r.row.depth, a.columns.name_width, text::text_width(*name.layout), tags.count, archive);
  const std::string badge = selected_below_count(a.tab, r);
  // The badge takes its room from the name alone: with 200 px for the name and a 24 px badge, the
  // text is cut at 170. Dots and archive mark keep the places worked out before, and the clamp
  // below stops the room from going negative in a narrow column.
  const float badge_room =
      badge.empty() ? 0.0F
                    : selected_count_badge_width(digit_string_width(badge, a.labels.digits, a.labels.slash)) + 6.0F;
  draw_text_truncated(p.list, *name.layout, p.ellipsis, name.colour, label_pixel_size(*name.layout, a.pixel_size),
                      marks + 26.0F, std::max(0.0F, at.name_room - badge_room), r.baseline);
  if (tags.count > 0) draw_tag_dots(p.list, tags, p.ring, name_x + at.dots_x, r.y + a.row_height / 2.0F);
  if (archive) draw_archive_mark(p.list, p.colours.detail, name_x + at.mark_x, r.y + a.row_height / 2.0F);
  if (!badge.empty()) {
    draw_selected_count_badge(p.list, badge, a.labels.digits, a.labels.slash, a.pixel_size,
                              name_x + a.columns.name_width, r.y, a.row_height);
  }
}

// A volume's usage bar in This PC's size column.
void draw_drive_usage(const DetailsRowsPaint& p, const DetailsPaintedRow& r, const ColumnPosition& c, float cx) {
  // The bar keeps 6 px free on both sides, so a column of 12.5 px or less gets none, nor does an
  // entry without a volume.
  if (!(c.width - 12.0F > 0.5F && r.entry != nullptr && r.entry->volume)) return;
  const fs::VolumeInfo& v = *r.entry->volume;
  // A volume of 500 with 125 free gives 0.75. Free space is capped at the total so that the used
  // part cannot fall below zero, and a total of 0 gives an empty bar instead of a division by
  // zero.
  const float used = v.total_bytes == 0 ? 0.0F
                                        : static_cast<float>(static_cast<double>(v.total_bytes - std::min(v.free_bytes, v.total_bytes)) /
                                                             static_cast<double>(v.total_bytes));
  draw_usage_bar(p.list, cx + 6.0F, r.y + (p.a.row_height - 3.0F) / 2.0F, c.width - 12.0F, used);
}

// The age cell, which also moves the next repaint up to when it changes.
void draw_age_column(const DetailsRowsPaint& p, const DetailsPaintedRow& r, const ColumnPosition& c, float cx) {
  const DetailsRowsArgs& a = p.a;
  const AgeCell age{.x = cx,
                    .width = c.width,
                    .row_y = r.y,
                    .row_height = a.row_height,
                    .font_size = a.labels.font_size,
                    .spacing = store::spacing(),
                    .glyph_size = a.pixel_size,
                    .spaced = a.spaced_ages,
                    .stepped = store::age_map(),
                    .now = a.now,
                    .utc_offset = a.utc_offset};
  // An entry number past the end is treated like an entry with no modified time.
  const auto at = draw_age_cell(p.list, a.labels, age, p.look,
                                r.row.entry < a.tab.entries.size() ? a.tab.entries[r.row.entry].modified : std::nullopt);
  // Keeps the earliest moment over the cells painted so far: 1060 followed by 1010 leaves 1010,
  // and a later 1030 changes nothing. A null slot means the caller wants no deadline.
  if (at && a.repaint != nullptr && (!*a.repaint || *at < **a.repaint)) {
    *a.repaint = at;
  }
}

// A column's shaped text, right-aligned where the column is and it fits.
void draw_text_column(const DetailsRowsPaint& p, const DetailsPaintedRow& r, const ColumnPosition& c, float cx) {
  const auto& cell = r.shaped.cells[static_cast<std::size_t>(c.kind)].layout;
  if (!cell) {
    return;
  }
  const std::uint16_t cell_size = label_pixel_size(*cell, p.a.pixel_size);
  // A 50 px text in an 80 px column starts 30 px in. A text wider than the column starts at its
  // left edge and is cut at the right, so its beginning stays readable. `cell_text_span` assumes
  // these same positions when it looks for blank space.
  if (is_right_aligned_column(c.kind) && !p.drive_list) {
    const float w = text::text_width(*cell);
    if (w <= c.width) {
      draw_text_buffer(p.list, *cell, p.colours.detail, cell_size, cx + c.width - w, r.baseline);
    } else {
      draw_text_truncated(p.list, *cell, p.ellipsis, p.colours.detail, cell_size, cx, c.width, r.baseline);
    }
  } else {
    draw_text_truncated(p.list, *cell, p.ellipsis, p.colours.detail, cell_size, cx + 4.0F,
                        std::max(0.0F, c.width - 4.0F), r.baseline);
  }
}

void draw_row_cells(const DetailsRowsPaint& p, const DetailsPaintedRow& r) {
  for (const ColumnPosition& c : p.a.columns.columns) {
    const float cx = p.a.view_x + c.x;
    // In This PC the size column shows the bar in place of text, so it is picked out before the
    // general case.
    if (p.drive_list && c.kind == ColumnKind::Size) {
      draw_drive_usage(p, r, c, cx);
    } else if (c.kind == ColumnKind::Age) {
      draw_age_column(p, r, c, cx);
    } else {
      draw_text_column(p, r, c, cx);
    }
  }
}

}  // namespace

// Returns a reference into the tab or the shared labels, so both have to outlive its use.
const text::TextLayout& item_ellipsis(const Tab& tab, const SharedLabels& labels) {
  return tab.ellipsis_label ? *tab.ellipsis_label : labels.ellipsis;
}

void draw_details_rows(gpu::FrameLayers& layers, const DetailsRowsArgs& a, std::size_t first, std::size_t end) {
  gpu::DrawList& list = layers.layers[a.layer];
  const Tab& tab = a.tab;
  const RowColours colours = row_colours(a.focused);
  end = std::min(end, tab.rows.size());
  // The fills come before the marks taken in the loop below, so dimming a cut row leaves its
  // selection or cursor fill at full strength.
  draw_row_fills(list, a, colours, first, end);

  const DetailsRowsPaint paint{
      .list = list,
      .a = a,
      .colours = colours,
      .ellipsis = item_ellipsis(tab, a.labels),
      .icon_keys = a.icons != nullptr ? row_icon_keys(tab, first, end) : std::vector<fs::IconKey>{},
      .first = first,
      .look = age_look(colours),
      .ring = store::theme_palette()[store::PaletteEntry::bg_content],
      .drive_list = location_class(tab.location) == ColumnTitleContext::ThisPc,
  };
  for (std::size_t i = first; i < end; ++i) {
    if (!details_row_visible(a, i)) {
      continue;
    }
    const fs::ViewRow& row = tab.rows[i];
    const ui::ShapedRow* shaped = shaped_row(tab, row.entry);
    if (shaped == nullptr) {
      continue;  // not shaped yet: the frame shapes it before the next paint
    }
    const std::optional<std::string> path = fs::entry_path_at_row(tab, i);
    const bool selected = path && tab.selection.contains(*path);
    // Taken just before the row's first instance; anything drawn earlier would escape the fade,
    // and anything from another row would be caught by it.
    const ListMarks row_start = marks_of(list);
    const float y = details_row_y(a, i);
    // The text baseline sits three quarters down the row, 18 px below the top of a 24 px one.
    const DetailsPaintedRow painted{.index = i,
                                    .y = y,
                                    .baseline = y + 0.75F * a.row_height,
                                    .row = row,
                                    .shaped = *shaped,
                                    .path = path,
                                    .entry = row.entry < tab.entries.size() ? &tab.entries[row.entry] : nullptr};
    draw_row_name(paint, painted, selected);
    draw_row_cells(paint, painted);
    if (a.cut != nullptr && path) fade_since(list, row_start, cut_item_alpha(*a.cut, *path));
  }
  // After the loop, so the headers fall outside the last row's fade.
  draw_group_headers(list, a, paint.ellipsis);
}

}  // namespace quorin::ui
