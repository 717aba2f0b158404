#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/bookmarks/bookmark_lines.h"
#include "store/menus/menu_customization.h"
#include "store/openwith/open_with_pins.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/recents/recent_folders.h"
#include "store/settings/column_set.h"
#include "store/themes/custom_theme_lines.h"
#include "store/settings/display_scale.h"
#include "store/settings/hide_rules.h"
#include "store/keys/key_overrides.h"
#include "store/keys/vim_key_overrides.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_settings.h"
#include "store/settings/view_levels.h"

namespace quorin::store {

// A parsed config.ini: one optional slot per one-line key (absent when the key
// did not occur or its last occurrence did not parse) and one list per run of
// repeated lines (empty when none occurred). A new key is one new slot here,
// one reader entry and one writer line.
struct ConfigFile {
#define QUORIN_FLAG_SLOT(name, def) std::optional<bool> name;
#define QUORIN_NUMBER_FLAG_SLOT(name, def) std::optional<std::uint8_t> name;
#define QUORIN_NUMBER_SLOT(name, type, def, rule) std::optional<type> name;
  QUORIN_PLAIN_FLAGS(QUORIN_FLAG_SLOT)
  QUORIN_NUMBER_FORM_FLAGS(QUORIN_NUMBER_FLAG_SLOT)
  QUORIN_PLAIN_NUMBERS(QUORIN_NUMBER_SLOT)
#undef QUORIN_FLAG_SLOT
#undef QUORIN_NUMBER_FLAG_SLOT
#undef QUORIN_NUMBER_SLOT

  // Theme.
  std::optional<PaletteKind> theme;
  std::optional<std::uint64_t> theme_custom_active;
  std::optional<bool> theme_follow_system;
  std::optional<PaletteKind> theme_light;
  std::optional<PaletteKind> theme_dark;
  std::optional<std::uint64_t> theme_light_custom;
  std::optional<std::uint64_t> theme_dark_custom;
  CustomThemeLines custom_themes;

  // A language tag as written; whether it names a known language is decided
  // when it is applied.
  std::optional<std::string> language;

  // Per-display scales; `ui_scale` is the older single scale.
  std::vector<DisplayScale> screen_scales;
  std::optional<float> ui_scale;

  // Visibility. `show_hidden` is read only for files without visibility_mode.
  std::optional<std::uint8_t> visibility_mode;
  std::optional<bool> show_hidden;
  std::optional<bool> hide_system_noise;
  std::optional<std::vector<std::string>> hide_patterns;
  std::vector<HideRule> hide_rules;
  std::vector<std::string> hidden_storage;
  std::vector<std::string> network_places;

  // Sidebar.
  std::optional<std::uint32_t> sidebar_hidden;
  std::optional<std::uint32_t> sidebar_shown;
  std::optional<std::uint32_t> sidebar_collapsed;
  std::optional<std::vector<std::uint8_t>> sidebar_order;

  // The columns book's entries (folders, This PC).
  std::optional<ColumnSet> columns;
  std::optional<ColumnSet> columns_this_pc;

  // Flags with rules of their own at load.
  std::optional<bool> quick_look_space;
  std::optional<bool> tab_width_migrated;
  std::optional<bool> telemetry;

  // View ownership and the two older keys it replaced (read, never written).
  std::optional<std::uint8_t> view_ownership;
  std::optional<bool> remember_folder_views;
  std::optional<std::uint8_t> view_scope;

  std::optional<std::uint8_t> activity_retain;
  // The view size levels by ViewLevelKind, as parsed; not yet checked
  // against the kind's bounds.
  std::array<std::optional<std::vector<std::uint16_t>>, kViewLevelKindCount> view_levels;
  std::optional<std::uint8_t> drag_action_plain;
  std::optional<std::uint8_t> drag_action_ctrl;

  // Look: sizes and factors are whole numbers in the file (factors in percent).
  std::optional<std::uint32_t> font_size;
  std::optional<std::uint32_t> spacing;
  std::optional<std::uint32_t> roundness;
  std::optional<std::uint32_t> text_gamma;
  std::optional<std::uint16_t> font_weight;
  std::optional<std::uint8_t> font_hinting;
  std::optional<std::string> font_family;

  // Texts.
  std::optional<std::string> new_tab_custom_dir;
  std::optional<std::string> gpu_adapter;
  std::optional<std::string> auto_install_failed_version;
  std::optional<std::string> telemetry_id;
  std::optional<std::string> telemetry_last_version;
  std::optional<std::string> update_endpoint;
  std::optional<std::string> telemetry_endpoint;
  std::optional<std::string> plugin_catalog_endpoint;
  std::optional<std::string> product_website;

  std::vector<OpenWithPin> openwith_pins;
  BookmarkLines bookmarks;
  std::vector<RecentFolder> recent_folders;
  MenuCustomization menus;
  QuickBarLines quick_bar;

  // Key-binding overrides ("keybind." lines), in file order.
  std::vector<KeyOverride> key_overrides;
  // Vim-key overrides ("vimkey_file", "vimkey_side", "vimkey_pal" lines), in file order.
  std::vector<VimKeyOverride> vim_key_overrides;
};

}  // namespace quorin::store
