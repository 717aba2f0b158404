/*
 * Carries out what a settings row or an open choice pop-up stands for. activate_palette_selection
 * serves an open pop-up first, handing its position to apply_choice; otherwise it resolves the
 * palette's state into an action for apply_setting. That function switches on the action's tag:
 * switches are flipped along with their side effects, pop-up rows open a list, page rows open a
 * sub-page, and other rows act directly, leave a request on the UI state or do nothing.
 * default_palette_services supplies the fonts, tabs and platform opener that these steps use.
 */
#include "ui/window/palette_services/apply_setting.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette_services/window_page_services.h"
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
#include "fs/locations/path_utils.h"
#include "i18n/language.h"
#include "ui/window/actions/tag_import_run.h"
#include "ui/window/palette_services/language_export.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "store/themes/theme_settings.h"
#include "i18n/text_lookup.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/notices_document.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/walks/tab_changes.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/vim/sidebar_keyboard.h"

namespace quorin::ui {

namespace {

// Pop-up tags and the kind each opens.
constexpr std::array<std::pair<SettingsTag, std::uint8_t>, 24> kPopupTags = {{
    {SettingsTag::language, 0},
    {SettingsTag::graphics, 1},
    {SettingsTag::theme, 2},
    {SettingsTag::light_theme, 3},
    {SettingsTag::dark_theme, 4},
    {SettingsTag::hover_spread, 5},
    {SettingsTag::tab_width, 6},
    {SettingsTag::tab_overflow, 7},
    {SettingsTag::tab_group_number, 8},
    {SettingsTag::age_badge_colors, 9},
    {SettingsTag::age_badge_style, 10},
    {SettingsTag::age_color_mapping, 11},
    {SettingsTag::age_badge_chroma, 12},
    {SettingsTag::new_tab_position, 13},
    {SettingsTag::new_tab_folder, 14},
    {SettingsTag::preview_cache, 15},
    {SettingsTag::activity_history, 16},
    {SettingsTag::name_conflicts, 17},
    {SettingsTag::toast_duration, 18},
    {SettingsTag::new_tab_view, 19},
    {SettingsTag::drag, 20},
    {SettingsTag::ctrl_drag, 21},
    {SettingsTag::frame_rate_cap, 22},
    {SettingsTag::window_size, 23},
}};


// Returns a pointer into the table itself, so the table must outlive its use, as the
// namespace-scope kPopupTags does. A tag without a row gives null.
template <class Table>
auto find_tag(const Table& table, SettingsTag tag) -> const typename Table::value_type* {
  for (const auto& row : table) {
    if (row.first == tag) return &row;
  }
  return nullptr;
}

// Opens the choice pop-up of a pop-up row.
void open_setting_popup(PaletteState& state, SettingsTag tag, text::FontContext& fonts) {
  const auto* popup = find_tag(kPopupTags, tag);
  // A tag without a pop-up leaves the palette state as it was.
  if (popup == nullptr) return;
  const ChoiceContext context = ChoiceContext::current(state.window_size, state.display_hz);
  // Kind 0 is the language list. Its labels are shaped once and kept in the palette state, so
  // opening the list again skips the shaping.
  if (popup->second == 0 && !state.language_labels) {
    std::vector<text::TextLayout> labels;
    for (const std::string& label : choice_option_labels(0, context)) {
      labels.push_back(text::shape_ui_label(fonts, label));
    }
    state.language_labels = std::move(labels);
  }
  open_choice_popup(state.choice, popup->second, context);
  // Measured from the same context as the options, so that the width fits the list that was just
  // opened.
  state.choice.widest_label = widest_choice_label(fonts, popup->second, context);
}

// Stores the flipped value before running the row's effect, so code reached from the effect reads
// the new value. The effects whose names end in "off" act only when the switch has just gone off;
// the rebuilding ones run in both directions.
void apply_toggle(UiState& ui, const ToggleRow& row, PaletteServices& services) {
  const bool now = !(*row.setting)();
  row.setting->set(now);
  store::mark_settings_changed();
  switch (row.effect) {
    case ToggleEffect::none: break;
    case ToggleEffect::rebuild_rows:
      // This window's views are rebuilt at once, while the other windows get a request through the
      // frame.
      rebuild_all_views_walk(ui.pane_root, services.tabs);
      request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::Views, 1.0F);
      break;
    case ToggleEffect::vim_off:
      // The state built up under vim keys goes with them. Left in place, an old anchor or sidebar
      // keyboard mode would outlast the setting.
      if (!now) {
        ui.file_vim = {};
        leave_sidebar_keyboard(ui, false);
        ui.visual_anchor.reset();
      }
      break;
    case ToggleEffect::single_click_off:
      // Drops an open that is still pending, so that a click made under the old setting does not
      // take effect after it went off.
      if (!now) ui.pointer.pending_single_click_open.reset();
      break;
    case ToggleEffect::blank_press_off:
      // Forgets the recorded press, so that a later one is not judged together with it.
      if (!now) ui.pointer.blank_press_record = {};
      break;
    case ToggleEffect::rebuild_list: rebuild_settings_entries(palette_of(ui.palette_state), services.fonts); break;
  }
}

void open_link(const std::optional<std::string>& address, PaletteServices& services) {
  // A missing address, an empty one or services without an opener make the row do nothing, with no
  // toast.
  if (!address || address->empty() || !services.open_default_app) return;
  (void)services.open_default_app(*address);
}

// Unpacks the embedded notices, writes them to a file and hands that file to the default
// application. A failed unpack or write shows the error toast; without an opener the file is still
// written, but nothing opens.
void show_notices(UiState& ui, PaletteServices& services) {
  const auto fail = [&] {
    push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_notices_open_failed)));
  };
  const auto page = inflate_raw(embedded_notices_document());
  if (!page) return fail();
  std::optional<std::filesystem::path> runtime;
  // An empty XDG_RUNTIME_DIR counts as unset, so that it is not taken for a path.
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir != nullptr && dir[0] != '\0') runtime = dir;
  std::optional<std::filesystem::path> data;
  // Failing to make the data folder is not an error yet: the write below gets both candidates, and
  // its result decides.
  if (auto made = store::ensure_app_data_dir()) data = *made;
  const auto written = write_notices_document(*page, runtime, data);
  if (!written) return fail();
  if (services.open_default_app) (void)services.open_default_app(written->string());
}

bool is_folder_or_network(const std::string& path) {
  // Network paths are accepted without asking the file system here, since a remote host that does
  // not answer could hold up the window.
  if (fs::is_network_path(path)) return true;
  // With the error code, a missing or unreadable path gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

// A path that is neither a folder nor on the network returns before anything changes, so the
// palette stays open. Otherwise alt selects the opener for the focused pane's list of paths, the
// plain key opens the folder in place, and the palette closes afterwards.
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
  // Captures nothing, so the opener can be kept after this call returns. Its only error is a
  // missing system opener; success means that the request was passed on, not that the target
  // opened.
  const auto open_link = [](const std::string& text) -> std::expected<void, std::string> {
    if (!platform::default_opener_available()) return std::unexpected(std::string("xdg-open is not installed"));
    platform::open_with_default_app(text);
    return {};
  };
  return PaletteServices{fonts, tabs, open_link, std::nullopt, std::nullopt};
}

void activate_palette_selection(UiState& ui, PaletteServices& services, bool alt) {
  PaletteState& state = palette_of(ui.palette_state);
  if (state.choice.kind != kNoChoicePopup) {
    // A pop-up opened on a value none of its options holds (a window of
    // another size) shows no highlight, but the key counts from its first
    // option, as the arrows do.
    const std::size_t position = state.choice.highlighted.value_or(0);
    // A pop-up without options fails this test even at position 0, so the key then just closes it.
    if (position < state.choice.option_count) apply_choice(ui, state.choice.kind, position, services);
    // apply_choice clears the kind too; this also closes the pop-up when the position was out of
    // range.
    state.choice.kind = kNoChoicePopup;
    return;
  }
  const SettingsAction action = resolve_settings_action(state);
  apply_setting(ui, action, services, alt);
}

// The switch has no default case, so a compiler that warns about unhandled enumerators can point
// out a newly added tag. Pop-up, switch and page tags are grouped and looked up in their own
// tables; a new one needs both its case here and its table row, or the row does nothing.
void apply_setting(UiState& ui, const SettingsAction& action, PaletteServices& services, bool alt) {
  PaletteState& state = palette_of(ui.palette_state);
  const SettingsTag tag = action.tag;
  switch (tag) {
    case SettingsTag::specific_folder: open_new_tab_folder_field(ui, services.fonts); return;
    case SettingsTag::feedback: open_link(services.feedback_address, services); return;
    case SettingsTag::documentation: open_link(services.documentation_address, services); return;
    case SettingsTag::check_for_updates: ui.request_update_check = true; return;
    case SettingsTag::import_tags:
      // Without a known home folder no import starts.
      if (const std::optional<std::string> home = fs::home_dir()) start_tag_import(ui, *home);
      return;
    case SettingsTag::export_language:
      export_language_templates_for(ui, i18n::current_language(), store::app_data_dir());
      return;
    case SettingsTag::clean_up_tags: {
      const std::size_t removed = clean_up_stale_tags();
      // When nothing was stale, the listings are left alone and no activity is recorded. Otherwise
      // the listings restart, so that rows do not go on showing removed tags, and the count goes
      // into the activity record.
      if (removed == 0) return;
      restart_all_listings_walk(ui.pane_root, services.tabs);
      ops::record_activity_counts(store::ActivityKind::tag_clean, removed, 0);
      return;
    }
    case SettingsTag::notices: show_notices(ui, services); return;
    // The only action for which alt makes a difference.
    case SettingsTag::open_path: open_path(ui, action.path, services, alt); return;
    case SettingsTag::close_palette: close_palette(state); return;
    case SettingsTag::index_reprobe: reprobe_index(ui); return;
    case SettingsTag::reset_display_scale: reset_display_scale(ui, services.fonts); return;
    case SettingsTag::sidebar_section: toggle_sidebar_section(action.index); return;
    case SettingsTag::clear_recent_history: clear_recent_history(ui); return;
    case SettingsTag::folder_size_option: toggle_folder_size_option(ui, action.index, services); return;
    // Choice pop-ups.
    case SettingsTag::language:
    case SettingsTag::graphics:
    case SettingsTag::theme:
    case SettingsTag::light_theme:
    case SettingsTag::dark_theme:
    case SettingsTag::hover_spread:
    case SettingsTag::tab_width:
    case SettingsTag::tab_overflow:
    case SettingsTag::tab_group_number:
    case SettingsTag::age_badge_colors:
    case SettingsTag::age_badge_style:
    case SettingsTag::age_color_mapping:
    case SettingsTag::age_badge_chroma:
    case SettingsTag::new_tab_position:
    case SettingsTag::new_tab_folder:
    case SettingsTag::preview_cache:
    case SettingsTag::activity_history:
    case SettingsTag::name_conflicts:
    case SettingsTag::toast_duration:
    case SettingsTag::new_tab_view:
    case SettingsTag::drag:
    case SettingsTag::ctrl_drag:
    case SettingsTag::frame_rate_cap:
    case SettingsTag::window_size: open_setting_popup(state, tag, services.fonts); return;
    // Switches.
    case SettingsTag::preview_plugins:
    case SettingsTag::plugin_suggest:
    case SettingsTag::focus_new_tab_on_open:
    case SettingsTag::zebra_stripes:
    case SettingsTag::truncate_middle:
    case SettingsTag::group_keeps_tree:
    case SettingsTag::flat_folder_icons:
    case SettingsTag::auto_check_update:
    case SettingsTag::auto_install_update:
    case SettingsTag::telemetry:
    case SettingsTag::show_fps:
    case SettingsTag::show_memory:
    case SettingsTag::type_to_filter:
    case SettingsTag::vim_mode:
    case SettingsTag::single_click_open:
    case SettingsTag::nav_history_dedup:
    case SettingsTag::breadcrumb_current_only:
    case SettingsTag::activity_auto_close:
    case SettingsTag::mem_limit_notify:
    case SettingsTag::everything_search:
    case SettingsTag::everything_global_scope:
    case SettingsTag::keep_running_on_close:
    case SettingsTag::quick_look_space:
    case SettingsTag::seer_space:
    case SettingsTag::blank_double_click_up:
    case SettingsTag::row_blank_bg_menu:
    case SettingsTag::sidebar_tree_follow:
    case SettingsTag::text_wrap:
      if (const ToggleRow* row = find_toggle_row(tag)) apply_toggle(ui, *row, services);
      return;
    // Sub-pages.
    case SettingsTag::view_configuration_page:
    case SettingsTag::columns_page:
    case SettingsTag::quick_bar_page:
    case SettingsTag::visibility_page:
    case SettingsTag::custom_commands_page:
    case SettingsTag::open_with_page:
    case SettingsTag::preview_plugins_page:
    case SettingsTag::appearance_page:
    case SettingsTag::keyboard_shortcuts_page:
    case SettingsTag::vim_keys_page:
    case SettingsTag::context_menu_order_page:
    case SettingsTag::setup_page:
    case SettingsTag::terms_page:
      if (const auto opened = page_opened_by_tag(tag)) {
        // Lives only until the end of this block, so a page must not keep a reference to it.
        // Callbacks that run later need their own copies, as the one from waker has.
        WindowPageServices page_services{ui, services.fonts, services.tabs};
        open_settings_page(*opened, page_services);
      }
      return;
    // Rows that only say something.
    case SettingsTag::nothing:
    case SettingsTag::quick_look_status:
    case SettingsTag::seer_status: return;
  }
}

}  // namespace quorin::ui
