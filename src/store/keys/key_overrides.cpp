/*
 * Carries key bindings between config.ini and the key map: lines are parsed to overrides and laid
 * over the defaults, and a table is written back as its differences from them.
 */
#include "store/keys/key_overrides.h"

#include "store/keys/action.h"
#include "store/keys/chord_text.h"

namespace quorin::store {
namespace {

constexpr std::string_view kKeysComment = "# 快捷键覆盖（仅列与默认不同者；none = 已解绑）";

}  // namespace

std::optional<KeyOverride> parse_key_override(std::string_view name, std::string_view value) {
  const std::optional<Action> action = action_by_name(name);
  if (!action) return std::nullopt;
  const std::optional<Chord> chord = parse_chord_config_text(value);
  if (!chord) return std::nullopt;
  return KeyOverride{action_id(*action), *chord};
}

std::string key_override_section(const KeyBindings& bindings) {
  std::string text;
  for (std::uint8_t slot = 0; slot < bindings.size(); ++slot) {
    // A slot unbound by the user differs from a bound default, so it is written as "none" and
    // survives a restart.
    if (bindings[slot] == default_chord(slot)) continue;
    if (text.empty()) {
      text += '\n';
      text += kKeysComment;
      text += '\n';
    }
    text += action_setting_key(static_cast<Action>(slot));
    text += " = ";
    text += chord_config_text(bindings[slot]);
    text += '\n';
  }
  return text;
}

void apply_key_overrides(std::span<const KeyOverride> overrides) {
  if (overrides.empty()) {
    reset_key_map();
    return;
  }
  KeyBindings bindings = default_key_bindings();
  for (const KeyOverride& o : overrides) {
    // Slots out of range are dropped, and the last override for a slot wins.
    if (o.slot < bindings.size()) bindings[o.slot] = o.chord;
  }
  set_key_map(bindings);
}

}  // namespace quorin::store
