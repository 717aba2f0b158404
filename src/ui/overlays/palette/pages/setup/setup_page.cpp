/*
 * Turns an install status into the shaped texts and switch values of the setup page.
 * build_setup_page copies the status into a page, and reshape_setup_page then shapes the labels
 * from the versions stored there. Status line, title suffix and buttons all follow from one
 * optional version: none, equal to the running one, or different.
 */
#include "ui/overlays/palette/pages/setup/setup_page.h"

#include <algorithm>
#include <cmath>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// Label i belongs to switch_states[i] and switch_values[i], so a new order here must match the
// order of SetupStatus::switches.
constexpr std::array<T, 4> kSwitchLabels{T::setup_toggle_shortcut, T::setup_toggle_context, T::setup_toggle_path,
                                         T::setup_toggle_explorer};
// The switch the new-window row depends on.
constexpr std::size_t kDefaultManagerSwitch = 3;

std::string versioned_text(T id, std::string_view version) {
  return i18n::fill_placeholder(i18n::tr(id), "ver", version);
}

}  // namespace

// Versions are compared as plain strings, so an older and a newer copy read alike: with "1.2"
// installed and "1.3" running, the line names 1.2.
std::string install_status_text(const std::optional<std::string>& installed, std::string_view running) {
  if (!installed) return std::string(i18n::tr(T::setup_not_installed));
  if (*installed == running) return std::string(i18n::tr(T::setup_installed_current));
  return versioned_text(T::setup_installed_version, *installed);
}

// No separator is put before the suffix, so any space between the two has to be part of the
// translated text.
std::string integration_title_text(const std::optional<std::string>& installed) {
  std::string title(i18n::tr(T::setup_section_integration));
  if (installed) title += i18n::tr(T::setup_section_suffix_live);
  return title;
}

std::string install_button_text(const std::optional<std::string>& installed, std::string_view running) {
  if (!installed) return std::string(i18n::tr(T::setup_btn_install));
  return std::string(i18n::tr(*installed == running ? T::setup_btn_reinstall : T::setup_btn_replace));
}

// The empty case is tested first, because the comparison dereferences the optional.
bool setup_needs_action(const SetupPage& page) {
  return !page.installed_version || *page.installed_version != page.running_version;
}

bool setup_has_uninstall(const SetupPage& page) { return page.installed_version.has_value(); }

// Follows the boolean state, not the drawn 0 to 1 value, so the row does not wait for the switch
// to finish moving.
bool setup_shows_new_window_row(const SetupPage& page) { return page.switch_states[kDefaultManagerSwitch]; }

// Both version fields must be set before this runs, since the version line, status, title and
// primary button are built from them.
void reshape_setup_page(SetupPage& page, text::FontContext& fonts) {
  page.folder_placeholder = text::shape_ui_label(fonts, i18n::tr(T::setup_path_placeholder));
  page.version_line = text::shape_ui_label(fonts, versioned_text(T::setup_standalone_version, page.running_version));
  page.status_line = text::shape_ui_label(fonts, install_status_text(page.installed_version, page.running_version));
  page.section_title = text::shape_ui_label(fonts, integration_title_text(page.installed_version));
  for (std::size_t i = 0; i < kSwitchLabels.size(); ++i) {
    page.switch_labels[i] = text::shape_ui_label(fonts, i18n::tr(kSwitchLabels[i]));
  }
  page.new_window_label = text::shape_ui_label(fonts, i18n::tr(T::setup_toggle_new_window));
  page.primary_button = text::shape_ui_label(fonts, install_button_text(page.installed_version, page.running_version));
  page.busy_label = text::shape_ui_label(fonts, i18n::tr(T::setup_busy));
  page.uninstall_button = text::shape_ui_label(fonts, i18n::tr(T::setup_btn_uninstall));
  page.back_button = text::shape_ui_label(fonts, i18n::tr(T::keybind_back));
  // The panel's width is not known here, so the hint is first shaped at the general label limit.
  wrap_setup_hint(page, fonts, text::LABEL_WIDTH_LIMIT);
}

void wrap_setup_hint(SetupPage& page, text::FontContext& fonts, float width) {
  const float size = PaletteMetrics::current().small;
  // Lines are 1.35 times the text size apart: a size of 12 gives 16.2.
  page.new_window_hint = text::shape_wrapped_text(fonts, i18n::tr(T::setup_new_window_hint), width, size, 1.35F * size);
  page.hint_wrap_width = width;
}

SetupPage build_setup_page(text::FontContext& fonts, const SetupStatus& status) {
  SetupPage page;
  page.running_version = status.running_version;
  page.installed_version = status.installed_version;
  page.switch_states = status.switches;
  page.switch_states_at_open = status.switches;
  // The switches start at their end positions, 1 for on and 0 for off.
  for (std::size_t i = 0; i < 4; ++i) page.switch_values[i] = status.switches[i] ? 1.0F : 0.0F;
  // This setting comes from the store, as SetupStatus does not carry it.
  page.new_window_value = store::takeover_new_window() ? 1.0F : 0.0F;
  reshape_setup_page(page, fonts);
  return page;
}

}  // namespace quorin::ui
