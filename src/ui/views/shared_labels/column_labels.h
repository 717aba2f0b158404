#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "store/folder_views/view_enums.h"
#include "store/settings/column_kind.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The window's detail-column titles: 0-6 the ordinary titles by kind, 7-11
// the titles of This PC's columns (type, file system, free space, size,
// used), 12 "Date Deleted" for the merged Trash.
using ColumnLabels = std::array<text::TextLayout, 13>;

// Where a column's title comes from: an ordinary folder (0), This PC (1) or
// the merged Trash (2).
enum class ColumnTitleContext : std::uint8_t { Folder = 0, ThisPc = 1, Trash = 2 };

// The title context of a tab's location: This PC for the empty location,
// the merged Trash, else an ordinary folder.
ColumnTitleContext location_class(std::string_view location);

void shape_column_labels(ColumnLabels& labels, text::FontContext& fonts);

// The title of a column of `kind` in `context`, in the current language:
// This PC names its columns after the drives they describe, and the merged
// Trash calls the first column "Date Deleted".
std::string_view column_title(store::ColumnKind kind, ColumnTitleContext context);

// What a click on the column's header sorts by. It follows the kind, not
// the title: This PC's "Size" column (kind Files) sorts by files, and the
// Age column sorts by modified time like Date Modified.
store::SortKey sort_key_of_column(store::ColumnKind kind);

// The title a column of `kind` shows in `context`.
const text::TextLayout& column_label(const ColumnLabels& labels, ColumnTitleContext context, store::ColumnKind kind);

}  // namespace quorin::ui
