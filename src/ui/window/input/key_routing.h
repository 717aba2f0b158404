#pragma once

#include <cstdint>

#include "fs/tabs/tab_context.h"
#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/window/input/key_services.h"
#include "ui/window/ui_state.h"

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
  KeyBinding,
  TypeToFilter,
};

// What one window's key handling works on.
struct KeyRouting {
  UiState& ui;
  KeyServices& services;
  const fs::TabContext& tabs;
  text::FontContext& fonts;  // typed text is shaped into the filter field
};

// Gives a key to the first consumer that takes it: the open modal layers,
// the palette, the focused text fields, the vim layers, the focused tab's
// terminal, the key bindings and last typing into the filter. An open modal
// layer takes every key. Releases and the keys the input method consumed
// (with their repeats) are dropped; a repeat never runs a bound action.
KeyConsumer handle_key(const KeyRouting& routing, const platform::KeyInput& key);

// The reason logged when a key cancels the copy-or-move question of a drop.
inline constexpr std::string_view kAnyKeyCancelReason = "任意键（模态）";

}  // namespace quorin::ui
