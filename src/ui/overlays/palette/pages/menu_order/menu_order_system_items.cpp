/*
 * Decides which of the file and background menus still need their system items read, and merges a
 * finished read into the saved order. Both directions compare against the labels the page would
 * list now, taken from menu_entries_of, and both use same_listed_item, so an item recorded once is
 * recognised afterwards.
 */
#include "ui/overlays/palette/pages/menu_order/menu_order_system_items.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/menus/menu_label_templates.h"
#include "ui/overlays/menus/menu_label_identity.h"
#include "ui/overlays/menus/system_menu_cache.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"

namespace quorin::ui {
namespace {

using store::MenuKind;

std::vector<std::string> page_labels_of(MenuKind kind) {
  std::vector<std::string> out;
  for (MenuEntry& entry : menu_entries_of(kind)) out.push_back(std::move(entry.label));
  return out;
}

// is_same_menu_item works on lists, so the one listed label is wrapped as a list of one and passed
// for both.
bool same_listed_item(std::string_view label, std::string_view listed) {
  const std::string known(listed);
  const std::span<const std::string> one(&known, 1);
  return is_same_menu_item(one, one, std::nullopt, label);
}

bool listed_on_page(MenuKind kind, std::span<const std::string> listed, const std::string& label) {
  if (std::ranges::any_of(listed, [&](const std::string& known) { return same_listed_item(label, known); })) return true;
  // A saved template no longer equals the label of a concrete item, so labels that match no listed
  // text are also tried against the menu's templates.
  return store::template_for_label(store::customized_menu(kind), label).has_value();
}

}  // namespace

std::vector<MenuKind> menus_to_probe() {
  std::vector<MenuKind> out;
  for (const MenuKind kind : {MenuKind::files, MenuKind::background}) {
    const std::optional<SystemItemList> read = remembered_system_menu_items(kind);
    const std::vector<std::string> listed = page_labels_of(kind);
    // A menu that was never read counts as not listed and is probed. One that was read and had no
    // items passes, since all_of holds for an empty list.
    const bool all_listed = read && std::ranges::all_of(read->items, [&](const SystemItem& item) {
      return item.is_separator() || listed_on_page(kind, listed, *item.label);
    });
    if (!all_listed) out.push_back(kind);
  }
  return out;
}

bool record_probed_menu(const ProbedMenu& probed) {
  std::vector<std::string> labels;
  for (const SystemItem& item : probed.items) {
    // Separators carry no label to read, so they have to be skipped before the dereference.
    if (!item.is_separator()) labels.push_back(*item.label);
  }
  return store::record_system_item_identities(probed.kind, labels, page_labels_of(probed.kind),
                                              store::label_fillers(probed.sample), same_listed_item);
}

}  // namespace quorin::ui
