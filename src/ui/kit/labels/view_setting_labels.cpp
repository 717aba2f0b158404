/*
 * Maps view settings to their translated names through one switch per enum. The text is looked up
 * on each call, so it follows the current language.
 */
#include "ui/kit/labels/view_setting_labels.h"

#include "i18n/text_accessors.h"

namespace quorin::ui {

std::string_view group_by_label(fs::GroupBy group) {
  switch (group) {
    case fs::GroupBy::None: return i18n::tr(i18n::TextId::group_by_none);
    case fs::GroupBy::Type: return i18n::tr(i18n::TextId::group_by_type);
    case fs::GroupBy::Modified: return i18n::tr(i18n::TextId::group_by_modified);
    case fs::GroupBy::Size: return i18n::tr(i18n::TextId::group_by_size);
    case fs::GroupBy::Initial: return i18n::tr(i18n::TextId::group_by_initial);
    case fs::GroupBy::Extension: return i18n::tr(i18n::TextId::group_by_ext);
  }
  // Reached only by a value outside the enumerators, which then reads as ungrouped. The switch has
  // no default, so compilers can warn when a new enumerator lacks a case.
  return i18n::tr(i18n::TextId::group_by_none);
}

std::string_view gallery_layout_label(store::GalleryLayout layout) {
  switch (layout) {
    case store::GalleryLayout::Grid: return i18n::tr(i18n::TextId::arrangement_grid);
    case store::GalleryLayout::Justified: return i18n::tr(i18n::TextId::arrangement_justified);
    case store::GalleryLayout::Masonry: return i18n::tr(i18n::TextId::arrangement_masonry);
    case store::GalleryLayout::Mosaic: return i18n::tr(i18n::TextId::arrangement_mosaic);
  }
  // As above, an unknown layout reads as the grid.
  return i18n::tr(i18n::TextId::arrangement_grid);
}

}  // namespace quorin::ui
