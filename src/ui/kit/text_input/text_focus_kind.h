#pragma once

#include <cstdint>

namespace quorin::ui {

// Which input of a window owns the text focus: typed text, input-method
// composition, editing keys and clicks go to its field.
enum class TextFocusKind : std::uint8_t {
  BatchRenameField = 0,      // the batch-rename dialog: its row editor, else the focused one of its two fields
  RenameEditor = 1,          // the inline rename editor of a file item
  MenuSearch = 2,            // the context menu's type-to-search field
  PaletteQuery = 3,          // the palette: its sub-page field when there is one, else its query
  PaneFilter = 4,            // the filter box of the pane that holds the filter focus
  SidebarEditor = 5,         // the sidebar's inline input, else the tag editor's colour field
  SidebarFilter = 6,         // the sidebar's search field
  FindBar = 7,               // the preview find bar's field
  ActivitySearch = 8,        // the activity panel's search field
  PreviewPassword = 9,       // the password field of a preview card
  PageJump = 10,             // the go-to-page field of a preview card
  BookmarksPopupSearch = 11, // the bookmarks pop-up: its rename field, else its search field
  ArchivePassword = 12,      // the archive-password dialog's field
  HidePattern = 13,          // the hide-by-pattern dialog's field
  BookmarkFormField = 14,    // the bookmark form: its new-folder field when open and selected, else its name
  None = 255,
};

}  // namespace quorin::ui
