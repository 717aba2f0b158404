/*
 * Turns a position picked in a choice pop-up into a stored setting and its follow-up work.
 * apply_choice closes the pop-up, then switches on the pop-up's kind, the number that kPopupTags
 * pairs with a settings tag. Plain kinds clamp the position, store it and mark the settings
 * changed, while language and themes go through helpers that may also lay out text, rebuild the
 * settings list or open the scheme editor. Graphics adapter, preview cache and window size leave a
 * request on the UI state for work not done here.
 */
#include <algorithm>

#include <fmt/format.h>

#include "i18n/language.h"
#include "i18n/text_lookup.h"
#include "store/activity/activity_retain.h"
#include "store/settings/language_choice.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/palette_services/window_relayout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using store::PaletteKind;

// A position past the end gives the last theme in kThemeListOrder instead of reading outside it.
// The subtraction relies on that list not being empty.
PaletteKind builtin_theme(std::size_t position) {
  return static_cast<PaletteKind>(kThemeListOrder[std::min<std::size_t>(position, kThemeListOrder.size() - 1)]);
}

void notice(UiState& ui, i18n::TextId text) { push_toast(ui.toasts, ToastKind::Neutral, std::string(i18n::tr(text))); }

// The mark comes after the set, so that whoever reacts to it finds the new value.
template <class T>
void store_number(store::ScalarSetting<T>& setting, T value) {
  setting.set(value);
  store::mark_settings_changed();
}

void store_flag(store::FlagSetting& setting, bool value) {
  setting.set(value);
  store::mark_settings_changed();
}

void apply_language(UiState& ui, std::size_t position, PaletteServices& services) {
  const i18n::Language language = i18n::language_from_number(static_cast<std::uint32_t>(position));
  // Choosing the current language again stops here, which spares laying out the panels for
  // nothing.
  if (language == i18n::current_language()) return;
  i18n::set_language(language);
  store::set_chosen_language_tag(std::string(i18n::language_code(language)));
  store::mark_settings_changed();
  // The language must already be switched at this point, since labels are looked up in the current
  // one. This window is laid out now; the others get a request.
  relayout_panels(ui, services.fonts, services.tabs);
  request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::Panels, 1.0F);
}

// Opens the scheme editor on an existing scheme: it becomes the active
// custom theme.
void open_scheme(UiState& ui, std::size_t index, PaletteServices& services) {
  // Read before the flag is cleared below: the settings list is rebuilt only if following the
  // system was on, as otherwise the flag did not change.
  const bool was_following = store::theme_follow_system();
  store::activate_custom_theme(index);
  store::set_theme(PaletteKind::custom);
  store::theme_follow_system.set(false);
  if (was_following) rebuild_settings_entries(palette_of(ui.palette_state), services.fonts);
  store::mark_settings_changed();
  WindowPageServices page_services{ui, services.fonts, services.tabs};
  open_settings_page(SettingsPage::scheme_editor, page_services);
}

// Position 0 follows the system, 1 to 5 are built-in themes, then come the custom schemes and last
// the entry for a new one. With two schemes, 6 and 7 open schemes 0 and 1, 8 adds a scheme and 9
// does nothing.
void apply_theme(UiState& ui, std::size_t position, PaletteServices& services) {
  const std::size_t schemes = store::custom_theme_count();
  if (position == 0) {
    store::theme_follow_system.set(true);
    store::follow_system_appearance();
    rebuild_settings_entries(palette_of(ui.palette_state), services.fonts);
    store::mark_settings_changed();
    return;
  }
  if (position <= 5) {
    const bool was_following = store::theme_follow_system();
    store::set_theme(builtin_theme(position - 1));
    store::theme_follow_system.set(false);
    if (was_following) rebuild_settings_entries(palette_of(ui.palette_state), services.fonts);
    store::mark_settings_changed();
    return;
  }
  // Positions up to 5 have returned above, so the unsigned subtraction cannot wrap.
  if (position - 6 < schemes) return open_scheme(ui, position - 6, services);
  if (position - 6 != schemes) return;  // past "New scheme…"
  if (schemes >= store::kMaxCustomThemes) {
    notice(ui, i18n::TextId::toast_theme_lib_full);
    return;
  }
  const PaletteKind active = store::active_palette_kind();
  // The new scheme starts as a copy of the active theme's tokens, whether that is a custom scheme
  // or a built-in theme.
  const store::ThemeTokens tokens =
      active == PaletteKind::custom ? store::custom_theme_tokens() : store::theme_tokens_of_kind(active);
  const auto index =
      store::add_custom_theme(fmt::format("{} {}", i18n::tr(i18n::TextId::theme_custom), schemes + 1), tokens);
  // Adding can still fail after the check above. Nothing has been activated yet, so the current
  // theme stays.
  if (!index) {
    notice(ui, i18n::TextId::toast_theme_lib_full);
    return;
  }
  open_scheme(ui, *index, services);
}

// This list has no entry for following the system, so built-in themes sit at 0 to 4 and scheme n
// at n + 5. With two schemes, 6 means scheme 1, while 7 is past the end and falls back to the
// first built-in theme.
void apply_side_theme(UiState& ui, store::AppearanceSide side, std::size_t position) {
  const std::size_t schemes = store::custom_theme_count();
  if (position < 5) {
    store::set_side_theme(side, builtin_theme(position));
  } else if (position - 5 < schemes) {
    store::set_side_theme(side, PaletteKind::custom);
    store::set_side_custom(side, position - 5);
  } else {
    store::set_side_theme(side, builtin_theme(0));
  }
  // Runs after the side is stored, so that the system's appearance is matched against the new
  // choice.
  store::follow_system_appearance();
  store::mark_settings_changed();
  using store::AppearanceSide;
  const bool both_custom = store::side_theme_kind(AppearanceSide::light) == PaletteKind::custom &&
                           store::side_theme_kind(AppearanceSide::dark) == PaletteKind::custom;
  // The scheme indexes count only when both sides are custom. The shared scheme stays stored; the
  // toast just tells the user.
  if (both_custom && store::side_custom(AppearanceSide::light) == store::side_custom(AppearanceSide::dark)) {
    notice(ui, i18n::TextId::toast_theme_custom_both_slots);
  }
}

std::uint8_t drag_action(std::size_t position) { return static_cast<std::uint8_t>(std::min<std::size_t>(position, 2)); }

// Clamps as std::size_t before narrowing: 300 with a maximum of 4 gives 4, whereas casting to a
// byte first would give 44.
template <class T>
T at_most(std::size_t position, T max) {
  return static_cast<T>(std::min<std::size_t>(position, max));
}

}  // namespace

void apply_choice(UiState& ui, std::uint8_t kind, std::size_t position, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  // kind arrives by value, so clearing the pop-up's kind does not disturb the switch, even when
  // the caller passed state.choice.kind.
  state.choice.kind = kNoChoicePopup;
  switch (kind) {
    case 0: apply_language(ui, position, services); return;
    case 1: {
      const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
      GpuAdapterChoice choice;
      // A position past the adapter list keeps the default name: with two adapters, position 2
      // names neither.
      if (position < context.adapters.size()) choice.name = context.adapters[position];
      ui.request_gpu_adapter = std::move(choice);
      store::mark_settings_changed();
      return;
    }
    case 2: apply_theme(ui, position, services); return;
    case 3: apply_side_theme(ui, store::AppearanceSide::light, position); return;
    case 4: apply_side_theme(ui, store::AppearanceSide::dark, position); return;
    case 5: store_number(store::folder_peek_style, at_most<std::uint8_t>(position, 4)); return;
    case 6: store_flag(store::tab_width_mode, position != 0); return;
    case 7: store_flag(store::tab_overflow, position != 0); return;
    case 8: store_number(store::pane_badge_style, at_most<std::uint8_t>(position, 2)); return;
    case 9: store_number(store::age_ramp, at_most<std::uint8_t>(position, 4)); return;
    case 10: store_number(store::age_style, at_most<std::uint8_t>(position, 3)); return;
    case 11: store_flag(store::age_map, position != 0); return;
    // Stores the level found in the table, not the position itself.
    case 12: store_number(store::age_chroma, kChromaLevels[std::min<std::size_t>(position, 3)]); return;
    case 13: store_flag(store::new_tab_position, position != 0); return;
    case 14:
      store_number(store::new_tab_dir, at_most<std::uint8_t>(position, 2));
      // The folder field is dropped before the rebuild, so that the list is made from the new
      // choice without it.
      state.folder_field.reset();
      rebuild_settings_entries(state, services.fonts);
      return;
    case 15: {
      // The request is raised only when set returns true; the mark and the rebuild follow either
      // way.
      if (store::preview_cache_level.set(at_most<std::uint8_t>(position, 3))) ui.request_preview_cache_level = true;
      store::mark_settings_changed();
      rebuild_settings_entries(state, services.fonts);
      return;
    }
    case 16:
      store::set_activity_retain(at_most<std::uint8_t>(position, 3));
      store::mark_settings_changed();
      return;
    case 17: store_number(store::conflict_policy, at_most<std::uint8_t>(position, 3)); return;
    case 18: store_number(store::toast_ttl, at_most<std::uint8_t>(position, 3)); return;
    case 19:
      store_number(store::new_tab_view, at_most<std::uint8_t>(position, 4));
      rebuild_settings_entries(state, services.fonts);
      return;
    case 20: store_number(store::drag_action_plain, drag_action(position)); return;
    case 21: store_number(store::drag_action_ctrl, drag_action(position)); return;
    case 22:
      store_number(store::frame_rate_mode, at_most<std::uint8_t>(position, 4));
      rebuild_settings_entries(state, services.fonts);
      return;
    case 23: {
      const auto& [w, h] = kWindowSizes[std::min<std::size_t>(position, 3)];
      // The size is only requested; no setting is stored or marked changed.
      ui.request_window_size = std::pair<float, float>{static_cast<float>(w), static_cast<float>(h)};
      return;
    }
    default: return;
  }
}

}  // namespace quorin::ui
