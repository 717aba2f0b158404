/*
 * Applies changes to one menu's saved order, hidden items and accelerators, and works out how the
 * menu is shown from them. Labels become identities, either the label itself or a template with
 * slots for the varying names, and merge_menu_identities puts them into the saved order.
 * menu_order_permutation turns that order into positions of the items at hand, and save_menu_order
 * takes a shown order back in. These work on the menu they are handed;
 * record_system_item_identities alone goes through the shared customisation and marks the settings
 * as changed.
 */
#include "store/menus/menu_customization_ops.h"

#include <algorithm>
#include <unordered_map>

#include "store/menus/menu_default_accels.h"
#include "store/menus/menu_label_templates.h"
#include "store/settings/settings_signals.h"

namespace quorin::store {
namespace {

bool list_has(std::span<const std::string> list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool is_template(std::string_view identity) { return identity.find(kLabelSlot) != std::string_view::npos; }

// A label under its template. A label made only of names (a sample file
// called "Copy") keeps its text: a template without fixed text would fit
// every label and swallow the whole saved order.
std::string system_item_identity(const std::string& label, std::span<const std::string> fillers) {
  std::optional<std::string> tmpl = make_label_template(label, fillers);
  if (!tmpl) return label;
  std::string fixed = *tmpl;
  // Erasing moves the following text to `at`, so the search goes on from the same place. What
  // remains is the template's fixed text.
  for (std::size_t at = fixed.find(kLabelSlot); at != std::string::npos; at = fixed.find(kLabelSlot, at)) {
    fixed.erase(at, kLabelSlot.size());
  }
  return fixed.find_first_not_of(" \t") == std::string::npos ? label : std::move(*tmpl);
}

// Step one of a merge: the template takes over the entries it covers.
bool adopt_template(CustomizedMenu& menu, const std::string& tmpl, std::size_t position) {
  std::vector<std::string> covered;
  for (const std::string& entry : menu.order) {
    if (template_matches(tmpl, entry)) covered.push_back(entry);
  }
  if (covered.empty()) return false;
  const auto matched = [&](std::string_view id) { return template_matches(tmpl, id); };

  // The template is hidden if one or more of the entries it replaces were hidden.
  const bool was_hidden = std::ranges::any_of(covered, [&](const std::string& c) { return list_has(menu.hidden, c); });
  std::erase_if(menu.hidden, matched);
  if (was_hidden && !list_has(menu.hidden, tmpl)) menu.hidden.push_back(tmpl);

  // The first covered entry in menu order that has a setting passes it on. A setting of no key
  // counts too, so an item deliberately left without a key does not get its default back.
  std::optional<MenuAccel> noted;
  for (const std::string& c : covered) {
    const auto at = std::ranges::find(menu.accels, c, &MenuAccel::id);
    if (at != menu.accels.end()) {
      noted = *at;
      break;
    }
  }
  std::erase_if(menu.accels, [&](const MenuAccel& a) { return matched(a.id); });
  if (noted && std::ranges::find(menu.accels, tmpl, &MenuAccel::id) == menu.accels.end()) {
    menu.accels.push_back(MenuAccel{tmpl, noted->key});
  }

  const auto head = menu.order.begin() + static_cast<std::ptrdiff_t>(std::min(position, menu.order.size()));
  const auto before = static_cast<std::size_t>(std::count(menu.order.begin(), head, tmpl));
  std::erase_if(menu.order, matched);
  // One entry per identity: a template already saved keeps its slot.
  if (!list_has(menu.order, tmpl)) {
    // `before` counts only entries among the first `position` ones, so the subtraction cannot wrap
    // below zero. The order may have shrunk through the erase, hence the second limit.
    const std::size_t at = std::min(menu.order.size(), position - before);
    menu.order.insert(menu.order.begin() + static_cast<std::ptrdiff_t>(at), tmpl);
  }
  return true;
}

}  // namespace

// The result holds, for each place shown, the index of the item to put there. Items missing from
// the saved order stay where they are, and the saved ones share out the other places by rank. With
// the order C, A and the identities A, X, C, the places 0 and 2 are shared out and the result is
// 2, 1, 0, shown as C, X, A.
std::vector<std::size_t> menu_order_permutation(const CustomizedMenu& menu, std::span<const std::string> identities) {
  std::unordered_map<std::string_view, std::size_t> rank;
  // try_emplace keeps the first rank of an entry saved twice. The keys are views into menu.order,
  // which stays unchanged here.
  for (std::size_t i = 0; i < menu.order.size(); ++i) rank.try_emplace(menu.order[i], i);
  std::vector<std::size_t> saved;
  for (std::size_t p = 0; p < identities.size(); ++p) {
    if (rank.contains(identities[p])) saved.push_back(p);
  }
  // Items with the same identity have equal rank, and the stable sort leaves them in their
  // incoming order.
  std::ranges::stable_sort(saved, {}, [&](std::size_t p) { return rank.at(identities[p]); });
  std::vector<std::size_t> out(identities.size());
  std::size_t next = 0;
  for (std::size_t p = 0; p < identities.size(); ++p) out[p] = rank.contains(identities[p]) ? saved[next++] : p;
  return out;
}

bool menu_item_hidden(const CustomizedMenu& menu, std::string_view identity) { return list_has(menu.hidden, identity); }

std::optional<char32_t> menu_item_accel(const CustomizedMenu& menu, MenuKind kind, std::string_view identity) {
  const auto at = std::ranges::find(menu.accels, identity, &MenuAccel::id);
  // An entry without a key is an answer too: it returns none and keeps the default from applying.
  if (at != menu.accels.end()) return at->key;
  return default_menu_accel(kind, identity);
}

bool set_menu_item_accel(CustomizedMenu& menu, MenuKind kind, std::string_view identity, std::optional<char32_t> key) {
  if (menu_item_accel(menu, kind, identity) == key) return false;
  // A setting equal to the default is stored as no entry at all. If the default is c and the entry
  // says x, setting c erases the entry.
  if (key == default_menu_accel(kind, identity)) {
    std::erase_if(menu.accels, [&](const MenuAccel& a) { return a.id == identity; });
    return true;
  }
  const auto at = std::ranges::find(menu.accels, identity, &MenuAccel::id);
  if (at != menu.accels.end()) {
    at->key = key;
  } else {
    menu.accels.push_back(MenuAccel{std::string(identity), key});
  }
  return true;
}

bool assign_menu_item_accel(CustomizedMenu& menu, MenuKind kind, std::string_view identity,
                            std::optional<char32_t> key) {
  // A character that no accelerator may use becomes none here, and the item is then set to have no
  // key.
  if (key) key = normalize_key_char(*key);
  // The holders are collected first, because set_menu_item_accel adds to and erases from the list
  // this loop walks.
  std::vector<std::string> holders;
  if (key) {
    for (const MenuAccel& a : menu.accels) {
      if (a.key == key && !list_has(holders, a.id)) holders.push_back(a.id);
    }
    for (std::string_view id : identities_defaulting_to(kind, *key)) {
      // An item with an entry of its own no longer uses its default, so only items without one
      // hold the key by default.
      const bool has_entry = std::ranges::find(menu.accels, id, &MenuAccel::id) != menu.accels.end();
      if (!has_entry && !list_has(holders, id)) holders.emplace_back(id);
    }
  }
  bool changed = false;
  for (const std::string& holder : holders) {
    // If "Copy" has c by default and c goes to "Paste", "Copy" gets an entry with no key.
    if (holder != identity) changed |= set_menu_item_accel(menu, kind, holder, std::nullopt);
  }
  changed |= set_menu_item_accel(menu, kind, identity, key);
  return changed;
}

// Only the slots of shown items are refilled, so saved items that are not shown now keep their
// places. With A, H, B saved and B, A shown, the slots are 0 and 2 and the order becomes B, H, A.
bool save_menu_order(CustomizedMenu& menu, std::span<const std::string> shown) {
  std::vector<std::string> unsaved(shown.begin(), shown.end());
  std::vector<std::size_t> slots;
  for (std::size_t i = 0; i < menu.order.size(); ++i) {
    const auto at = std::find(unsaved.begin(), unsaved.end(), menu.order[i]);
    if (at == unsaved.end()) continue;
    slots.push_back(i);
    // Each match is used up, so an identity shown twice needs two slots. Those still unmatched get
    // new slots at the end, which makes as many slots as shown items.
    unsaved.erase(at);
  }
  bool changed = !unsaved.empty();
  for (std::string& id : unsaved) {
    slots.push_back(menu.order.size());
    menu.order.push_back(std::move(id));
  }
  for (std::size_t i = 0; i < slots.size() && i < shown.size(); ++i) {
    std::string& slot = menu.order[slots[i]];
    if (slot != shown[i]) {
      slot = shown[i];
      changed = true;
    }
  }
  return changed;
}

bool merge_menu_identities(CustomizedMenu& menu, std::span<const std::string> identities) {
  bool changed = false;
  for (std::size_t j = 0; j < identities.size(); ++j) {
    // Templates go first so that the labels they cover are skipped below. Adopting removes at
    // least one entry for the one it may insert, so it cannot lengthen the order.
    if (is_template(identities[j])) changed |= adopt_template(menu, identities[j], j);
  }
  // With A, B saved and A, N, M coming in, N goes to slot 1 and M to slot 2, giving A, N, M, B. A
  // new identity with no placed one before it goes to the front.
  std::optional<std::size_t> last_seen;
  for (const std::string& id : identities) {
    if (template_for_label(menu, id)) continue;
    const auto at = std::find(menu.order.begin(), menu.order.end(), id);
    if (at != menu.order.end()) {
      last_seen = static_cast<std::size_t>(at - menu.order.begin());
      continue;
    }
    if (menu.order.size() >= kMenuOrderCap) continue;
    // New identities keep the order they come in: each goes after the last
    // one placed.
    const std::size_t slot = last_seen ? *last_seen + 1 : 0;
    menu.order.insert(menu.order.begin() + static_cast<std::ptrdiff_t>(slot), id);
    last_seen = slot;
    changed = true;
  }
  return changed;
}

std::optional<std::string> template_for_label(const CustomizedMenu& menu, std::string_view label) {
  return best_template_for_label(menu.order, label);
}

bool record_system_item_identities(MenuKind kind, std::span<const std::string> labels,
                                   std::span<const std::string> known_labels, std::span<const std::string> fillers,
                                   const std::function<bool(std::string_view, std::string_view)>& same_item) {
  std::vector<std::string> identities;
  for (const std::string& label : labels) {
    if (label.empty()) continue;
    if (std::ranges::any_of(known_labels, [&](const std::string& k) { return same_item(label, k); })) continue;
    identities.push_back(system_item_identity(label, fillers));
  }
  if (identities.empty()) return false;
  // The identities are complete before this call, so `same_item` does not run under the
  // customisation's write lock.
  const bool changed =
      update_customized_menu(kind, [&](CustomizedMenu& menu) { return merge_menu_identities(menu, identities); });
  if (changed) mark_settings_changed();
  return changed;
}

}  // namespace quorin::store
