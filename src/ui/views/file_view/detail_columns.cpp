/*
 * Computes where the detail columns stand and which column or edge lies under an x. Widths come
 * from the value stored for a kind or its default, order and visibility from the column set. The
 * hit tests work on the resting layout, while the painted positions also take in animated widths,
 * animated places and a dragged column. The 12 px gaps are not scaled; the outer margin is.
 */
#include "ui/views/file_view/detail_columns.h"

#include <algorithm>
#include <cmath>

#include "store/settings/look_settings.h"

namespace quorin::ui {
namespace {

float margin() { return 12.0F * store::spacing(); }

}  // namespace

float detail_column_width(const DetailColumnWidths& widths, ColumnKind kind) {
  return widths.stored[column_kind_index(kind)].value_or(store::default_column_width(kind));
}

void set_detail_column_width(DetailColumnWidths& widths, ColumnKind kind, float width) {
  // NaN is caught first because std::max(width, minimum) would return it: a comparison with NaN is
  // false.
  widths.stored[column_kind_index(kind)] = std::isnan(width) ? kMinimumDetailColumn : std::max(width, kMinimumDetailColumn);
}

bool column_shown(const store::ColumnSet& set, ColumnKind kind) {
  const bool listed = std::find(set.order.begin(), set.order.end(), kind) != set.order.end();
  // The hidden set is a bit mask over kind indices, so a kind shows when it is listed and its bit
  // is clear.
  return listed && (set.hidden & (1u << column_kind_index(kind))) == 0;
}

DetailColumnLayout layout_detail_columns(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                         float name_width) {
  DetailColumnLayout layout{{}, margin(), name_width};
  // At spacing 1 and a name width of 200 the first column starts at 12 + 200 + 12 = 224; if it is
  // 100 wide, the next starts at 336.
  float x = name_width + layout.margin + 12.0F;
  for (const ColumnKind kind : set.order) {
    if (!column_shown(set, kind)) {
      continue;
    }
    const float w = detail_column_width(widths, kind);
    layout.columns.push_back({x, w, kind});
    x += w + 12.0F;
  }
  return layout;
}

std::uint8_t detail_header_edge_at(const DetailColumnLayout& layout, float x) {
  // An edge lies in the middle of the 12 px gap and is caught 4 px to either side: with margin 12
  // and name width 200, from 214 to 222.
  if (std::fabs(x - (layout.margin + layout.name_width + 6.0F)) <= 4.0F) {
    return kNameColumnEdge;
  }
  for (const ColumnPosition& c : layout.columns) {
    if (std::fabs(x - (c.x + c.width + 6.0F)) <= 4.0F) {
      return static_cast<std::uint8_t>(c.kind);
    }
  }
  return kNoColumn;
}

std::uint8_t name_header_cell(const DetailColumnLayout& layout, float x) {
  if (x >= layout.margin && x < layout.margin + layout.name_width) {
    return kNameColumnEdge;
  }
  const auto column = detail_column_at(layout, x);
  return column ? static_cast<std::uint8_t>(column->kind) : kNoColumn;
}

std::optional<ColumnPosition> detail_column_at(const DetailColumnLayout& layout, float x) {
  for (const ColumnPosition& c : layout.columns) {
    if (x >= c.x && x < c.x + c.width) {
      return c;
    }
  }
  return std::nullopt;
}

DetailColumnPositions detail_column_positions(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                              const ColumnMotion* motion, std::uint8_t dragged, float view_width,
                                              float name_width, float pointer_offset) {
  const float gap = margin();
  DetailColumnPositions out;
  out.name_x = gap;
  out.name_width = motion && motion->name_width_override ? *motion->name_width_override : name_width;
  float cursor = gap + out.name_width;
  for (const ColumnKind kind : set.order) {
    const float w = detail_column_width(widths, kind);
    const std::optional<float> animated = motion ? motion->widths[column_kind_index(kind)] : std::nullopt;
    // An animated width wins over the hidden bit, so a column being hidden is still drawn until it
    // falls below half a pixel. At 25 of 100 px it takes a gap of 3 px.
    const float g = animated ? *animated : (column_shown(set, kind) ? w : 0.0F);
    if (g < 0.5F) {
      continue;
    }
    // The gap grows with a column that animates in (12 px, not scaled).
    const float x = cursor + (w > 0.0F ? 12.0F * std::min(1.0F, g / w) : 12.0F);
    out.columns.push_back({x, g, kind});
    cursor = x + g;
  }
  // Places are replaced in a second pass, after the running x is done, so a dragged or moving
  // column does not push the ones after it.
  for (ColumnPosition& c : out.columns) {
    const std::size_t k = column_kind_index(c.kind);
    if (dragged != kNoDraggedColumn && k == dragged) {
      const float w = detail_column_width(widths, c.kind);
      const float lo = gap + out.name_width;
      // The inner max keeps the upper bound from falling below the lower one in a narrow view,
      // which std::clamp does not allow. With view 600, margin 12, name 200 and column 100, x
      // stays within 212 to 488.
      c.x = std::clamp(pointer_offset - w / 2.0F, lo, std::max(lo, view_width - gap - w));
    } else if (motion && motion->positions[k]) {
      c.x = *motion->positions[k];
    }
  }
  return out;
}

float fit_name_column(const store::ColumnSet& set, const DetailColumnWidths& widths, float list_width) {
  // Both outer margins. At spacing 1, a list of 800 with columns of 100 and 80 leaves 800 - 24 -
  // 112 - 92 = 572 for the name.
  float used = 24.0F * store::spacing();
  for (const ColumnKind kind : set.order) {
    if (column_shown(set, kind)) {
      used += 12.0F + detail_column_width(widths, kind);
    }
  }
  return std::max(kMinimumNameColumn, list_width - used);
}

}  // namespace quorin::ui
