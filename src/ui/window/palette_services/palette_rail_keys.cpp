/*
 * Lets the keyboard work the category rail beside the settings list. The optional rail_focus is
 * the whole switch: empty means the list has the keyboard, a value is the rail position reached. A
 * key is first translated to a move, then the move is applied to that position.
 */
#include "ui/window/palette_services/palette_rail_keys.h"

#include <cstddef>

#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/kit/input/vim_character.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

enum class RailMove : std::uint8_t { none, down, up, open, back };

RailMove rail_move(const platform::KeyInput& key, bool vim) {
  if (is_key(key, KeyCode::ArrowDown)) return RailMove::down;
  if (is_key(key, KeyCode::ArrowUp)) return RailMove::up;
  if (is_key(key, KeyCode::Enter)) return RailMove::open;
  if (is_key(key, KeyCode::Escape) || is_key(key, KeyCode::Tab)) return RailMove::back;
  if (!vim) return RailMove::none;
  // A key without a character becomes 0, which matches no letter.
  switch (vim_character(key).value_or(0)) {
    case 'j': return RailMove::down;
    case 'k': return RailMove::up;
    case 'l': return RailMove::open;
    case 'h': return RailMove::back;
    default: return RailMove::none;
  }
}

}  // namespace

bool focus_palette_rail(PaletteState& state) {
  if (!rail_shown(state) || state.categories.empty()) return false;
  // When no section counts as current, the focus starts on the first one.
  state.rail_focus = current_category_position(state).value_or(0);
  return true;
}

bool palette_rail_key(PaletteState& state, const platform::KeyInput& key, bool vim) {
  if (!state.rail_focus) return false;
  // The categories can change while the rail has focus, so the position is checked before it is
  // used: with 4 sections, 4 is already out of range.
  if (!rail_shown(state) || *state.rail_focus >= state.categories.size()) {
    state.rail_focus.reset();
    return false;
  }
  std::size_t& at = *state.rail_focus;
  switch (rail_move(key, vim)) {
    case RailMove::down:
      // The ends do not wrap: with 4 sections, Down at position 3 stays there.
      if (at + 1 < state.categories.size()) ++at;
      break;
    case RailMove::up:
      if (at > 0) --at;
      break;
    case RailMove::open: open_palette_section(state, at); break;
    case RailMove::back: state.rail_focus.reset(); break;
    case RailMove::none: break;
  }
  return true;
}

}  // namespace quorin::ui
