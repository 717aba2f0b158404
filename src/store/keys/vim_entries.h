#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "i18n/text_id.h"
#include "store/keys/action.h"

namespace quorin::store {

// A vim key is the character it types (a 32-bit code); kNoVimKey is none.
using VimKey = std::int32_t;
inline constexpr VimKey kNoVimKey = -1;
inline constexpr VimKey kVimSpace = ' ';

// One entry's keys: first key none = unbound; second key none = a
// single-key entry, else a two-key sequence.
struct VimKeyPair {
  VimKey first = kNoVimKey;
  VimKey second = kNoVimKey;
  bool bound() const { return first != kNoVimKey; }
  bool is_sequence() const { return bound() && second != kNoVimKey; }
  bool operator==(const VimKeyPair&) const = default;
};

// The three parts of a window that take vim keys, each with its own table.
enum class VimScope : std::uint8_t { FileView = 0, Sidebar = 1, Palette = 2 };
inline constexpr std::size_t kVimScopeCount = 3;

// The entries of each scope, in table order. The order is fixed: config.ini
// names entries, but the vim layer addresses them by index.
enum class FileVimEntry : std::uint8_t {
  CursorDown, CursorUp, HalfPageDown, HalfPageUp, JumpTop,                      // 0
  JumpBottom, GoUp, Activate, HistoryBack, HistoryForward,                      // 5
  GoHome, OpenRecent, EditPath, FocusSidebar, ToggleCheckAdvance,               // 10
  VisualToggle, Yank, Cut, Paste, DeleteToTrash,                                // 15
  Undo, Rename, CreateFile, CreateDir, OpenTags,                                // 20
  OpenMenu, OpenTerminal, ViewDetails, ViewIcons, ViewColumns,                  // 25
  ViewGallery, ViewCycle, ToggleRecursive, ToggleShowDirs, ToggleShowFiles,     // 30
  ToggleSideDetail, ZoomIn, ZoomOut, ZoomReset, SortByName,                     // 35
  SortBySize, SortByModified, SortReverse, CycleDirOrder, ToggleGroup,          // 40
  SplitRight, SplitDown, FocusPaneLeft, FocusPaneDown, FocusPaneUp,             // 45
  FocusPaneRight, ClosePane, TabNext, TabPrev, TabNew,                          // 50
  TabOpenDir, TabClose, TabCloseOthers, TabCloseLeft, TabCloseRight,           // 55
  Refresh, FocusFilter, OpenPalette, ToggleHidden, MatchGlob,                   // 60
  MatchRegex,                                                                   // 65
};

enum class SidebarVimEntry : std::uint8_t {
  CursorDown, CursorUp, HalfPageDown, HalfPageUp, JumpTop,                 // 0
  JumpBottom, HopSectionPrev, HopSectionNext, HopPanePrev, HopPaneNext,    // 5
  GotoLayouts, GotoRecents, GotoBookmarks, GotoTags, GotoStorage,          // 10
  GotoPlaces, Activate, Collapse, ToggleFold, Rename,                      // 15
  Delete, Create, CreateChild, Recolor, ToggleLock,                        // 20
  Reload, OpenMenu, OpenInNewTab, FocusSearch, MatchGlob,                  // 25
  MatchRegex, LeaveCollapse, LeavePaneLeft, LeavePaneDown, LeavePaneUp,    // 30
  LeavePaneRight,                                                          // 35
};

enum class PaletteVimEntry : std::uint8_t {
  CursorDown, CursorUp, HalfPageDown, HalfPageUp, JumpTop, JumpBottom,
  Descend, Ascend, Activate, EnterInsert, EnterInsertAlt,
};

inline constexpr std::size_t kFileVimEntryCount = 66;
inline constexpr std::size_t kSidebarVimEntryCount = 36;
inline constexpr std::size_t kPaletteVimEntryCount = 11;

constexpr std::uint8_t vim_entry(FileVimEntry e) { return static_cast<std::uint8_t>(e); }
constexpr std::uint8_t vim_entry(SidebarVimEntry e) { return static_cast<std::uint8_t>(e); }
constexpr std::uint8_t vim_entry(PaletteVimEntry e) { return static_cast<std::uint8_t>(e); }

// 66, 36 or 11.
std::size_t vim_entry_count(VimScope scope);

// The entry's config name (the name config.ini overrides use); empty past
// the scope's last entry.
std::string_view vim_entry_name(VimScope scope, std::uint8_t entry);
// The entry whose name is exactly the text, in that scope.
std::optional<std::uint8_t> vim_entry_by_name(VimScope scope, std::string_view name);

// The built-in keys of an entry; unbound past the scope's last entry.
VimKeyPair default_vim_key(VimScope scope, std::uint8_t entry);

// What the entry does, as the shortcuts page and the key reference show it.
i18n::TextId vim_entry_meaning(VimScope scope, std::uint8_t entry);

// The key-map action that does what a file-view entry does, if any.
std::optional<Action> vim_equivalent_action(std::uint8_t file_entry);

// "vimkey_file", "vimkey_side", "vimkey_pal": the config.ini key of a scope.
std::string_view vim_scope_config_key(VimScope scope);
// The scope whose config key is exactly the text.
std::optional<VimScope> vim_scope_by_name(std::string_view text);
// "File area", "Sidebar", "Command palette" in the UI language.
std::string_view vim_scope_label(VimScope scope);

}  // namespace quorin::store
