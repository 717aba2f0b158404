/*
 * Gives the palette's main list its vim keys, with vim_normal choosing between typing and normal
 * mode. A key passes the Control moves, then the mode switch, then the keys left to the plain
 * list, and only then the key table. Keys and counts typed so far wait in the window's palette_vim
 * until an entry is complete, and run_entry turns that entry into a list move, an activation or a
 * mode change.
 */
#include "ui/window/palette_services/palette_vim_keys.h"

#include <algorithm>
#include <optional>

#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/state/ui_state.h"
#include "ui/kit/input/vim_character.h"
#include "ui/window/vim/vim_key_step.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using PaletteEntry = store::PaletteVimEntry;

// An entry ran on the list (in the code space of vim_key_step's outcomes).
constexpr std::uint32_t kPaletteEntryRan = 318;

// Half the rows that fit, rounded down: 15 rows give 7. The minimum of 1 keeps the key moving when
// only one row fits.
std::int64_t half_page(const PaletteState& state) {
  return static_cast<std::int64_t>(std::max<std::size_t>(rows_fit_from(state, state.first_visible) / 2, 1));
}

// Control or Super with D, U, J, N, K or P: the list moves.
bool control_move(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers) {
  // Shift is left out of the mask and so makes no difference. Option is kept in it only to refuse
  // the combination.
  const std::uint32_t held = modifiers & (platform::kModControl | platform::kModCommand | platform::kModOption);
  if (held == 0 || (held & platform::kModOption) != 0) return false;
  const auto code = key.physical_key.code();
  if (!code) return false;
  switch (*code) {
    case KeyCode::KeyD: move_selection(state, half_page(state)); return true;
    case KeyCode::KeyU: move_selection(state, -half_page(state)); return true;
    case KeyCode::KeyJ:
    case KeyCode::KeyN: move_selection(state, 1); return true;
    case KeyCode::KeyK:
    case KeyCode::KeyP: move_selection(state, -1); return true;
    default: return false;
  }
}

// Without a count, goes to the first or last row. With one, top and bottom act alike and the count
// is a row number from 1: 5 goes to index 4, or to index 2 when there are 3 rows. The empty list
// returns early because 0 - 1 would wrap.
void jump(PaletteState& state, bool top, std::uint32_t typed) {
  if (typed == 0) {
    select_first_or_last(state, top);
    return;
  }
  const std::size_t rows = list_row_count(state);
  if (rows == 0) return;
  state.selected = std::min<std::size_t>(typed, rows) - 1;
  clamp_selection(state);
  scroll_selection_into_view(state);
}

void run_entry(UiState& ui, PaletteState& state, std::uint8_t entry, std::uint32_t typed, PaletteServices& services) {
  // Moves treat a missing count as 1, while the jumps get the raw number, since 0 tells them that
  // no count was typed.
  const auto n = static_cast<std::int64_t>(std::max<std::uint32_t>(typed, 1));
  switch (static_cast<PaletteEntry>(entry)) {
    case PaletteEntry::CursorDown: move_selection(state, n); return;
    case PaletteEntry::CursorUp: move_selection(state, -n); return;
    case PaletteEntry::HalfPageDown: move_selection(state, n * half_page(state)); return;
    case PaletteEntry::HalfPageUp: move_selection(state, -n * half_page(state)); return;
    case PaletteEntry::JumpTop: jump(state, true, typed); return;
    case PaletteEntry::JumpBottom: jump(state, false, typed); return;
    case PaletteEntry::Descend:
    case PaletteEntry::Activate: activate_palette_selection(ui, services, false); return;
    case PaletteEntry::Ascend: close_palette(state); return;
    case PaletteEntry::EnterInsert:
    case PaletteEntry::EnterInsertAlt: state.vim_normal = false; return;
  }
}

}  // namespace

bool palette_vim_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                     PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  // Tried before the mode is looked at, so these moves work while typing too.
  if (control_move(state, key, modifiers)) return true;
  VimPendingKeys& pending = ui.palette_vim;
  if (!state.vim_normal) {
    // Only a fresh Escape leaves typing; the repeats of a held key are not taken here. All other
    // keys go back to the caller as typing.
    if (!is_key(key, KeyCode::Escape) || key.repeat) return false;
    state.vim_normal = true;
    pending = VimPendingKeys{};
    return true;
  }
  for (const KeyCode plain : {KeyCode::Enter, KeyCode::NumpadEnter, KeyCode::ArrowDown, KeyCode::ArrowUp,
                              KeyCode::ArrowLeft, KeyCode::ArrowRight}) {
    if (is_key(key, plain)) return false;
  }
  if (is_key(key, KeyCode::Escape)) {
    // Escape first cancels a half-typed command. With nothing pending it is left to the caller.
    if (!pending.pending()) return false;
    pending = VimPendingKeys{};
    return true;
  }
  // Keys that match nothing are still reported as taken in normal mode, so the caller does not
  // handle them further.
  if ((modifiers & platform::kModOption) != 0 || !typed_text(key, 0)) return true;
  const std::optional<store::VimKey> c = vim_character(key);
  if (!c) return true;
  // A held key repeats only if it takes a count, as a move does; other entries run once per press.
  if (key.repeat && !store::vim_key_takes_count(store::VimScope::Palette,
                                                store::vim_key_pairs(store::VimScope::Palette), *c)) {
    return true;
  }
  vim_key_step(pending, store::VimScope::Palette, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
    const std::uint32_t typed = std::min<std::uint32_t>(p.count, kVimCountCap);
    // The count is cleared before the entry runs, so it cannot carry over to the next command.
    p.count = 0;
    run_entry(ui, state, entry, typed, services);
    return kPaletteEntryRan;
  });
  return true;
}

}  // namespace quorin::ui
