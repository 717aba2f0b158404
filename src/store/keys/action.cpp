#include "store/keys/action.h"

#include <array>

#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

using i18n::TextId;

struct ActionInfo {
  std::string_view name;
  TextId label;
};

constexpr std::array<ActionInfo, kActionCount> kActions = {{
    {"TogglePalette", TextId::kb_toggle_palette},
    {"FocusFilter", TextId::kb_focus_filter},
    {"NewTab", TextId::kb_new_tab},
    {"OpenInNewTab", TextId::kb_open_in_new_tab},
    {"CloseTab", TextId::kb_close_tab},
    {"NewWindow", TextId::kb_new_window},
    {"NextTab", TextId::kb_next_tab},
    {"PrevTab", TextId::kb_prev_tab},
    {"SelectAllVisible", TextId::kb_select_all},
    {"InvertSelection", TextId::kb_invert_selection},
    {"ToggleCheck", TextId::kb_toggle_check},
    {"CopyFiles", TextId::kb_copy_files},
    {"CutFiles", TextId::kb_cut_files},
    {"PasteFiles", TextId::kb_paste_files},
    {"Undo", TextId::kb_undo},
    {"Rename", TextId::kb_rename},
    {"BatchRename", TextId::kb_batch_rename},
    {"MoveFocusUp", TextId::kb_move_up},
    {"MoveFocusDown", TextId::kb_move_down},
    {"MoveFocusPageUp", TextId::kb_page_up},
    {"MoveFocusPageDown", TextId::kb_page_down},
    {"MoveFocusFirst", TextId::kb_move_first},
    {"MoveFocusLast", TextId::kb_move_last},
    {"ExtendSelectionUp", TextId::kb_extend_up},
    {"ExtendSelectionDown", TextId::kb_extend_down},
    {"ExtendSelectionPageUp", TextId::kb_extend_page_up},
    {"ExtendSelectionPageDown", TextId::kb_extend_page_down},
    {"ExtendSelectionFirst", TextId::kb_extend_first},
    {"ExtendSelectionLast", TextId::kb_extend_last},
    {"CollapseOrParent", TextId::kb_collapse},
    {"ExpandOrFirstChild", TextId::kb_expand},
    {"Activate", TextId::kb_activate},
    {"CancelOrClear", TextId::kb_cancel},
    {"FocusSidebarSearch", TextId::kb_focus_sidebar_search},
    {"SearchModeGlob", TextId::kb_search_mode_glob},
    {"SearchModeRegex", TextId::kb_search_mode_regex},
    {"Delete", TextId::kb_delete},
    {"DeletePermanent", TextId::kb_delete_permanent},
    {"GoBack", TextId::kb_go_back},
    {"GoForward", TextId::kb_go_forward},
    {"GoUp", TextId::kb_go_up},
    {"EditPath", TextId::kb_edit_path},
    {"CycleViewMode", TextId::kb_cycle_view},
    {"CycleViewModeBack", TextId::kb_cycle_view_back},
    {"TogglePreview", TextId::kb_toggle_preview},
    {"ToggleSidebar", TextId::kb_toggle_sidebar},
    {"ToggleHidden", TextId::kb_toggle_hidden},
    {"Refresh", TextId::kb_refresh},
    {"ToggleActivity", TextId::kb_toggle_activity},
    {"QuitApp", TextId::kb_quit_app},
    {"QuickLook", TextId::kb_quick_look},
    {"MouseSmartOpen", TextId::kb_mouse_smart_open},
    {"GoBackAlt", TextId::kb_go_back_alt},
    {"GoForwardAlt", TextId::kb_go_forward_alt},
    {"PrimaryClick", TextId::kb_primary_click},
    {"ContextMenu", TextId::kb_context_menu},
    {"WheelZoomUi", TextId::kb_wheel_zoom_ui},
    {"WheelCycleView", TextId::kb_wheel_cycle_view},
    {"WheelScrollH", TextId::kb_wheel_scroll_h},
    {"NewFolder", TextId::kb_new_folder},
}};

static_assert(action_id(Action::NewFolder) + 1 == kActionCount);

}  // namespace

std::string_view action_name(Action action) {
  const std::size_t id = action_id(action);
  return id < kActions.size() ? kActions[id].name : std::string_view{};
}

std::optional<Action> action_by_name(std::string_view name) {
  for (std::size_t id = 0; id < kActions.size(); ++id) {
    if (kActions[id].name == name) return static_cast<Action>(id);
  }
  return std::nullopt;
}

std::string action_setting_key(Action action) {
  std::string key(kKeybindPrefix);
  key += action_name(action);
  return key;
}

std::string_view action_label(std::uint8_t slot) {
  return i18n::tr(kActions[slot < kActions.size() ? slot : 0].label);
}

}  // namespace quorin::store
