/*
 * Applies the user's saved choices to a menu's items in place and maps typed characters to menu
 * keys. customize_menu_items reorders, removes hidden items, tidies separators and only then
 * assigns accelerators, so a hidden item never takes a key. Information flows the other way in
 * remember_menu_entries, which must see the items before hidden ones are erased. The search hint
 * uses the same accelerator store under an identity of its own.
 */
#include "ui/overlays/menus/menu_customize.h"

#include <algorithm>
#include <string>

#include "base/utf8_iter.h"
#include "i18n/message_formatters.h"
#include "store/menus/menu_customization_ops.h"
#include "store/menus/menu_default_accels.h"
#include "store/menus/menu_entry_labels.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/file_menu_items.h"

namespace quorin::ui {
namespace {

constexpr float kAccelLabelWidth = 64.0F;
constexpr float kSearchHintWidth = 4096.0F;

std::string key_text(char32_t key) {
  // Upper case is for display only: the label shows C while item.accel keeps c.
  if (key >= U'a' && key <= U'z' && store::menu_accel_upper()) key = key - U'a' + U'A';
  std::string out;
  base::append_utf8(out, key);
  return out;
}

std::vector<std::string> customization_keys(const std::vector<MenuItem>& items, std::span<const std::size_t> at) {
  std::vector<std::string> keys;
  keys.reserve(at.size());
  for (std::size_t i : at) keys.emplace_back(menu_customization_key(items[i]));
  return keys;
}

}  // namespace

// The view can point into the item itself, so customization_keys copies each key before the items
// are moved.
std::string_view menu_customization_key(const MenuItem& item) {
  if (item.identity) return *item.identity;
  if (item.identity_id) return *item.identity_id;
  return item.text;
}

void remember_menu_entries(const std::vector<MenuItem>& items, MenuKind kind) {
  // Other kinds return here and leave the store untouched.
  if (kind != MenuKind::files && kind != MenuKind::background) return;
  std::vector<std::string> identities;
  std::vector<std::pair<std::string, std::string>> labels;
  for (const MenuItem& item : items) {
    if (item.is_separator()) continue;
    identities.emplace_back(menu_customization_key(item));
    labels.emplace_back(identities.back(), item.text);
  }
  if (identities.empty()) return;
  store::remember_menu_entry_labels(kind, labels);
  const bool changed = store::update_customized_menu(
      kind, [&](store::CustomizedMenu& menu) { return store::merge_menu_identities(menu, identities); });
  // Opening a menu whose entries are already known reports no change and so causes no save.
  if (changed) store::mark_settings_changed();
}

void customize_menu_items(std::vector<MenuItem>& items, MenuKind kind, text::FontContext& fonts) {
  const store::CustomizedMenu custom = store::customized_menu(kind);
  // Slots are the positions of real items; separators stay where they are while items move between
  // slots. With A, separator, B, C the slots are 0, 2, 3, and a permutation of 2, 0, 1 gives C,
  // separator, A, B.
  std::vector<std::size_t> slots;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_separator()) slots.push_back(i);
  }
  if (slots.size() >= 2) {
    const std::vector<std::size_t> perm = store::menu_order_permutation(custom, customization_keys(items, slots));
    std::vector<MenuItem> moved;
    moved.reserve(slots.size());
    // Relies on perm naming each slot exactly once: a repeated index would read an item already
    // moved from, and a short one would leave the loop below reading past the end of moved.
    for (std::size_t p : perm) moved.push_back(std::move(items[slots[p]]));
    for (std::size_t i = 0; i < slots.size(); ++i) items[slots[i]] = std::move(moved[i]);
  }
  std::erase_if(items, [&](const MenuItem& item) {
    return !item.is_separator() && store::menu_item_hidden(custom, menu_customization_key(item));
  });
  // Runs after the erase, since removing items can leave separators side by side or at an edge.
  clean_menu_separators(items);
  assign_menu_accelerators(items, kind, fonts);
}

void assign_menu_accelerators(std::vector<MenuItem>& items, MenuKind kind, text::FontContext& fonts) {
  if (!store::menu_accel()) return;
  const store::CustomizedMenu custom = store::customized_menu(kind);
  std::vector<char32_t> used;
  for (MenuItem& item : items) {
    if (item.is_separator()) continue;
    std::optional<char32_t> key;
    // Each lookup falls through to the next when it finds no key, whereas menu_customization_key
    // stops at the first name that is present.
    if (item.identity) key = store::menu_item_accel(custom, kind, *item.identity);
    if (!key && item.identity_id) key = store::menu_item_accel(custom, kind, *item.identity_id);
    if (!key) key = store::menu_item_accel(custom, kind, item.text);
    // On a clash the earlier item keeps the key, and the later one is given none rather than a
    // substitute.
    if (!key || std::ranges::find(used, *key) != used.end()) continue;
    used.push_back(*key);
    item.accel = *key;
    item.accel_label = text::shape_ui_text(fonts, key_text(*key), kAccelLabelWidth);
  }
}

std::optional<char32_t> key_matches_accelerator(char32_t c, bool case_sensitive) {
  const std::optional<char32_t> key = store::normalize_key_char(c);
  // A difference from the typed character means it was folded: A becomes a and is refused, while a
  // passes.
  if (case_sensitive && key && *key != c) return std::nullopt;
  return key;
}

std::optional<char32_t> menu_search_key(const ContextMenu& menu) {
  if (!store::menu_accel() || menu.kind == MenuKind::none) return std::nullopt;
  return store::menu_item_accel(store::customized_menu(menu.kind), menu.kind, store::kMenuSearchIdentity);
}

void update_search_hint(ContextMenu& menu, text::FontContext& fonts) {
  const std::optional<char32_t> key = menu_search_key(menu);
  if (!key) {
    // Clears an earlier hint, which would otherwise still name a key that no longer works.
    menu.texts.search_hint.reset();
    return;
  }
  menu.texts.search_hint = text::shape_ui_text(fonts, i18n::msg_ctxmenu_search_hint(key_text(*key)), kSearchHintWidth);
}

}  // namespace quorin::ui
