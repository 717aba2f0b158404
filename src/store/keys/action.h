#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// The commands a user can bind to a key, mouse-button or wheel chord. The
// id is the index into the key map and never changes; the name is what
// config.ini stores the binding under ("keybind." + name).
enum class Action : std::uint8_t {
  TogglePalette, FocusFilter, NewTab, OpenInNewTab, CloseTab,                                 // 0
  NewWindow, NextTab, PrevTab, SelectAllVisible, InvertSelection,                             // 5
  ToggleCheck, CopyFiles, CutFiles, PasteFiles, Undo,                                         // 10
  Rename, BatchRename, MoveFocusUp, MoveFocusDown, MoveFocusPageUp,                           // 15
  MoveFocusPageDown, MoveFocusFirst, MoveFocusLast, ExtendSelectionUp, ExtendSelectionDown,   // 20
  ExtendSelectionPageUp, ExtendSelectionPageDown, ExtendSelectionFirst, ExtendSelectionLast,  // 25
  CollapseOrParent, ExpandOrFirstChild, Activate, CancelOrClear, FocusSidebarSearch,          // 29
  SearchModeGlob, SearchModeRegex, Delete, DeletePermanent, GoBack,                           // 34
  GoForward, GoUp, EditPath, CycleViewMode, CycleViewModeBack,                                // 39
  TogglePreview, ToggleSidebar, ToggleHidden, Refresh, ToggleActivity,                        // 44
  QuitApp, QuickLook, MouseSmartOpen, GoBackAlt, GoForwardAlt,                                // 49
  PrimaryClick, ContextMenu, WheelZoomUi, WheelCycleView, WheelScrollH,                       // 54
  NewFolder,                                                                                  // 59
  None = 255,
};

inline constexpr std::size_t kActionCount = 60;

inline constexpr std::string_view kKeybindPrefix = "keybind.";

constexpr std::uint8_t action_id(Action action) { return static_cast<std::uint8_t>(action); }

// The action's fixed ASCII name; empty for None.
std::string_view action_name(Action action);

// The action whose name is exactly the text.
std::optional<Action> action_by_name(std::string_view name);

// The config.ini key of the action's binding: "keybind." and the name.
std::string action_setting_key(Action action);

// The action's name in the UI language. Slot 0 and any slot past the last
// action give the text of slot 0.
std::string_view action_label(std::uint8_t slot);

}  // namespace quorin::store
