/*
 * Sorts entries into display groups by index range and gives each group its title. Each range is
 * marked by its last entry and the tests run in rising order, so an entry added inside a range
 * joins that group, and reordering an enum can change groups.
 */
#include "store/keys/vim_entry_groups.h"

namespace quorin::store {

namespace {

using G = VimEntryGroup;

// ViewDetails is 27: past OpenTerminal at 26 but not past ToggleGroup at 44, so it lands in
// view_sort.
G file_group(std::uint8_t e) {
  using F = FileVimEntry;
  if (e <= vim_entry(F::JumpBottom)) return G::move;
  if (e <= vim_entry(F::FocusSidebar)) return G::navigate;
  if (e <= vim_entry(F::VisualToggle)) return G::select;
  if (e <= vim_entry(F::OpenTerminal)) return G::file_actions;
  if (e <= vim_entry(F::ToggleGroup)) return G::view_sort;
  if (e <= vim_entry(F::TabCloseRight)) return G::panes_tabs;
  return G::other;
}

// The four LeavePane entries, 32 to 35, pass every test and fall through to panes_tabs, as would
// an index past the table.
G sidebar_group(std::uint8_t e) {
  using S = SidebarVimEntry;
  if (e <= vim_entry(S::JumpBottom)) return G::move;
  if (e <= vim_entry(S::GotoPlaces)) return G::navigate;
  if (e <= vim_entry(S::FocusSearch)) return G::file_actions;
  if (e <= vim_entry(S::LeaveCollapse)) return G::other;
  return G::panes_tabs;
}

G palette_group(std::uint8_t e) {
  using P = PaletteVimEntry;
  if (e <= vim_entry(P::JumpBottom)) return G::move;
  if (e <= vim_entry(P::Activate)) return G::navigate;
  return G::other;
}

}  // namespace

VimEntryGroup vim_entry_group(VimScope scope, std::uint8_t entry) {
  switch (scope) {
    case VimScope::FileView: return file_group(entry);
    case VimScope::Sidebar: return sidebar_group(entry);
    case VimScope::Palette: return palette_group(entry);
  }
  return G::other;
}

i18n::TextId vim_group_title(VimEntryGroup group) {
  using T = i18n::TextId;
  switch (group) {
    case G::move: return T::vk_group_move;
    case G::navigate: return T::vk_group_nav;
    case G::select: return T::vk_group_select;
    case G::file_actions: return T::vk_group_file;
    case G::view_sort: return T::vk_group_view;
    case G::panes_tabs: return T::vk_group_pane;
    case G::other: return T::vk_group_misc;
  }
  // A value outside the enum gets the title of the last group.
  return T::vk_group_misc;
}

}  // namespace quorin::store
