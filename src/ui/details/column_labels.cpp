/*
 * Shapes a fixed list of column titles and picks the one that suits a column's kind and the place
 * being shown. Titles and shaped labels share one numbering, which the index constants below also
 * use, so moving a title means changing them too.
 */
#include "ui/details/column_labels.h"

#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// Entries 0 to 6 are the ordinary titles by kind, 7 to 11 are This PC's own, and 12 is the trash's
// deletion date.
constexpr std::array<TextId, 13> kTitles{
    TextId::header_date,     TextId::header_type,      TextId::header_folders,    TextId::header_files,
    TextId::header_size,     TextId::header_drive,     TextId::header_age,        TextId::header_type,
    TextId::header_filesystem, TextId::header_freespace, TextId::header_size,     TextId::header_percentfull,
    TextId::header_deleted_date};

// This PC's label for each kind; its Drive and Age keep the ordinary ones.
constexpr std::array<std::size_t, store::kColumnKindCount> kThisPcLabels{7, 8, 9, 10, 11, 5, 6};
constexpr std::size_t kDeletedDateLabel = 12;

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
  const auto k = static_cast<std::size_t>(kind);
  // Kind 2 takes label 9 (free space) here, but label 2 (folders) in a folder.
  if (context == ColumnTitleContext::ThisPc && k < kThisPcLabels.size()) return labels[kThisPcLabels[k]];
  if (context != ColumnTitleContext::Folder && kind == store::ColumnKind::Date) return labels[kDeletedDateLabel];
  // A kind out of range falls back to the first label.
  return labels[k < store::kColumnKindCount ? k : 0];
}

}  // namespace quorin::ui
