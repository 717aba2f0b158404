/*
 * Picks the title and the sort key of a detail column from its kind and the place the tab shows.
 * One table of 13 text ids feeds two routes: shape_column_labels lays the whole table out ahead
 * for painting, and column_title looks a single entry up as text. column_label and column_title
 * share label_index, so a painted header and its plain text come from the same entry.
 */
#include "ui/views/shared_labels/column_labels.h"

#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// The position is the label index: entries 0 to 6 follow the numeric values of ColumnKind, so a
// reordering on either side moves titles to the wrong columns.
constexpr std::array<TextId, 13> kTitles{
    TextId::header_date,     TextId::header_type,      TextId::header_folders,    TextId::header_files,
    TextId::header_size,     TextId::header_drive,     TextId::header_age,        TextId::header_type,
    TextId::header_filesystem, TextId::header_freespace, TextId::header_size,     TextId::header_percentfull,
    TextId::header_deleted_date};

// This PC's label for each kind; its Drive and Age keep the ordinary ones.
constexpr std::array<std::size_t, store::kColumnKindCount> kThisPcLabels{7, 8, 9, 10, 11, 5, 6};
constexpr std::size_t kDeletedDateLabel = 12;

// Which of the 13 labels a column shows in a context.
std::size_t label_index(ColumnTitleContext context, store::ColumnKind kind) {
  const auto k = static_cast<std::size_t>(kind);
  // An out-of-range kind falls back to label 0, which also keeps the lookup in kThisPcLabels
  // within bounds.
  if (k >= store::kColumnKindCount) return 0;
  if (context == ColumnTitleContext::ThisPc) return kThisPcLabels[k];
  // This PC has already returned, so only the Trash gets here; its other columns keep the ordinary
  // titles.
  if (context != ColumnTitleContext::Folder && kind == store::ColumnKind::Date) return kDeletedDateLabel;
  return k;
}

}  // namespace

ColumnTitleContext location_class(std::string_view location) {
  if (location.empty()) return ColumnTitleContext::ThisPc;
  if (fs::is_trash_location(location)) return ColumnTitleContext::Trash;
  return ColumnTitleContext::Folder;
}

void shape_column_labels(ColumnLabels& labels, text::FontContext& fonts) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    labels[i] = text::shape_ui_text(fonts, i18n::tr(kTitles[i]), text::LABEL_WIDTH_LIMIT);
  }
}

const text::TextLayout& column_label(const ColumnLabels& labels, ColumnTitleContext context, store::ColumnKind kind) {
  return labels[label_index(context, kind)];
}

std::string_view column_title(store::ColumnKind kind, ColumnTitleContext context) {
  return i18n::tr(kTitles[label_index(context, kind)]);
}

store::SortKey sort_key_of_column(store::ColumnKind kind) {
  switch (kind) {
    case store::ColumnKind::Date:
    case store::ColumnKind::Age: return store::SortKey::Modified;
    case store::ColumnKind::Type: return store::SortKey::Type;
    case store::ColumnKind::Folders: return store::SortKey::Folders;
    case store::ColumnKind::Files: return store::SortKey::Files;
    case store::ColumnKind::Size: return store::SortKey::Size;
    case store::ColumnKind::Drive: return store::SortKey::Drive;
  }
  return store::SortKey::Name;
}

}  // namespace quorin::ui
