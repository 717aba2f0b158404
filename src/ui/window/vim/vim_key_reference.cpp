/*
 * Builds the vim key help in two stages. Constant tables at the top describe each row by the
 * entries whose keys it lists, or by a fixed key text, plus the id of its description. Turning
 * those tables into strings resolves the ids through the current key tables and UI language, so
 * nothing is cached between calls. Opening the help runs that stage, shapes every string with the
 * given fonts, stores the result in the UI state and then raises its open flag.
 */
#include "ui/window/vim/vim_key_reference.h"

#include <array>
#include <span>

#include "i18n/text_lookup.h"
#include "store/keys/vim_entry_list_text.h"
#include "text/font_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using i18n::TextId;
using store::VimScope;
using F = store::FileVimEntry;
using S = store::SidebarVimEntry;

// The sidebar's go-to row fills all six slots; a row with a seventh entry needs this raised first.
constexpr std::size_t kMaxRowEntries = 6;

// One row: the entries whose keys it lists (or a fixed key text) and what
// they do.
struct RowSpec {
  // Entry numbers are plain bytes and do not tell which table they belong to, so the scope has to
  // travel with them.
  VimScope scope = VimScope::FileView;
  // This and the fixed key text are views, not copies. The rows live as long as the program, so
  // both must point at text that does too, such as string literals.
  std::string_view separator;
  std::array<std::uint8_t, kMaxRowEntries> entries{};
  // Number of leading slots in use. The slots after it are zero filler and must not be read as
  // entries; a count of 0 marks a row that shows its fixed text instead.
  std::uint8_t count = 0;
  std::string_view fixed_keys;
  TextId description;
};

// Packs a list of entries into a row. Yank, Cut and Paste give a count of 3 and leave three slots
// as filler. The scope is not derived from the entries' type, so callers have to pair file entries
// with the file view and sidebar entries with the sidebar.
template <class... E>
constexpr RowSpec keys_of(VimScope scope, std::string_view separator, TextId description, E... entries) {
  // Stops a row that is too long at compile time, naming the limit.
  static_assert(sizeof...(E) <= kMaxRowEntries);
  return RowSpec{.scope = scope,
                 .separator = separator,
                 .entries = {store::vim_entry(entries)...},
                 .count = sizeof...(E),
                 .fixed_keys = {},
                 .description = description};
}
// Spaced separator, used below for file view rows of one or two entries; the rows of three or four
// use the tight "/" variant to stay short.
template <class... E>
constexpr RowSpec file(TextId description, E... entries) {
  return keys_of(VimScope::FileView, " / ", description, entries...);
}
template <class... E>
constexpr RowSpec file_slash(TextId description, E... entries) {
  return keys_of(VimScope::FileView, "/", description, entries...);
}
template <class... E>
constexpr RowSpec side(TextId description, E... entries) {
  return keys_of(VimScope::Sidebar, " / ", description, entries...);
}
template <class... E>
constexpr RowSpec side_slash(TextId description, E... entries) {
  return keys_of(VimScope::Sidebar, "/", description, entries...);
}
// Keys that no vim table holds: a key-map chord or a key of the vim layer
// itself, shown by their key names.
constexpr RowSpec fixed(std::string_view keys, TextId description) {
  // The scope here is only filler: with a count of 0 the key text is returned before the scope is
  // looked at.
  return RowSpec{.scope = VimScope::FileView,
                 .separator = {},
                 .entries = {},
                 .count = 0,
                 .fixed_keys = keys,
                 .description = description};
}

// Rows appear in the order written. The array's length is deduced, so a row can be added or
// removed without touching a number.
constexpr std::array kNavigation = {
    file(TextId::vim_help_updown, F::CursorDown, F::CursorUp),
    file(TextId::vim_help_hl, F::GoUp, F::Activate),
    file(TextId::vim_help_gg, F::JumpTop, F::JumpBottom),
    file(TextId::vim_help_half, F::HalfPageDown, F::HalfPageUp),
    file(TextId::vim_help_hist, F::HistoryBack, F::HistoryForward),
    file(TextId::vim_wk_home, F::GoHome),
    file(TextId::vim_help_recent, F::OpenRecent),
};

// Ctrl+A is literal text, so that row stays the same whatever the vim tables bind.
constexpr std::array kSelectAndFiles = {
    file(TextId::vim_help_space, F::ToggleCheckAdvance),
    file(TextId::vim_help_visual, F::VisualToggle),
    fixed("Ctrl+A", TextId::vim_help_selall),
    file_slash(TextId::vim_help_yxp, F::Yank, F::Cut, F::Paste),
    file(TextId::vim_help_del, F::DeleteToTrash),
    file(TextId::vim_help_undo, F::Undo),
    file(TextId::vim_help_rename, F::Rename),
    file(TextId::vim_help_create, F::CreateFile, F::CreateDir),
    file(TextId::vim_help_tags, F::OpenTags),
    file(TextId::vim_help_menu, F::OpenMenu),
};

constexpr std::array kPanesAndTabs = {
    file(TextId::vim_help_split, F::SplitRight, F::SplitDown),
    file_slash(TextId::vim_wk_focus_pane, F::FocusPaneLeft, F::FocusPaneDown, F::FocusPaneUp, F::FocusPaneRight),
    file(TextId::vim_wk_close_pane, F::ClosePane),
    file(TextId::vim_help_tabs, F::TabNext, F::TabPrev),
    file(TextId::vim_wk_tab_new, F::TabNew),
    file(TextId::vim_wk_tab_open_dir, F::TabOpenDir),
    file_slash(TextId::vim_help_tab_close, F::TabClose, F::TabCloseOthers, F::TabCloseLeft, F::TabCloseRight),
};

constexpr std::array kFindSortMisc = {
    file(TextId::vim_help_filter, F::FocusFilter),
    file(TextId::vim_help_match_mode, F::MatchGlob, F::MatchRegex),
    file(TextId::vim_help_palette, F::OpenPalette),
    file(TextId::vim_help_editpath, F::EditPath),
    file_slash(TextId::vim_help_sort, F::SortByName, F::SortBySize, F::SortByModified, F::SortReverse),
    file(TextId::vim_help_hidden, F::ToggleHidden),
    file(TextId::vim_help_refresh, F::Refresh),
    file(TextId::vim_help_terminal, F::OpenTerminal),
    fixed("?", TextId::vim_help_help),
    fixed("Esc", TextId::vim_help_esc),
};

constexpr std::array kViewAndDisplay = {
    file_slash(TextId::vim_help_view_direct, F::ViewDetails, F::ViewIcons, F::ViewColumns, F::ViewGallery),
    file(TextId::vim_wk_view_cycle, F::ViewCycle),
    file_slash(TextId::vim_help_zoom, F::ZoomIn, F::ZoomOut, F::ZoomReset),
    file(TextId::vim_wk_recursive, F::ToggleRecursive),
    file(TextId::vim_help_show_toggle, F::ToggleShowDirs, F::ToggleShowFiles),
    file(TextId::vim_wk_side_detail, F::ToggleSideDetail),
    file(TextId::vim_wk_dir_order, F::CycleDirOrder),
    file(TextId::vim_wk_group_toggle, F::ToggleGroup),
};

// The first row reads the file view's table, because moving into the sidebar is an entry of that
// table; the other looked-up rows use the sidebar's own.
constexpr std::array kSidebar = {
    file(TextId::vim_help_side_enter, F::FocusSidebar),
    side(TextId::vim_help_side_wh, S::LeavePaneLeft),
    side(TextId::vim_help_side_hop, S::HopSectionPrev, S::HopSectionNext, S::HopPanePrev, S::HopPaneNext),
    side_slash(TextId::vim_help_side_goto, S::GotoLayouts, S::GotoRecents, S::GotoBookmarks, S::GotoTags,
               S::GotoStorage, S::GotoPlaces),
    side(TextId::vim_help_side_lh, S::Activate, S::Collapse),
    side(TextId::vim_help_side_fold, S::ToggleFold),
    side(TextId::vim_help_side_rename_menu, S::Rename, S::OpenMenu),
    side(TextId::vim_help_side_create, S::Create, S::CreateChild),
    side(TextId::vim_help_side_delete, S::Delete),
    side(TextId::vim_help_side_color_lock, S::Recolor, S::ToggleLock),
    side(TextId::vim_help_side_search, S::FocusSearch),
    fixed("Esc", TextId::vim_help_side_esc),
};

// Holds a view of a row table, which lets tables of different lengths sit in one array. The viewed
// table must outlive it.
struct SectionSpec {
  TextId heading;
  std::span<const RowSpec> rows;
};

// The length is written out here, unlike in the row tables: a seventh section needs the 6 changed,
// and with fewer than six the remainder would still compile as sections without rows.
constexpr std::array<SectionSpec, 6> kSections = {{
    {TextId::vim_help_nav, kNavigation},
    {TextId::vim_help_select, kSelectAndFiles},
    {TextId::vim_help_panes, kPanesAndTabs},
    {TextId::vim_help_misc, kFindSortMisc},
    {TextId::vim_help_view, kViewAndDisplay},
    {TextId::vim_help_side, kSidebar},
}};

// Passes on just the used slots; handing over the whole array would list the zero filler as
// entries.
std::string row_keys(const RowSpec& row) {
  if (row.count == 0) return std::string(row.fixed_keys);
  return store::vim_entry_list_text(row.scope, std::span(row.entries).first(row.count), row.separator);
}

}  // namespace

std::vector<VimReferenceSectionText> vim_reference_section_texts() {
  std::vector<VimReferenceSectionText> sections;
  sections.reserve(kSections.size());
  for (const SectionSpec& entry : kSections) {
    // The reference stays valid while the rows are added, since the list of sections does not grow
    // again until the next pass.
    VimReferenceSectionText& section = sections.emplace_back();
    section.heading = i18n::tr(entry.heading);
    for (const RowSpec& row : entry.rows) {
      section.rows.push_back({row_keys(row), std::string(i18n::tr(row.description))});
    }
  }
  return sections;
}

void open_vim_key_reference(UiState& ui, text::FontContext& fonts) {
  VimReferenceTexts texts{.title = text::shape_measured_label(fonts, i18n::tr(TextId::vim_help_title)),
                          .close_hint = text::shape_measured_label(fonts, i18n::tr(TextId::vim_help_close_hint)),
                          .sections = {}};
  // The returned list is a temporary that the loop keeps alive to its end, so the views of its
  // strings hold while they are shaped.
  for (const VimReferenceSectionText& section : vim_reference_section_texts()) {
    VimReferenceSection& shaped = texts.sections.emplace_back();
    shaped.heading = text::shape_measured_label(fonts, section.heading);
    for (const VimReferenceRowText& row : section.rows) {
      shaped.rows.push_back({text::shape_measured_label(fonts, row.keys),
                             text::shape_measured_label(fonts, row.description)});
    }
  }
  // Replaces the earlier texts as a whole, so opening again after a language or key change leaves
  // no old rows behind.
  ui.key_reference.texts = std::move(texts);
  ui.key_reference.open = true;
}

}  // namespace quorin::ui
