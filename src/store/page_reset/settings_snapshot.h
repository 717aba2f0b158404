#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "store/keys/key_map.h"
#include "store/keys/vim_entries.h"
#include "store/keys/vim_key_lookup.h"
#include "store/menus/menu_customization.h"
#include "store/settings/columns_book.h"
#include "store/settings/look_settings.h"

namespace quorin::store {

// The values of one resettable settings page, taken before the page resets
// them so that the reset can be undone.

// One scope's vim key table.
struct VimKeysSnapshot {
  VimScope scope = VimScope::FileView;
  VimKeyPairs pairs;
};

// The chords of every bindable action.
struct KeyMapSnapshot {
  KeyBindings chords{};
};

// The appearance page: the look values and the tab outline.
struct LookSnapshot {
  LookSettings look;
  std::uint8_t tab_outline_alpha = 0;
  std::uint8_t tab_outline_width = 0;
};

// The gallery, columns, list and icons size lists (the HD sizes are not on
// the page's reset).
struct ViewLevelsSnapshot {
  std::array<std::vector<std::uint16_t>, 4> lists;
};

// The order, hidden items and accelerators of every context menu. Its change
// counter is not kept: putting the values back counts as a new change, which
// is what tells the menus built since the reset to rebuild.
struct MenuOrderSnapshot {
  MenuCustomization menus;
};

// Both column sets of the columns book (folders and This PC).
struct ColumnsSnapshot {
  ColumnsBook book;
};

using SettingsSnapshot = std::variant<VimKeysSnapshot, KeyMapSnapshot, LookSnapshot, ViewLevelsSnapshot,
                                      MenuOrderSnapshot, ColumnsSnapshot>;

enum class SettingsPageKind : std::uint8_t { VimKeys, KeyMap, Look, ViewLevels, MenuOrder, Columns };

// The current values of a page; the scope matters for the vim page only.
SettingsSnapshot take_settings_snapshot(SettingsPageKind kind, VimScope scope = VimScope::FileView);

// "vimkey_file", "vimkey_side", "vimkey_pal", "keys", "look", "levels",
// "menu" or "cols".
std::string_view settings_snapshot_page_key(const SettingsSnapshot& snapshot);

// Whether the page's current values differ from the snapshot. Vim entries
// are equal when both are unbound, or both bound to the same keys; floats
// are compared exactly.
bool settings_differ_from(const SettingsSnapshot& snapshot);

// Writes the snapshot's values back through the pages' setters; true when
// any value changed (the settings are then marked changed).
bool restore_settings_snapshot(const SettingsSnapshot& snapshot);

}  // namespace quorin::store
