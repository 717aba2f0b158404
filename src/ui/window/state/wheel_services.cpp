/*
 * Looks up the action bound to a wheel chord.
 */
#include "ui/window/state/wheel_services.h"

#include "store/keys/key_map.h"

namespace quorin::ui {

std::optional<store::Action> key_map_wheel_action(const store::Chord& chord) {
  if (!chord.bound()) return std::nullopt;
  const std::optional<std::uint8_t> slot = store::action_for_chord(chord);
  if (!slot) return std::nullopt;
  // Slot numbers double as Action values, so the two numberings must agree.
  return static_cast<store::Action>(*slot);
}

}  // namespace quorin::ui
