/*
 * Carries out one file-view vim entry by translating it into a bindable action and passing that to
 * the caller's run_action. The kMoves table drives three decisions: which action a move stands for
 * in and out of visual mode, whether visual mode survives, and whether the count applies. Entries
 * outside the table get their action from store::vim_equivalent_action. The count and visual flag
 * are read from, and written back to, the shared pending state.
 */
#include "ui/vim/run_vim_entry.h"

#include <algorithm>

#include "ui/vim/vim_key_step.h"

namespace quorin::ui {
namespace {

using A = store::Action;
using F = store::FileVimEntry;

// Entries that move the cursor: repeated by the count, extending the
// selection while visual mode is on.
struct Move {
  F entry;
  A plain;
  A extend;
};
constexpr Move kMoves[] = {
    {F::CursorDown, A::MoveFocusDown, A::ExtendSelectionDown},
    {F::CursorUp, A::MoveFocusUp, A::ExtendSelectionUp},
    {F::HalfPageDown, A::MoveFocusPageDown, A::ExtendSelectionPageDown},
    {F::HalfPageUp, A::MoveFocusPageUp, A::ExtendSelectionPageUp},
    {F::JumpTop, A::MoveFocusFirst, A::ExtendSelectionFirst},
    {F::JumpBottom, A::MoveFocusLast, A::ExtendSelectionLast},
};

bool keeps_visual(F entry) {
  return std::ranges::any_of(kMoves, [&](const Move& m) { return m.entry == entry; }) ||
         entry == F::ToggleCheckAdvance || entry == F::MatchGlob || entry == F::MatchRegex;
}

}  // namespace

std::optional<store::Action> file_vim_entry_action(store::FileVimEntry entry, bool visual) {
  for (const Move& m : kMoves) {
    if (m.entry == entry) return visual ? m.extend : m.plain;
  }
  return store::vim_equivalent_action(static_cast<std::uint8_t>(entry));
}

std::uint32_t run_vim_entry(VimPendingKeys& pending, std::uint8_t entry,
                            const std::function<void(store::Action)>& run_action) {
  const auto e = static_cast<F>(entry);
  // A count of 0 means none was typed and becomes 1. The stored count is zeroed before an action
  // runs, so it cannot carry over to the next entry.
  const std::uint16_t count = std::clamp<std::uint16_t>(pending.count, 1, kVimCountCap);
  pending.count = 0;
  // Returns early because keeps_visual does not list this entry, and the line that ends visual
  // mode would undo a switch to on.
  if (e == F::VisualToggle) {
    pending.visual = !pending.visual;
    return kVimEntryRan;
  }
  const std::optional<store::Action> action = file_vim_entry_action(e, pending.visual);
  // Placed before the check for a missing action, so an entry without one ends visual mode too.
  if (!keeps_visual(e)) pending.visual = false;
  if (!action) return kVimEntryRan;
  const bool move = std::ranges::any_of(kMoves, [&](const Move& m) { return m.entry == e; });
  const bool jump = e == F::JumpTop || e == F::JumpBottom;
  // With a count of 5, CursorDown runs its action five times, while JumpTop runs once because
  // repeating it would land on the same item.
  for (std::uint16_t i = 0; i < (move && !jump ? count : 1); ++i) run_action(*action);
  return kVimEntryRan;
}

}  // namespace quorin::ui
