/*
 * Maps enum values and menu positions to texts. Some functions return translated labels for
 * display, others fixed untranslated keys that identify an action. Enum lookups fall back to a
 * default label, while lookups by position return nothing when the index is out of range.
 */
#include "ui/menus/menu_labels.h"

#include <array>

#include "i18n/text_accessors.h"

namespace quorin::ui {
namespace {

// The bound comes from the table's own size, so adding an entry extends the valid range.
template <std::size_t N>
std::optional<std::string_view> entry(const std::array<std::string_view, N>& table, std::uint8_t index) {
  if (index >= N) return std::nullopt;
  return table[index];
}

}  // namespace

std::string_view group_by_label(fs::GroupBy group) {
  switch (group) {
    case fs::GroupBy::None: return i18n::tr(i18n::TextId::group_by_none);
    case fs::GroupBy::Type: return i18n::tr(i18n::TextId::group_by_type);
    case fs::GroupBy::Modified: return i18n::tr(i18n::TextId::group_by_modified);
    case fs::GroupBy::Size: return i18n::tr(i18n::TextId::group_by_size);
    case fs::GroupBy::Initial: return i18n::tr(i18n::TextId::group_by_initial);
    case fs::GroupBy::Extension: return i18n::tr(i18n::TextId::group_by_ext);
  }
  // Reached only by a value outside the listed enumerators, which is then labelled as no grouping.
  return i18n::tr(i18n::TextId::group_by_none);
}

std::string_view gallery_layout_label(store::GalleryLayout layout) {
  switch (layout) {
    case store::GalleryLayout::Grid: return i18n::tr(i18n::TextId::arrangement_grid);
    case store::GalleryLayout::Justified: return i18n::tr(i18n::TextId::arrangement_justified);
    case store::GalleryLayout::Masonry: return i18n::tr(i18n::TextId::arrangement_masonry);
    case store::GalleryLayout::Mosaic: return i18n::tr(i18n::TextId::arrangement_mosaic);
  }
  return i18n::tr(i18n::TextId::arrangement_grid);
}

// The position in the table is the menu index: 0 gives save_current_as, 9 gives delete and 10
// gives nullopt. Reordering the entries changes which action an index selects.
std::optional<std::string_view> layout_menu_action_id(std::uint8_t index) {
  static constexpr std::array<std::string_view, 10> kIds = {
      "save_current_as", "new_blank", "new_from_template", "load", "reload",
      "save_into",       "duplicate", "rename",            "lock", "delete"};
  return entry(kIds, index);
}

std::optional<std::string_view> bookmark_folder_menu_label(std::uint8_t index) {
  switch (index) {
    case 0: return i18n::tr(i18n::TextId::bookmark_menu_new_subfolder);
    case 1: return i18n::tr(i18n::TextId::bookmark_menu_rename);
    case 2: return i18n::tr(i18n::TextId::bookmark_menu_delete);
    default: return std::nullopt;
  }
}

std::optional<std::string_view> tree_action_key(std::uint8_t index) {
  static constexpr std::array<std::string_view, 4> kKeys = {"new_child", "rename", "recolor", "delete"};
  return entry(kKeys, index);
}

}  // namespace quorin::ui
