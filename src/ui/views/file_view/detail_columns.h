#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "store/settings/column_kind.h"
#include "store/settings/column_set.h"

namespace quorin::ui {

using store::ColumnKind;

// Stored widths of the detail columns; a kind without one uses its default.
struct DetailColumnWidths {
  std::array<std::optional<float>, store::kColumnKindCount> stored{};
};
float detail_column_width(const DetailColumnWidths& widths, ColumnKind kind);
// Never less than 32 px; a non-number stores 32.
void set_detail_column_width(DetailColumnWidths& widths, ColumnKind kind, float width);

bool column_shown(const store::ColumnSet& set, ColumnKind kind);

// One laid-out column, x relative to the view's left edge.
struct ColumnPosition {
  float x = 0;
  float width = 0;
  ColumnKind kind = ColumnKind::Date;
  bool operator==(const ColumnPosition&) const = default;
};

struct DetailColumnLayout {
  std::vector<ColumnPosition> columns;
  float margin = 0;      // 12 x spacing: where the name column starts
  float name_width = 0;
};
DetailColumnLayout layout_detail_columns(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                         float name_width);

// No detail column is narrower than this, and the name column not narrower
// than the second.
inline constexpr float kMinimumDetailColumn = 32.0F;
inline constexpr float kMinimumNameColumn = 50.0F;

// Which edge the pointer is on: the name column's, a kind's, or none.
inline constexpr std::uint8_t kNameColumnEdge = 255;
inline constexpr std::uint8_t kNoColumn = 254;
std::uint8_t detail_header_edge_at(const DetailColumnLayout& layout, float x);
std::uint8_t name_header_cell(const DetailColumnLayout& layout, float x);
std::optional<ColumnPosition> detail_column_at(const DetailColumnLayout& layout, float x);

// A pane's detail columns while they move: per kind where it is drawn now
// and where it heads, its drawn width and the width it heads for (0 for a
// hidden kind), and a name width the columns start from instead of the
// pane's while one is set.
struct ColumnMotion {
  std::optional<float> name_width_override;
  std::array<std::optional<float>, store::kColumnKindCount> positions{};
  std::array<std::optional<float>, store::kColumnKindCount> target_positions{};
  std::array<std::optional<float>, store::kColumnKindCount> widths{};
  std::array<std::optional<float>, store::kColumnKindCount> target_widths{};
};

inline constexpr std::uint8_t kNoDraggedColumn = 255;

struct DetailColumnPositions {
  std::vector<ColumnPosition> columns;
  float name_x = 0;
  float name_width = 0;
};
// Positions as painted: the motion's drawn widths grow or shrink their
// gaps, its drawn places hold, and a dragged column follows the pointer between the name column and the view's
// right margin.
DetailColumnPositions detail_column_positions(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                              const ColumnMotion* motion, std::uint8_t dragged, float view_width,
                                              float name_width, float pointer_offset);

// The name column width that fills a list of the given width beside the
// shown columns (at least 50 px).
float fit_name_column(const store::ColumnSet& set, const DetailColumnWidths& widths, float list_width);

// Count and size columns align their numbers to the right.
constexpr bool is_right_aligned_column(store::ColumnKind kind) {
  return kind == store::ColumnKind::Folders || kind == store::ColumnKind::Files || kind == store::ColumnKind::Size;
}

}  // namespace quorin::ui
