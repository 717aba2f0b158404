/*
 * Copies the current values of one settings page into a variant, compares such a copy with the
 * live values, and writes it back. The alternative held by the variant decides which getters and
 * setters are used, so a snapshot needs no separate page tag. Restoring compares first and calls
 * no setter when nothing differs.
 */
#include "store/page_reset/settings_snapshot.h"

#include <algorithm>

#include "store/keys/vim_key_table.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

// The position in this array is the index into ViewLevelsSnapshot::lists when taking and when
// restoring, so the length of that array has to follow this one.
constexpr std::array<ViewLevelKind, 4> kPageLevelKinds = {ViewLevelKind::Gallery, ViewLevelKind::Columns,
                                                         ViewLevelKind::List, ViewLevelKind::Icons};

// Merges several lambdas into one callable, so that std::visit picks the lambda by the alternative
// held. An alternative without a matching lambda fails to compile, which catches a new page kind
// that was not handled.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// The keys of an unbound pair are ignored: two unbound pairs are equal whatever their first and
// second hold, and an unbound pair never equals a bound one.
bool same_vim_entry(const VimKeyPair& a, const VimKeyPair& b) {
  if (!a.bound() || !b.bound()) return a.bound() == b.bound();
  return a.first == b.first && a.second == b.second;
}

ViewLevelsSnapshot current_view_levels() {
  ViewLevelsSnapshot s;
  for (std::size_t i = 0; i < kPageLevelKinds.size(); ++i) s.lists[i] = view_levels(kPageLevelKinds[i]);
  return s;
}

// Both entries are written through a single write handle, which lives until the function returns.
void restore_columns(const ColumnsSnapshot& s) {
  auto book = columns_book_write();
  book_set_entry(*book, kFolderColumns, s.book.entries[kFolderColumns]);
  book_set_entry(*book, kThisPcColumns, s.book.entries[kThisPcColumns]);
}

LookSnapshot current_look() { return {look_settings(), tab_outline_alpha(), tab_outline_width()}; }

// Each look value has its own setter or signal, so a field added to LookSettings needs a line here
// too. Without it the snapshot would still compare as different, but the field would not be put
// back.
void restore_look(const LookSnapshot& s) {
  const LookSettings& l = s.look;
  font_size.set(l.font_size);
  set_spacing(l.spacing);
  set_roundness(l.roundness);
  set_text_gamma(l.text_gamma);
  set_font_weight(l.font_weight);
  set_font_family(l.font_family);
  animations.set(l.animations);
  subpixel_text.set(l.subpixel_text);
  lcd_text.set(l.lcd_text);
  classic_text_engine.set(l.classic_text_engine);
  font_hinting.set(l.font_hinting);
  tab_outline_alpha.set(s.tab_outline_alpha);
  tab_outline_width.set(s.tab_outline_width);
}

}  // namespace

SettingsSnapshot take_settings_snapshot(SettingsPageKind kind, VimScope scope) {
  switch (kind) {
    case SettingsPageKind::VimKeys: return VimKeysSnapshot{scope, vim_key_pairs(scope)};
    case SettingsPageKind::KeyMap: return KeyMapSnapshot{copy_key_map()};
    case SettingsPageKind::Look: return current_look();
    case SettingsPageKind::ViewLevels: return current_view_levels();
    case SettingsPageKind::MenuOrder: return MenuOrderSnapshot{menu_customization()};
    // The dereference copies the book, so the snapshot does not depend on the read handle, a
    // temporary that ends with this statement.
    case SettingsPageKind::Columns: return ColumnsSnapshot{*columns_book_read()};
  }
  // Reached only for a value outside the enumeration, since each enumerator returns above. The key
  // map then serves as the fallback.
  return KeyMapSnapshot{copy_key_map()};
}

// The undo slot compares this key with the page key it is given for an activity entry, so a
// changed string here would make that undo unavailable. The vim key comes from the scope stored in
// the snapshot, which keeps the three vim tables apart.
std::string_view settings_snapshot_page_key(const SettingsSnapshot& snapshot) {
  return std::visit(Overloaded{
                        [](const VimKeysSnapshot& s) { return vim_scope_config_key(s.scope); },
                        [](const KeyMapSnapshot&) { return std::string_view("keys"); },
                        [](const LookSnapshot&) { return std::string_view("look"); },
                        [](const ViewLevelsSnapshot&) { return std::string_view("levels"); },
                        [](const MenuOrderSnapshot&) { return std::string_view("menu"); },
                        [](const ColumnsSnapshot&) { return std::string_view("cols"); },
                    },
                    snapshot);
}

bool settings_differ_from(const SettingsSnapshot& snapshot) {
  return std::visit(Overloaded{
                        [](const VimKeysSnapshot& s) {
                          // Compared with same_vim_entry rather than ==, so leftover keys in
                          // unbound pairs do not count as a difference.
                          return !std::ranges::equal(s.pairs, vim_key_pairs(s.scope), same_vim_entry);
                        },
                        [](const KeyMapSnapshot& s) { return s.chords != copy_key_map(); },
                        [](const LookSnapshot& s) {
                          // Read once, so that the look and both outline values are compared with
                          // the same copy.
                          const LookSnapshot now = current_look();
                          return s.look != now.look || s.tab_outline_alpha != now.tab_outline_alpha ||
                                 s.tab_outline_width != now.tab_outline_width;
                        },
                        [](const ViewLevelsSnapshot& s) { return s.lists != current_view_levels().lists; },
                        [](const MenuOrderSnapshot& s) { return s.menus != menu_customization(); },
                        [](const ColumnsSnapshot& s) { return s.book != *columns_book_read(); },
                    },
                    snapshot);
}

bool restore_settings_snapshot(const SettingsSnapshot& snapshot) {
  if (!settings_differ_from(snapshot)) return false;
  std::visit(Overloaded{
                 [](const VimKeysSnapshot& s) { set_vim_table(s.scope, s.pairs); },
                 [](const KeyMapSnapshot& s) { set_key_map(s.chords); },
                 [](const LookSnapshot& s) { restore_look(s); },
                 [](const ViewLevelsSnapshot& s) {
                   for (std::size_t i = 0; i < kPageLevelKinds.size(); ++i) {
                     set_levels_of_kind(kPageLevelKinds[i], s.lists[i]);
                   }
                 },
                 [](const MenuOrderSnapshot& s) { set_menu_customization(s.menus); },
                 [](const ColumnsSnapshot& s) { restore_columns(s); },
             },
             snapshot);
  // Comes after the setters, so the restored values are already in place when the change is
  // announced.
  mark_settings_changed();
  return true;
}

}  // namespace quorin::store
