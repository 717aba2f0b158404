/*
 * Turns a completed sidebar entry and the count typed before it into a SidebarKeyAction value;
 * nothing is carried out here. The count is read, capped and cleared before the switch, so it is
 * zero again whichever case returns. The switch picks the kind, and the payload carries a signed
 * repeat, a row number or a hop direction.
 */
#include "store/keys/sidebar_vim_command.h"

#include <algorithm>

#include "store/keys/vim_entries.h"

namespace quorin::store {

SidebarKeyAction sidebar_vim_command(std::uint32_t& count, std::uint8_t entry) {
  using E = SidebarVimEntry;
  using K = SidebarKeyActionKind;
  // The cap comes before the casts to a signed type, so both n and -n fit in 32 bits.
  const std::uint32_t typed = std::min(count, kVimCountLimit);
  count = 0;
  // No count means once: typed 0 gives n = 1, typed 12 gives n = 12.
  const auto n = static_cast<std::int32_t>(std::max<std::uint32_t>(typed, 1));
  const auto plain = [](K kind, std::uint8_t sub_kind = 0) { return SidebarKeyAction{kind, sub_kind, 0}; };
  // Tests typed, not n, because n is 1 even when no count was typed. JumpBottom alone gives Last,
  // while a count of 1 gives Row 1.
  const auto jump = [&](K without_count) {
    return typed > 0 ? SidebarKeyAction{K::Row, 0, static_cast<std::int32_t>(typed)} : plain(without_count);
  };

  switch (static_cast<E>(entry)) {
    case E::CursorDown: return {K::Move, 0, n};
    case E::CursorUp: return {K::Move, 0, -n};
    case E::HalfPageDown: return {K::HalfPage, 0, n};
    case E::HalfPageUp: return {K::HalfPage, 0, -n};
    case E::JumpTop: return jump(K::First);
    case E::JumpBottom: return jump(K::Last);
    // The hops go one step whatever count was typed.
    case E::HopSectionPrev: return {K::HopSection, 0, -1};
    case E::HopSectionNext: return {K::HopSection, 0, 1};
    case E::HopPanePrev: return {K::HopPane, 0, -1};
    case E::HopPaneNext: return {K::HopPane, 0, 1};
    case E::GotoLayouts:
    case E::GotoRecents:
    case E::GotoBookmarks:
    case E::GotoTags:
    case E::GotoStorage:
    case E::GotoPlaces:
      // The subtraction needs the six Goto entries to stay adjacent and in sub-kind order:
      // GotoTags 13 minus GotoLayouts 10 gives 3.
      return plain(K::GotoSection, static_cast<std::uint8_t>(entry - vim_entry(E::GotoLayouts)));
    case E::Activate: return plain(K::Activate);
    case E::Collapse: return plain(K::Collapse);
    case E::ToggleFold: return plain(K::ToggleFold);
    case E::Rename: return plain(K::Rename);
    case E::Delete: return plain(K::Delete);
    case E::Create: return plain(K::Create);
    case E::CreateChild: return plain(K::CreateChild);
    case E::Recolor: return plain(K::Recolor);
    case E::ToggleLock: return plain(K::ToggleLock);
    case E::Reload: return plain(K::Reload);
    case E::OpenMenu: return plain(K::OpenMenu);
    case E::OpenInNewTab: return plain(K::OpenInNewTab);
    case E::FocusSearch: return plain(K::FocusSearch);
    case E::MatchGlob: return plain(K::SetMatchMode, 0);
    case E::MatchRegex: return plain(K::SetMatchMode, 1);
    case E::LeaveCollapse: return plain(K::Leave, 1);
    case E::LeavePaneLeft:
    case E::LeavePaneDown:
    case E::LeavePaneUp:
    case E::LeavePaneRight: return plain(K::Leave, 0);
  }
  return plain(K::Move);  // entries past the table move nowhere
}

}  // namespace quorin::store
