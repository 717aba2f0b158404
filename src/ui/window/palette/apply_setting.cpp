/*
 * Turns the chosen row of the settings palette into its effect. activate_palette_selection first
 * lets an open choice pop-up or a typed extension take the key, then resolves the selected row
 * into an action for apply_setting. That function tries the action's tag against the pop-ups, the
 * toggle rows, the pages and the workers, and last against a switch of single actions; the first
 * match ends the search. Palette state is read and written through the PaletteState held by
 * UiState, while fonts, tabs and the desktop opener arrive in PaletteServices.
 */
#include "ui/window/palette/apply_setting.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette/window_page_services.h"
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "fs/locations/volume_kind.h"
#include "ops/jobs/record_activity.h"
#include "platform/desktop/open_with_default_app.h"
#include "text/shape_text.h"
#include "store/app_data.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/themes/theme_settings.h"
#include "i18n/text_lookup.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/overlays/palette/choice_popup.h"
#include "ui/overlays/palette/notices_document.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette/open_with_actions.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/shortcut_page_clicks.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/settings_catalogue.h"
#include "ui/overlays/palette/settings_switches.h"
#include "ui/overlays/palette/shortcuts_page_filter.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/ui_state.h"
#include "ui/window/frame/tab_changes.h"
#include "ui/views/panes/tab_context.h"
#include "ui/window/vim/sidebar_keyboard.h"

namespace quorin::ui {

namespace {

// Pop-up tags and the kind each opens.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 24> kPopupTags = {{
    {1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {16, 5},  {17, 6},  {18, 7},
    {19, 8},  {20, 9},  {21, 10}, {22, 11}, {23, 12}, {24, 13}, {25, 14}, {27, 15},
    {28, 16}, {29, 17}, {30, 18}, {32, 19}, {33, 20}, {34, 21}, {59, 22}, {35, 23},
}};

// The pages their own code opens, by tag.
constexpr std::array<std::pair<std::uint8_t, PaletteOpener>, 9> kPageTags = {{
    {6, PaletteOpener::view_configuration_page},
    {7, PaletteOpener::columns_page},
    {8, PaletteOpener::quick_bar_page},
    {9, PaletteOpener::visibility_page},
    {10, PaletteOpener::custom_commands_page},
    {11, PaletteOpener::open_with_page},
    {36, PaletteOpener::appearance_page},
    {38, PaletteOpener::vim_keys_page},
    {39, PaletteOpener::context_menu_order_page},
}};

// The workers their own code starts, by tag.
constexpr std::array<std::pair<std::uint8_t, PaletteOpener>, 3> kWorkerTags = {{
    {41, PaletteOpener::update_check},
    {45, PaletteOpener::tag_import},
    {46, PaletteOpener::language_export},
}};

// Scans the table in order and returns the first row with this tag, or nullptr; in kPopupTags, tag
// 59 gives the row {59, 22}, so pop-up kind 22. The pointer leads into the table itself, so the
// table has to outlive it, as the constexpr tables above do.
template <class Table>
auto find_tag(const Table& table, std::uint8_t tag) -> const typename Table::value_type* {
  for (const auto& row : table) {
    if (row.first == tag) return &row;
  }
  return nullptr;
}

// Flips the setting and stores it before the effect runs, so the effect's code already finds the
// new value. The clean-up effects act only when now is false, that is, when the setting was just
// switched off.
void apply_toggle(UiState& ui, const ToggleRow& row, PaletteServices& services) {
  const bool now = !(*row.setting)();
  row.setting->set(now);
  store::mark_settings_changed();
  switch (row.effect) {
    case ToggleEffect::none: break;
    case ToggleEffect::rebuild_rows:
      // This window's views are rebuilt at once; the other windows only get a request, left in the
      // frame state.
      rebuild_all_views_walk(ui.pane_root, services.tabs);
      request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::Views, 1.0F);
      break;
    case ToggleEffect::vim_off:
      // State of the mode must not outlive it: the Vim state of the files, the sidebar's keyboard
      // mode and the visual anchor are all dropped.
      if (!now) {
        ui.file_vim = {};
        leave_sidebar_keyboard(ui, false);
        ui.visual_anchor.reset();
      }
      break;
    case ToggleEffect::single_click_off:
      // A click still waiting to open its item is forgotten, so it cannot open anything after the
      // setting went off.
      if (!now) ui.pointer.pending_single_click_open.reset();
      break;
    case ToggleEffect::blank_press_off:
      if (!now) ui.pointer.blank_press_record = {};
      break;
    case ToggleEffect::rebuild_list: rebuild_settings_entries(palette_of(ui.palette_state), services.fonts); break;
  }
}

// A search hit on an action opens the page on that action's row.
void open_keyboard_shortcuts_page(PaletteState& state) {
  // The exchange reads the target and clears it in one step, so a jump asked for once does not
  // come back at a later opening. A target outside group 5 counts as none, and the page opens
  // without a particular row.
  const PaletteCommand target = std::exchange(state.pending_jump_target, kNoJumpTarget);
  open_shortcuts_page_at(state, target != kNoJumpTarget && command_group(target) == 5 ? std::optional(target)
                                                                                      : std::nullopt);
}

// Does nothing without an address, with an empty one or without an opener. The opener's result is
// dropped, so a failed opening shows no message.
void open_link(const std::optional<std::string>& address, PaletteServices& services) {
  if (!address || address->empty() || !services.open_default_app) return;
  (void)services.open_default_app(*address);
}

// Inflates the embedded document, writes it to a file and gives that file to the default
// application. A failed inflate or write ends in the error toast; a failed opening is ignored.
void show_notices(UiState& ui, PaletteServices& services) {
  const auto fail = [&] {
    push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_notices_open_failed)));
  };
  const auto page = inflate_raw(embedded_notices_document());
  if (!page) return fail();
  std::optional<std::filesystem::path> runtime;
  // An empty XDG_RUNTIME_DIR counts as unset; the null test has to come before the first character
  // is read.
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && dir[0] != '\0') runtime = dir;
  std::optional<std::filesystem::path> data;
  // A data directory that cannot be made is no failure yet: data stays empty and the write is
  // still tried.
  if (auto made = store::ensure_app_data_dir()) data = *made;
  const auto written = write_notices_document(*page, runtime, data);
  if (!written) return fail();
  if (services.open_default_app) (void)services.open_default_app(written->string());
}

// A network path is accepted before is_directory is asked, so a share that is slow to answer is
// not queried by that call. The error_code overload gives false for a missing or unreadable path
// instead of throwing.
bool is_folder_or_network(const std::string& path) {
  if (fs::is_network_path(path)) return true;
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// A path that is neither a folder nor on the network does nothing and leaves the palette open.
// Otherwise alt chooses between opening through the focused pane's path list and replacing the
// folder in place, and the palette closes after both.
void open_path(UiState& ui, const std::string& path, PaletteServices& services, bool alt) {
  if (!is_folder_or_network(path)) return;
  if (alt) {
    open_paths_in_focused_pane(window_panes(ui), services.tabs, {path});
  } else {
    open_path_in_pane(window_panes(ui), services.tabs, ui.focused_pane_id, path, TabOpenMode::InPlace);
  }
  close_palette(palette_of(ui.palette_state));
}

}  // namespace

PaletteServices default_palette_services(text::FontContext& fonts, const ui::TabContext& tabs) {
  // Success here means only that the text was handed over; whether an application really opened it
  // is not reported. The missing opener is the one error the caller can see.
  const auto open_link = [](const std::string& text) -> std::expected<void, std::string> {
    if (!platform::default_opener_available()) return std::unexpected(std::string("xdg-open is not installed"));
    platform::open_with_default_app(text);
    return {};
  };
  return PaletteServices{fonts, tabs, open_link, std::nullopt, std::nullopt};
}

// The order matters: an open pop-up lies over the page, so it takes the key first, then the typed
// extension, and only then a row of the list.
void activate_palette_selection(UiState& ui, PaletteServices& services, bool alt) {
  PaletteState& state = palette_of(ui.palette_state);
  if (state.choice.kind != kNoChoicePopup) {
    // A pop-up opened on a value none of its options holds (a window of
    // another size) shows no highlight, but the key counts from its first
    // option, as the arrows do.
    const std::size_t position = state.choice.highlighted.value_or(0);
    // The test covers a pop-up without options: position 0 is not below a count of 0, so nothing
    // is applied, yet the pop-up still closes.
    if (position < state.choice.option_count) apply_choice(ui, state.choice.kind, position, services);
    state.choice.kind = kNoChoicePopup;
    return;
  }
  // A typed extension of the Open With page is confirmed, not a row.
  if (confirm_open_with_extension(ui, services)) return;
  const SettingsAction action = resolve_settings_action(state);
  apply_setting(ui, action, services, alt);
}

// An unmatched tag reaches the default and does nothing. Tag 36, for instance, is not in
// kPopupTags; unless a toggle row or page_opened_by_tag claims it, kPageTags gives the Appearance
// page's opener. The alt flag matters only to kTagOpenPath.
void apply_setting(UiState& ui, const SettingsAction& action, PaletteServices& services, bool alt) {
  PaletteState& state = palette_of(ui.palette_state);
  const std::uint8_t tag = action.tag;
  if (const auto* popup = find_tag(kPopupTags, tag)) {
    const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
    // The labels of kind 0 are shaped at its first opening and kept in the state; later openings
    // skip the work.
    if (popup->second == 0 && !state.language_labels) {
      std::vector<text::TextLayout> labels;
      for (const std::string& label : choice_option_labels(0, context)) {
        labels.push_back(text::shape_ui_label(services.fonts, label));
      }
      state.language_labels = std::move(labels);
    }
    open_choice_popup(state.choice, popup->second, context);
    // Measured here because open_choice_popup is given no fonts. The same context serves both
    // calls, so the width belongs to the options shown.
    state.choice.widest_label = widest_choice_label(services.fonts, popup->second, context);
    return;
  }
  if (const ToggleRow* row = find_toggle_row(tag)) return apply_toggle(ui, *row, services);
  if (const auto opened = page_opened_by_tag(tag)) {
    WindowPageServices page_services{ui, services.fonts, services.tabs};
    open_settings_page(*opened, page_services);
    return;
  }
  if (const auto* page = find_tag(kPageTags, tag)) {
    // These three pages start with an empty filter; for the other tags the field is left to the
    // opener.
    if (tag == 6 || tag == 9 || tag == 10) text::clear_text_field(state.filter_field);
    // open_menu_order_page empties the filter but not the query, so the query is emptied here and
    // the list filtered again to match it.
    if (tag == 39) {
      text::clear_text_field(state.query);
      filter_palette(state);
    }
    run_palette_opener(page->second, ui, services.fonts);
    return;
  }
  if (const auto* worker = find_tag(kWorkerTags, tag)) {
    run_palette_opener(worker->second, ui, services.fonts);
    return;
  }
  switch (tag) {
    case 26: open_new_tab_folder_field(ui, services.fonts); return;
    case 37: open_keyboard_shortcuts_page(state); return;
    case 42: open_link(services.feedback_address, services); return;
    case 43: open_link(services.documentation_address, services); return;
    case 44: {
      const std::size_t removed = clean_up_stale_tags();
      // With nothing removed, no listing is restarted and no activity is recorded.
      if (removed == 0) return;
      restart_all_listings_walk(ui.pane_root, services.tabs);
      ops::record_activity_counts(store::ActivityKind::tag_clean, removed, 0);
      return;
    }
    case 49: show_notices(ui, services); return;
    case kTagOpenPath: open_path(ui, action.path, services, alt); return;
    case kTagClosePalette: close_palette(state); return;
    case 71: reprobe_index(ui); return;
    case 79: reset_display_scale(ui, services.fonts); return;
    case kTagSidebarSection: toggle_sidebar_section(action.index); return;
    case 83: clear_recent_history(ui); return;
    case kTagFolderSizeOption: toggle_folder_size_option(ui, action.index, services); return;
    default: return;  // 0, the other platform's status rows and the sliders
  }
}

}  // namespace quorin::ui
