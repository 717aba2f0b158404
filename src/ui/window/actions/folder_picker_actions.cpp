/*
 * Runs the modal folder picker from opening to result. Opening puts a temporary pane in ui.picker
 * and moves the focus to it, remembering the previous focus; closing tears the pane down and gives
 * the focus back. Confirming reads the purpose stored at opening, closes the picker and only then
 * acts on the chosen path. That work goes partly through callbacks in the services, each tested
 * before use because it may be unset.
 */
#include "ui/window/actions/folder_picker_actions.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "ui/chrome/window_panes/remembered_folder_view.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/actions/is_folder_path.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// Takes one of two routes: with start_plugin_install set, the user is asked first; otherwise
// install_plugin runs at once and its outcome is shown as a toast.
void install_plugin_from(UiState& ui, const std::string& path, const FolderPickerServices& services) {
  if (services.start_plugin_install) {
    // A package from a file carries no signature and its plug-in runs with
    // the user's rights: nothing installs before the user has said so.
    open_confirm_dialog(ui, ConfirmKind::install_plugin,
                        i18n::fill_placeholder(i18n::tr(TextId::confirm_plugin_install_title), "name",
                                               std::filesystem::path(path).filename().string()),
                        {}, [start = services.start_plugin_install, path](UiState&) { start(path); });
    return;
  }
  if (!services.install_plugin) return;
  const PluginInstallOutcome outcome = services.install_plugin(path);
  if (outcome.installed_id) {
    push_toast(ui.toasts, ToastKind::Neutral,
               i18n::fill_placeholder(i18n::tr(TextId::pp_install_ok), "id", *outcome.installed_id));
  } else {
    // This starting text is also the one for not_plugin, whose case below leaves it as it is.
    TextId text = TextId::pp_install_err_not_plugin;
    switch (outcome.failure) {
      case PluginInstallFailure::manifest: text = TextId::pp_install_err_manifest; break;
      case PluginInstallFailure::extraction: text = TextId::pp_install_err_extract; break;
      case PluginInstallFailure::replace: text = TextId::pp_install_err_replace; break;
      case PluginInstallFailure::not_plugin: break;
    }
    push_toast(ui.toasts, ToastKind::Error, std::string(i18n::tr(text)));
  }
  // Runs after a failed install as well as a successful one, but not on the confirm dialog's
  // route, which has returned by now.
  if (services.refresh_settings_view) services.refresh_settings_view();
}

}  // namespace

void open_folder_picker(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                        FolderPickerPurpose purpose, std::optional<std::string> start) {
  close_context_menu(ui.context_menu);
  cancel_pending_drop(ui, "打开目录选择器（模态互斥）");
  clear_hover(ui);

  FolderPicker& picker = ui.folder_picker;
  picker.wanted_height = ui.palette_state ? palette_content_height(*ui.palette_state) : 0.0F;
  // A start that is not a folder, for instance one deleted since it was stored, is dropped here
  // instead of being opened.
  const std::string location = start && is_folder_path(*start) ? *start : std::string();
  // The id comes from the counter in the window's state because it becomes focused_pane_id below
  // and must not equal that of another pane.
  const std::uint32_t id = ui.next_pane_id++;
  ui.picker = PickerPane{.pane = new_pane(id, tab_in_remembered_view(ctx, location), ui.pane_area_width),
                         .view_rect = {}};

  picker.open = true;
  picker.purpose = purpose;
  picker.rail_scroll = 0;
  picker.rail_scroll_shown = 0;
  picker.fold = {};
  picker.rail_cursor.reset();
  picker.hover.reset();
  // Has to be read before focused_pane_id is overwritten below, or closing would have no pane to
  // return to.
  picker.previous_focus = ui.focused_pane_id;
  folder_picker_reshape(picker, fonts);
  ui.focused_pane_id = id;
  request_pane_folder_sizes(window_panes(ui), id, ctx);
}

void folder_picker_enter(UiState& ui, const ui::TabContext& ctx, std::string_view path) {
  // active_tab needs a pane with at least one tab, so both cases are ruled out first.
  if (!ui.picker || ui.picker->pane.tabs.empty()) return;
  enter_folder(active_tab(ui.picker->pane), ctx, path);
  request_pane_folder_sizes(window_panes(ui), ui.picker->pane.id, ctx);
}

void close_folder_picker(UiState& ui) {
  FolderPicker& picker = ui.folder_picker;
  if (!picker.open) return;
  // The filter focus is released while the picker's pane still exists, since the test reads that
  // pane.
  if (ui.picker && ui.picker->pane.filter_focus) set_filter_focus_pane(ui, false, 0);
  close_context_menu(ui.context_menu);
  // A name edited in the picker's view goes with it.
  cancel_inline_rename(ui.inline_rename);
  // open_folder_picker does not reset the destination, its label or the archive, so leaving them
  // here would carry them into the next opening.
  picker.destination.clear();
  picker.destination_label.reset();
  picker.extract_archive.reset();
  picker.hover.reset();
  picker.open = false;
  if (ui.picker) {
    // Background loads of the picker's tabs stop with it.
    for (const Tab& tab : ui.picker->pane.tabs) tab.cancel_flag.cancel();
    ui.picker.reset();
  }
  // The pane that had the focus may be gone from the tree by now; the first leaf then takes over,
  // so the focus does not stay on the picker's removed pane.
  if (find_pane(ui.pane_root, picker.previous_focus) != nullptr) {
    ui.focused_pane_id = picker.previous_focus;
  } else {
    ui.focused_pane_id = first_leaf(ui.pane_root).id;
  }
}

void folder_picker_confirm(UiState& ui, text::FontContext& fonts, std::optional<std::string> chosen,
                           const FolderPickerServices& services) {
  const FolderPickerPurpose purpose = ui.folder_picker.purpose;
  // Moved out before closing, because close_folder_picker resets extract_archive and the extract
  // case below still needs it.
  std::optional<std::string> archive = std::move(ui.folder_picker.extract_archive);
  close_folder_picker(ui);
  if (!chosen) return;
  switch (purpose) {
    case FolderPickerPurpose::new_tab: {
      // The chosen folder only counts while new tabs start in the custom
      // folder, so choosing one selects that too.
      const bool dir_changed = store::set_new_tab_custom_dir(*chosen);
      // Both setters run before their results are combined; written straight into the || below,
      // the mode would not be set whenever the folder had changed.
      const bool mode_changed = store::new_tab_dir.set(2);
      if (dir_changed || mode_changed) store::mark_settings_changed();
      if (services.refresh_settings_view) services.refresh_settings_view();
      break;
    }
    case FolderPickerPurpose::extract:
      if (archive) start_extract(ui, fonts, *archive, ops::ExtractTarget::into(*chosen));
      break;
    case FolderPickerPurpose::pane_dir:
      if (services.set_pane_slot_folder) services.set_pane_slot_folder(*chosen);
      break;
    case FolderPickerPurpose::vis_scope:
      // The settings view is refreshed only when set_rule_scope reports true; the order of the
      // tests also keeps an unset callback from being called.
      if (services.set_rule_scope && services.set_rule_scope(*chosen) && services.refresh_settings_view) {
        services.refresh_settings_view();
      }
      break;
    case FolderPickerPurpose::plugin_zip: install_plugin_from(ui, *chosen, services); break;
  }
}

}  // namespace quorin::ui
