/*
 * Turns a menu entry's index into its fixed action id, key or translated label. Ids and keys come
 * from constant tables through label_entry, while bookmark labels are looked up by text id on each
 * call. An index out of range gives nullopt.
 */
#include "ui/overlays/menus/menu_labels.h"

#include <array>

#include "i18n/text_accessors.h"

namespace quorin::ui {
namespace {

// N is deduced from the table, so the bound follows its size.
template <std::size_t N>
std::optional<std::string_view> label_entry(const std::array<std::string_view, N>& table, std::uint8_t index) {
  if (index >= N) return std::nullopt;
  return table[index];
}

}  // namespace

std::optional<std::string_view> layout_menu_action_id(std::uint8_t index) {
  // Position is the contract: index 4 means "reload", so inserting an entry in the middle would
  // shift those after it.
  static constexpr std::array<std::string_view, 10> kIds = {
      "save_current_as", "new_blank", "new_from_template", "load", "reload",
      "save_into",       "duplicate", "rename",            "lock", "delete"};
  return label_entry(kIds, index);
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
  return label_entry(kKeys, index);
}

}  // namespace quorin::ui
