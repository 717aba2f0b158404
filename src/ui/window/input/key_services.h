#pragma once

#include <cstdint>
#include <string_view>

#include "platform/window/key_input.h"

namespace quorin::ui {

// The layers that take every key while they are open (the order of the
// keyboard routing is not the order of this list).
enum class KeyLayer : std::uint8_t {
  BatchRename,          // the batch-rename dialog
  InlineRename,         // the inline rename editor of a file item
  PasteConflict,        // the paste-conflict dialog
  ArchivePassword,      // the archive-password dialog
  HidePattern,          // the hide-by-pattern dialog
  FolderPicker,         // the folder picker dialog
  PreviewPlacement,     // picking where a preview tab goes
  FollowMenu,           // the preview follow menu
  LayoutTemplate,       // the layout template dialog
  BookmarkForm,         // the bookmark form
  BookmarksPopup,       // the bookmarks pop-up
  ContextMenu,          // an open context menu
  ConfirmDialog,        // the confirm dialog
  DropQuestion,         // the copy-or-move question after a file drop
  PendingContextMenu,   // a context menu whose items are still awaited
  Palette,              // the command palette
  SidebarMenu,          // one of the sidebar's own pop-up menus (not an all-keys layer)
  SidebarInlineEditor,  // an inline editor in the sidebar
  SidebarSearch,        // the sidebar's search field has the keyboard
  ActivitySearch,       // the activity panel's search field has the keyboard
  FindBar,              // the preview find bar's field has the keyboard
  PreviewPassword,      // a preview's password field is shown and focused
  PageJump,             // a preview's go-to-page field is open
  VimKeyReference,      // the vim key reference overlay
};

// What the keyboard routing asks of the subsystems around it: which layers
// are open, and their handling of the keys they take. Every method must be
// given, so a window that forgets one does not compile.
class KeyServices {
 public:
  virtual ~KeyServices() = default;

  // The keys a layer takes before every other layer, releases and the keys
  // the input method took included; whether it took the key.
  virtual bool own_key(KeyLayer layer, const platform::KeyInput& key) = 0;
  virtual bool is_open(KeyLayer layer) const = 0;
  // The keys of an open layer, by that layer's own rules.
  virtual void layer_key(KeyLayer layer, const platform::KeyInput& key) = 0;
  // The keys of a pane's filter field (editing, and the list moves).
  virtual void pane_filter_key(const platform::KeyInput& key) = 0;

  // Any-key cancels.
  virtual void cancel_drop_question(std::string_view reason) = 0;
  virtual void cancel_pending_context_menu() = 0;

  // The palette: whether its shortcut page is recording a chord, opening
  // or closing it, and opening it as a location entry for the focused tab.
  virtual bool capturing_shortcut() const = 0;
  virtual void toggle_palette() = 0;
  virtual void open_location_entry() = 0;
  virtual void hide_vim_key_reference() = 0;

  // Gives the keyboard to the preview's find bar, opening it on a preview
  // whose text can be searched; false when there is none.
  virtual bool focus_find_bar() = 0;
  virtual void focus_sidebar_search() = 0;
  // Escape for the sidebar; false when it had nothing to close.
  virtual bool sidebar_escape() = 0;
  // A typed character for the open sidebar menu; false when no item has it
  // as its accelerator.
  virtual bool sidebar_menu_accelerator(std::string_view character) = 0;

  // The vim layers and the terminal; each returns whether it took the key.
  virtual bool sidebar_has_keyboard_focus() const = 0;
  virtual void history_dropdown_vim_key(const platform::KeyInput& key) = 0;
  virtual bool sidebar_vim_key(const platform::KeyInput& key) = 0;
  // The terminal's keys. On this desktop its own copy and paste are
  // Control+Shift+C and Control+Shift+V, which it takes before letting other
  // Control+Shift keys go on.
  virtual bool terminal_key(const platform::KeyInput& key) = 0;
  virtual bool vim_key(const platform::KeyInput& key) = 0;

  // Drops the armed press that would start an inline rename later.
  virtual void drop_delayed_folder_press() = 0;
  virtual void update_cursor() = 0;
  virtual void sync_ime_area() = 0;
  virtual void repaint() = 0;
  // Hover update, then repaint.
  virtual void refresh() = 0;
};

}  // namespace quorin::ui
