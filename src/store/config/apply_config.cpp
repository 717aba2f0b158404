/*
 * Carries a parsed config file into the live settings, group by group. Optional values that are
 * unset leave their setting as it stands, while several lists are handed over even when empty.
 * Where an older key and its successor can both be present, the newer one wins. The dirty flag is
 * cleared only after everything is applied, so loading by itself asks for no save; converting an
 * old scale or tab setting marks the settings changed again afterwards.
 */
#include <algorithm>

#include "store/activity/activity_retain.h"
#include "store/bookmarks/bookmark_lines.h"
#include "store/config/config_ini.h"
#include "store/config/config_lists.h"
#include "store/keys/key_overrides.h"
#include "store/keys/vim_key_overrides.h"
#include "store/menus/menu_customization.h"
#include "store/openwith/open_with_pins.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/recents/recent_folder_lines.h"
#include "store/settings/columns_book.h"
#include "store/settings/language_choice.h"
#include "store/settings/look_settings.h"
#include "store/config/path_lists.h"
#include "store/settings/settings_signals.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/text_settings.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

template <class T, class Setter>
void apply_if(const std::optional<T>& slot, Setter&& setter) {
  if (slot) {
    setter(*slot);
  }
}

// Returns whether an older single ui_scale was converted (to be rewritten).
bool apply_display_scales(const ConfigFile& f) {
  // Scales stored per display win; ui_scale is then ignored and nothing needs rewriting.
  if (!f.screen_scales.empty()) {
    set_display_scales(f.screen_scales);
    return false;
  }
  if (!f.ui_scale) {
    return false;
  }
  // The scale belongs to the display the first window is on.
  const DisplayKey key = current_display();
  set_display_scales({{.width = key.width(), .height = key.height(), .percent = key.percent(), .scale = *f.ui_scale}});
  return true;
}

void apply_visibility(const ConfigFile& f) {
  if (f.visibility_mode) {
    visibility_mode.set(*f.visibility_mode);
  } else if (f.show_hidden) {
    // The older yes/no key can express only modes 1 and 0, and counts only when visibility_mode is
    // unset.
    visibility_mode.set(*f.show_hidden ? 1 : 0);
  }
  apply_if(f.hide_system_noise, set_hide_system_noise);
  // Must run before the hide_patterns step below, which reads these rules back through
  // hide_rules() and builds on them.
  set_hide_rules(f.hide_rules);
  set_hidden_storage(f.hidden_storage);
  set_network_places(f.network_places);
  if (f.hide_patterns) {
    std::vector<HideRule> merged = hide_rules();
    // The patterns replace the plain rules and leave the others, which stay in front. A list that
    // is present but empty therefore removes every plain rule, while an unset one changes nothing.
    std::erase_if(merged, is_plain_hide_rule);
    for (const std::string& pattern : *f.hide_patterns) {
      HideRule plain;
      plain.pattern = pattern;
      merged.push_back(std::move(plain));
    }
    set_hide_rules(merged);
  }
}

void apply_plain_values(const ConfigFile& f) {
// `name` stands for both the ConfigFile member and the setting, so the two must be spelled alike
// for an entry of these lists to compile.
#define QUORIN_APPLY(name, ...) apply_if(f.name, [](auto v) { name.set(v); });
// These flags are held as numbers in the file structure; any value but 0 turns the flag on.
#define QUORIN_APPLY_NUMBER_FLAG(name, def) apply_if(f.name, [](std::uint8_t v) { name.set(v != 0); });
  QUORIN_PLAIN_FLAGS(QUORIN_APPLY)
  QUORIN_PLAIN_NUMBERS(QUORIN_APPLY)
  QUORIN_NUMBER_FORM_FLAGS(QUORIN_APPLY_NUMBER_FLAG)
#undef QUORIN_APPLY
#undef QUORIN_APPLY_NUMBER_FLAG

  apply_if(f.quick_look_space, [](bool v) { quick_look_space.set(v); });
  apply_if(f.telemetry, [](bool v) { telemetry.set(v); });
  // Three generations of one choice, the first usable one winning. A remember_folder_views that is
  // false counts like an unset one and falls through to view_scope, which is capped at 2, so a
  // view_scope of 5 gives 2 and never the 3 that stands for remembered folder views.
  if (f.view_ownership) {
    view_ownership.set(*f.view_ownership);
  } else if (f.remember_folder_views == true) {
    view_ownership.set(3);
  } else if (f.view_scope) {
    view_ownership.set(std::min<std::uint8_t>(*f.view_scope, 2));
  }
  apply_if(f.activity_retain, set_activity_retain);

  // Open tabs are hidden unless listed as shown; another section is hidden
  // when listed as hidden and not as shown.
  const std::uint32_t not_shown = f.sidebar_shown ? (~*f.sidebar_shown & 0x7F) : 0x7F;
  // Bit 0x40 is the open tabs. With shown 0x41 and hidden 0x03, not_shown is 0x3E and hidden 0x43,
  // so only 0x02 ends up hidden. With neither key set the result is 0x40.
  const std::uint32_t hidden = f.sidebar_hidden ? (*f.sidebar_hidden | 0x40) : 0x40;
  sidebar_hidden.set(not_shown & hidden);
  apply_if(f.sidebar_collapsed, [](std::uint32_t v) { sidebar_collapsed.set(static_cast<std::uint8_t>(v)); });
  apply_if(f.sidebar_order, set_sidebar_order);

  // One list is enough to rebuild the whole book from the defaults, so the list that is missing
  // returns to its default instead of keeping its current columns.
  if (f.columns || f.columns_this_pc) {
    ColumnsBook book = default_columns_book();
    if (f.columns) book.entries[kFolderColumns] = *f.columns;
    if (f.columns_this_pc) book.entries[kThisPcColumns] = *f.columns_this_pc;
    *columns_book_write() = std::move(book);
  }
  apply_if(f.new_tab_custom_dir, set_new_tab_custom_dir);
  // A list its kind refuses leaves the built-in one in place.
  for (std::size_t kind = 0; kind < kViewLevelKindCount; ++kind) {
    apply_if(f.view_levels[kind], [&](const std::vector<std::uint16_t>& levels) {
      set_levels_of_kind(static_cast<ViewLevelKind>(kind), levels);
    });
  }
  apply_if(f.drag_action_plain, [](std::uint8_t v) { drag_action_plain.set(v); });
  apply_if(f.drag_action_ctrl, [](std::uint8_t v) { drag_action_ctrl.set(v); });
  apply_if(f.gpu_adapter, set_gpu_adapter);
  apply_if(f.auto_install_failed_version, set_auto_install_failed_version);
  apply_if(f.telemetry_id, set_telemetry_id);
  apply_if(f.telemetry_last_version, set_telemetry_last_version);
  apply_if(f.update_endpoint, set_update_endpoint);
  apply_if(f.telemetry_endpoint, set_telemetry_endpoint);
  apply_if(f.plugin_catalog_endpoint, set_plugin_catalog_endpoint);
  apply_if(f.product_website, set_product_website);
}

// Older files shrank tabs by default; they switch to full names once.
// Returns whether the file predates the switch (to be rewritten).
bool migrate_tab_width(const ConfigFile& f) {
  // Only the presence of the key counts, not its value, so a file that has it keeps the tab width
  // it asks for. The result is true even when full names were already on, since the mark itself
  // still has to be written.
  const bool first_time = !f.tab_width_migrated.has_value();
  if (first_time && !tab_width_mode()) {
    tab_width_mode.set(true);
  }
  tab_width_migrated.set(true);
  return first_time;
}

void apply_look(const ConfigFile& f) {
  apply_if(f.font_size, [](std::uint32_t v) { font_size.set(static_cast<float>(v)); });
  // The file holds whole percentages and the setters take factors: 125 becomes 1.25.
  const auto percent = [](std::uint32_t v) { return static_cast<float>(v) / 100.0f; };
  apply_if(f.spacing, [&](std::uint32_t v) { set_spacing(percent(v)); });
  apply_if(f.roundness, [&](std::uint32_t v) { set_roundness(percent(v)); });
  apply_if(f.text_gamma, [&](std::uint32_t v) { set_text_gamma(percent(v)); });
  apply_if(f.font_family, [](const std::string& v) { set_font_family(v); });
  apply_if(f.font_weight, set_font_weight);
  apply_if(f.font_hinting, [](std::uint8_t v) { font_hinting.set(v); });
}

}  // namespace

void apply_config_file(const ConfigFile& f) {
  // The library falls back to 0 for an unset theme_custom_active, while the theme keys below get
  // the optional itself and can still tell unset from 0.
  load_custom_theme_library(custom_themes_of(f.custom_themes), f.theme_custom_active.value_or(0));
  apply_theme_keys({.theme = f.theme,
                    .theme_custom_active = f.theme_custom_active,
                    .theme_follow_system = f.theme_follow_system,
                    .theme_light = f.theme_light,
                    .theme_dark = f.theme_dark,
                    .theme_light_custom = f.theme_light_custom,
                    .theme_dark_custom = f.theme_dark_custom});
  apply_if(f.language, [](const std::string& tag) { apply_language_tag(tag); });
  const bool converted_scale = apply_display_scales(f);
  apply_visibility(f);
  apply_plain_values(f);
  const bool migrated_tabs = migrate_tab_width(f);
  apply_look(f);
  // From here to the key overrides the values are passed on unconditionally, so the setters also
  // see empty lists.
  apply_bookmark_lines(f.bookmarks);
  set_recent_folders(recent_folders_from_lines(f.recent_folders));
  set_menu_customization(f.menus);
  set_quick_bar_settings(quick_bar_settings_from_lines(f.quick_bar));
  set_open_with_pins(f.openwith_pins);
  apply_key_overrides(f.key_overrides);
  apply_vim_key_overrides(f.vim_key_overrides);
  // seer_space wins when both are on. This has to follow apply_plain_values, which may just have
  // turned quick_look_space on from the file.
  if (seer_space()) {
    quick_look_space.set(false);
  }

  // Discards whatever the setters above marked. The two conversion results are kept in variables
  // until now because a mark made earlier would be wiped here.
  exchange_settings_dirty(false);
  if (converted_scale || migrated_tabs) {
    mark_settings_changed();
  }
}

}  // namespace quorin::store
