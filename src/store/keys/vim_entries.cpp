/*
 * Holds the built-in vim keys of the three scopes and answers questions about them by entry index
 * or by name. A row's position in its array is the value of its enumerator, so the enums in the
 * header and the rows here must change together. Entry queries reach a table through entries_of,
 * and those by index also through entry_info, whose null past the end lets each caller choose its
 * own fallback. Scope names and labels come from a second array indexed by the scope's value. All
 * of it is constant; the keys in force after a rebind are kept in vim_key_table.cpp.
 */
#include "store/keys/vim_entries.h"

#include <array>
#include <span>

#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

using i18n::TextId;

// One row of a scope's table. A row that leaves out the last field gets Action::None, which
// vim_equivalent_action reports as no equivalent.
struct VimEntryInfo {
  std::string_view name;
  VimKeyPair keys;
  TextId meaning;
  Action equivalent = Action::None;
};

// Leaving the second slot at kNoVimKey is what makes an entry single-key: is_sequence() is then
// false.
constexpr VimKeyPair k(char32_t first) { return {static_cast<VimKey>(first), kNoVimKey}; }
// A two-key sequence, in typing order: k('g', 'h') is g, then h.
constexpr VimKeyPair k(char32_t first, char32_t second) {
  return {static_cast<VimKey>(first), static_cast<VimKey>(second)};
}

// Rows must follow FileVimEntry exactly. An extra row fails to compile, but a missing one would
// leave an empty row at the end and shift the entries after the gap, and two swapped rows compile
// as well. No key bound alone may also begin a sequence, so g, z, w, the comma and the backslash
// have no single-key row here; build_vim_entries would unbind the later of two clashing rows.
constexpr std::array<VimEntryInfo, kFileVimEntryCount> kFileEntries = {{
    {"CursorDown", k('j'), TextId::vk_cursor_down, Action::MoveFocusDown},
    {"CursorUp", k('k'), TextId::vk_cursor_up, Action::MoveFocusUp},
    {"HalfPageDown", k('J'), TextId::vk_half_down, Action::MoveFocusPageDown},
    {"HalfPageUp", k('K'), TextId::vk_half_up, Action::MoveFocusPageUp},
    {"JumpTop", k('g', 'g'), TextId::vim_wk_top, Action::MoveFocusFirst},
    {"JumpBottom", k('G'), TextId::vk_jump_bottom, Action::MoveFocusLast},
    {"GoUp", k('h'), TextId::vk_go_up, Action::GoUp},
    {"Activate", k('l'), TextId::vk_activate, Action::Activate},
    {"HistoryBack", k('H'), TextId::vk_hist_back, Action::GoBack},
    {"HistoryForward", k('L'), TextId::vk_hist_forward, Action::GoForward},
    {"GoHome", k('g', 'h'), TextId::vim_wk_home},
    {"OpenRecent", k('g', 'r'), TextId::vim_wk_recent},
    {"EditPath", k('i'), TextId::vim_help_editpath, Action::EditPath},
    {"FocusSidebar", k('e'), TextId::vim_help_side_enter},
    {"ToggleCheckAdvance", k('\\', ' '), TextId::vim_help_space, Action::ToggleCheck},
    {"VisualToggle", k('v'), TextId::vim_help_visual},
    {"Yank", k('y'), TextId::vk_yank, Action::CopyFiles},
    {"Cut", k('x'), TextId::vk_cut, Action::CutFiles},
    {"Paste", k('p'), TextId::vk_paste, Action::PasteFiles},
    {"DeleteToTrash", k('d'), TextId::vim_help_del, Action::Delete},
    {"Undo", k('u'), TextId::vim_help_undo, Action::Undo},
    {"Rename", k('m'), TextId::vim_help_rename, Action::Rename},
    {"CreateFile", k('a'), TextId::vk_create_file},
    {"CreateDir", k('A'), TextId::vk_create_dir},
    {"OpenTags", k('t'), TextId::vim_help_tags},
    {"OpenMenu", k('M'), TextId::vim_help_menu, Action::ContextMenu},
    {"OpenTerminal", k('!'), TextId::vim_help_terminal},
    {"ViewDetails", k('z', 'd'), TextId::vim_wk_view_details},
    {"ViewIcons", k('z', 'i'), TextId::vim_wk_view_icons},
    {"ViewColumns", k('z', 'c'), TextId::vim_wk_view_columns},
    {"ViewGallery", k('z', 'g'), TextId::vim_wk_view_gallery},
    {"ViewCycle", k('z', 'z'), TextId::vim_wk_view_cycle, Action::CycleViewMode},
    {"ToggleRecursive", k('z', 'e'), TextId::vim_wk_recursive},
    {"ToggleShowDirs", k('z', 'D'), TextId::vim_wk_show_dirs},
    {"ToggleShowFiles", k('z', 'F'), TextId::vim_wk_show_files},
    {"ToggleSideDetail", k('z', 'p'), TextId::vim_wk_side_detail, Action::TogglePreview},
    {"ZoomIn", k('+'), TextId::vk_zoom_in},
    {"ZoomOut", k('-'), TextId::vk_zoom_out},
    {"ZoomReset", k('='), TextId::vk_zoom_reset},
    {"SortByName", k(',', 'n'), TextId::vim_wk_sort_name},
    {"SortBySize", k(',', 's'), TextId::vim_wk_sort_size},
    {"SortByModified", k(',', 'm'), TextId::vim_wk_sort_modified},
    {"SortReverse", k(',', 'r'), TextId::vim_wk_sort_rev},
    {"CycleDirOrder", k(',', 'd'), TextId::vim_wk_dir_order},
    {"ToggleGroup", k(',', 'g'), TextId::vim_wk_group_toggle},
    {"SplitRight", k('w', 'v'), TextId::vim_wk_split_v},
    {"SplitDown", k('w', 's'), TextId::vim_wk_split_s},
    {"FocusPaneLeft", k('w', 'h'), TextId::vk_pane_left},
    {"FocusPaneDown", k('w', 'j'), TextId::vk_pane_down},
    {"FocusPaneUp", k('w', 'k'), TextId::vk_pane_up},
    {"FocusPaneRight", k('w', 'l'), TextId::vk_pane_right},
    {"ClosePane", k('w', 'q'), TextId::vim_wk_close_pane},
    {"TabNext", k('g', 't'), TextId::vim_wk_tab_next, Action::NextTab},
    {"TabPrev", k('g', 'T'), TextId::vim_wk_tab_prev, Action::PrevTab},
    {"TabNew", k('g', 'n'), TextId::vim_wk_tab_new, Action::NewTab},
    {"TabOpenDir", k('g', 'o'), TextId::vim_wk_tab_open_dir, Action::OpenInNewTab},
    {"TabClose", k('g', 'c'), TextId::vim_wk_tab_close, Action::CloseTab},
    {"TabCloseOthers", k('g', 'C'), TextId::vim_wk_tab_close_others},
    {"TabCloseLeft", k('g', 'H'), TextId::vim_wk_tab_close_left},
    {"TabCloseRight", k('g', 'L'), TextId::vim_wk_tab_close_right},
    {"Refresh", k('R'), TextId::vim_help_refresh, Action::Refresh},
    {"FocusFilter", k('/'), TextId::vim_help_filter, Action::FocusFilter},
    {"OpenPalette", k(':'), TextId::vim_help_palette, Action::TogglePalette},
    {"ToggleHidden", k('.'), TextId::vim_help_hidden, Action::ToggleHidden},
    {"MatchGlob", k('\\', 'g'), TextId::vim_wk_match_glob, Action::SearchModeGlob},
    {"MatchRegex", k('\\', 'r'), TextId::vim_wk_match_regex, Action::SearchModeRegex},
}};

// Rows follow SidebarVimEntry. Keys need to be unique only within one scope, so g r is GotoRecents
// here and OpenRecent in the file table. The equivalent field is left out because
// vim_equivalent_action reads the file table alone. The first four rows match those of the other
// two tables, which vim_key_takes_count depends on.
constexpr std::array<VimEntryInfo, kSidebarVimEntryCount> kSidebarEntries = {{
    {"CursorDown", k('j'), TextId::vk_cursor_down},
    {"CursorUp", k('k'), TextId::vk_cursor_up},
    {"HalfPageDown", k('J'), TextId::vk_half_down},
    {"HalfPageUp", k('K'), TextId::vk_half_up},
    {"JumpTop", k('g', 'g'), TextId::vim_wk_top},
    {"JumpBottom", k('G'), TextId::vk_jump_bottom},
    {"HopSectionPrev", k('{'), TextId::vks_hop_prev},
    {"HopSectionNext", k('}'), TextId::vks_hop_next},
    {"HopPanePrev", k('['), TextId::vks_hop_pane_prev},
    {"HopPaneNext", k(']'), TextId::vks_hop_pane_next},
    {"GotoLayouts", k('g', 'l'), TextId::vks_goto_layouts},
    {"GotoRecents", k('g', 'r'), TextId::vks_goto_recents},
    {"GotoBookmarks", k('g', 'b'), TextId::vks_goto_bookmarks},
    {"GotoTags", k('g', 't'), TextId::vks_goto_tags},
    {"GotoStorage", k('g', 's'), TextId::vks_goto_storage},
    {"GotoPlaces", k('g', 'p'), TextId::vks_goto_places},
    {"Activate", k('l'), TextId::vks_activate},
    {"Collapse", k('h'), TextId::vks_collapse},
    {"ToggleFold", k(' '), TextId::vks_toggle_fold},
    {"Rename", k('m'), TextId::vim_help_rename},
    {"Delete", k('d'), TextId::vks_delete},
    {"Create", k('a'), TextId::vks_create},
    {"CreateChild", k('A'), TextId::vks_create_child},
    {"Recolor", k('c'), TextId::vks_recolor},
    {"ToggleLock", k('L'), TextId::vks_toggle_lock},
    {"Reload", k('r'), TextId::vks_reload},
    {"OpenMenu", k('M'), TextId::vim_help_menu},
    {"OpenInNewTab", k('g', 'o'), TextId::vim_wk_tab_open_dir},
    {"FocusSearch", k('/'), TextId::vks_focus_search},
    {"MatchGlob", k('\\', 'g'), TextId::vim_wk_match_glob},
    {"MatchRegex", k('\\', 'r'), TextId::vim_wk_match_regex},
    {"LeaveCollapse", k('e'), TextId::vks_leave_collapse},
    {"LeavePaneLeft", k('w', 'h'), TextId::vks_leave_left},
    {"LeavePaneDown", k('w', 'j'), TextId::vks_leave_down},
    {"LeavePaneUp", k('w', 'k'), TextId::vks_leave_up},
    {"LeavePaneRight", k('w', 'l'), TextId::vks_leave_right},
}};

// Rows follow PaletteVimEntry. A row holds one pair of keys, so i and / need two entries,
// EnterInsert and EnterInsertAlt. The only sequence is g g, which keeps g from being bound alone.
constexpr std::array<VimEntryInfo, kPaletteVimEntryCount> kPaletteEntries = {{
    {"CursorDown", k('j'), TextId::vk_cursor_down},
    {"CursorUp", k('k'), TextId::vk_cursor_up},
    {"HalfPageDown", k('J'), TextId::vk_half_down},
    {"HalfPageUp", k('K'), TextId::vk_half_up},
    {"JumpTop", k('g', 'g'), TextId::vim_wk_top},
    {"JumpBottom", k('G'), TextId::vk_jump_bottom},
    {"Descend", k('l'), TextId::vkp_descend},
    {"Ascend", k('h'), TextId::vkp_ascend},
    {"Activate", k('x'), TextId::vkp_activate},
    {"EnterInsert", k('i'), TextId::vkp_insert},
    {"EnterInsertAlt", k('/'), TextId::vkp_insert_alt},
}};

// These tie each count to the last enumerator: MatchRegex is 65, so the count must be 66. An
// enumerator appended after it needs both the count and the name in the assertion changed. They
// compare enum and count only, not the order of the rows.
static_assert(vim_entry(FileVimEntry::MatchRegex) + 1 == kFileVimEntryCount);
static_assert(vim_entry(SidebarVimEntry::LeavePaneRight) + 1 == kSidebarVimEntryCount);
static_assert(vim_entry(PaletteVimEntry::EnterInsertAlt) + 1 == kPaletteVimEntryCount);

// Gives the three arrays, which differ in length, one common type. The spans view constants with
// static storage, so they stay valid for the whole run.
std::span<const VimEntryInfo> entries_of(VimScope scope) {
  switch (scope) {
    case VimScope::FileView: return kFileEntries;
    case VimScope::Sidebar: return kSidebarEntries;
    case VimScope::Palette: return kPaletteEntries;
  }
  // Reached only by a value outside the enum. The empty span makes the count 0 and lets every
  // lookup miss.
  return {};
}

// The one bounds check for lookups by index. In the palette, entry 10 gives the last row and entry
// 11 gives null. The pointer refers to a constant table and is not the caller's to free.
const VimEntryInfo* entry_info(VimScope scope, std::uint8_t entry) {
  const auto entries = entries_of(scope);
  return entry < entries.size() ? &entries[entry] : nullptr;
}

// The name of a scope in config.ini and its label for display.
struct VimScopeInfo {
  std::string_view config_key;
  TextId label;
};

// Indexed by the value of VimScope, and vim_scope_by_name turns an index back into a scope, so the
// order must stay file view, sidebar, palette. A changed config key would no longer match lines
// saved under the old one.
constexpr std::array<VimScopeInfo, kVimScopeCount> kScopes = {{
    {"vimkey_file", TextId::vk_scope_file},
    {"vimkey_side", TextId::vk_scope_side},
    {"vimkey_pal", TextId::vk_scope_pal},
}};

}  // namespace

std::size_t vim_entry_count(VimScope scope) { return entries_of(scope).size(); }

std::string_view vim_entry_name(VimScope scope, std::uint8_t entry) {
  const VimEntryInfo* info = entry_info(scope, entry);
  return info ? info->name : std::string_view{};
}

// The scope matters because names recur: "Rename" is entry 21 in the file view and 19 in the
// sidebar. The comparison is case-sensitive, and an unknown name gives nullopt.
std::optional<std::uint8_t> vim_entry_by_name(VimScope scope, std::string_view name) {
  const auto entries = entries_of(scope);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The index fits in 8 bits, as the longest table has 66 rows.
    if (entries[i].name == name) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

// Reads the constant table, so a rebind does not change the answer; scope_vim_key gives the keys
// in force.
VimKeyPair default_vim_key(VimScope scope, std::uint8_t entry) {
  const VimEntryInfo* info = entry_info(scope, entry);
  return info ? info->keys : VimKeyPair{};
}

// Past the last entry there is no row to take a meaning from, so the text for "unbound" stands in.
i18n::TextId vim_entry_meaning(VimScope scope, std::uint8_t entry) {
  const VimEntryInfo* info = entry_info(scope, entry);
  return info ? info->meaning : TextId::keybind_unbound;
}

// An index past the table and a row without an equivalent both give nullopt. GoUp gives
// Action::GoUp, while GoHome, whose row names no action, gives nothing.
std::optional<Action> vim_equivalent_action(std::uint8_t file_entry) {
  const VimEntryInfo* info = entry_info(VimScope::FileView, file_entry);
  if (!info || info->equivalent == Action::None) return std::nullopt;
  return info->equivalent;
}

// Indexes kScopes directly, so the scope must be one of the three enumerators.
std::string_view vim_scope_config_key(VimScope scope) { return kScopes[static_cast<std::size_t>(scope)].config_key; }

// The inverse of vim_scope_config_key: "vimkey_side" is found at index 1, which is
// VimScope::Sidebar.
std::optional<VimScope> vim_scope_by_name(std::string_view text) {
  for (std::size_t i = 0; i < kScopes.size(); ++i) {
    if (kScopes[i].config_key == text) return static_cast<VimScope>(i);
  }
  return std::nullopt;
}

// The table stores a text id and the text is looked up on each call, so no translated string is
// kept here. The scope must be a valid enumerator.
std::string_view vim_scope_label(VimScope scope) { return i18n::tr(kScopes[static_cast<std::size_t>(scope)].label); }

}  // namespace quorin::store
