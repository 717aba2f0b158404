#pragma once

#include <cstdint>
#include <functional>

#include "ui/views/file_view/tab_context.h"
#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/window/input/key_services.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// Who took a key, in the order they are asked.
enum class KeyConsumer : std::uint8_t {
  None,  // dropped, or no one took it
  BatchRename,
  InlineRename,
  PasteConflict,
  ArchivePassword,
  HidePattern,
  FolderPicker,
  PreviewPlacement,
  FollowMenu,
  LayoutTemplate,
  BookmarkForm,
  BookmarksPopup,
  ContextMenu,
  ConfirmDialog,
  DropQuestion,
  PendingContextMenu,
  PaletteChord,  // the chords of the palette and of the location entry
  Palette,
  FocusFilter,
  FocusSidebarSearch,
  PaneFilter,
  SidebarEscape,
  SidebarMenuAccelerator,
  SidebarInlineEditor,
  SidebarSearch,
  ActivitySearch,
  FindBar,
  PreviewPassword,
  PageJump,
  VimKeyReference,
  HistoryDropdownVim,
  SidebarVim,
  Terminal,
  VimLayer,
  Toast,  // Escape closes the newest toast
  KeyBinding,
  TypeToFilter,
};

// What one window's key handling works on.
struct KeyRouting {
  UiState& ui;
  KeyServices& services;
  const ui::TabContext& tabs;
  text::FontContext& fonts;  // typed text is shaped into the filter field
  std::function<void(store::Action)> run_action;  // a bound action
};

// Gives a key to the first consumer that takes it: the layers that see
// every key event first (the confirmation, the folder picker's own keys),
// then the open modal layers, the palette, the focused text fields, the vim
// layers, the focused tab's terminal, Escape for the toasts, the key
// bindings and last typing into the filter. An open modal layer takes every key. After the first layers,
// releases and the keys the input method consumed (with their repeats) are
// dropped; a repeat never runs a bound action.
KeyConsumer handle_key(const KeyRouting& routing, const platform::KeyInput& key);

// The window's one entry for a key: its layers by the order above, and
// bound actions by the action table.
KeyConsumer handle_window_key(const WindowContext& w, const platform::KeyInput& key);

// The reason logged when a key cancels the copy-or-move question of a drop.
inline constexpr std::string_view kAnyKeyCancelReason = "任意键（模态）";

}  // namespace quorin::ui
