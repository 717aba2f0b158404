#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorin::ui {

// The twelve well-known items that system and shell menus name in many
// languages; a label is recognised as one of them whatever its language.
enum class MenuLabelIdentity : std::uint8_t {
  open,
  open_with,
  copy,
  cut,
  paste,
  copy_path,
  delete_,
  rename,
  properties,
  new_folder,
  explorer,
  terminal,
};

// The label without what only decorates it: the part after a tab (an
// accelerator), surrounding blanks, a trailing ellipsis ("..." or "…"), a
// trailing mnemonic group "(&O)" (also in full-width brackets), and the
// '&' marks of mnemonics ("&&" stands for one '&').
std::string normalise_menu_label(std::string_view label);

// The first identity whose labels hold the normalised label, ignoring ASCII
// case.
std::optional<MenuLabelIdentity> label_identity(std::string_view label);

// The identity a shell verb ("open", "copy", "cut", "delete",
// "properties", "copyaspath") stands for, blanks trimmed, ASCII case ignored.
std::optional<MenuLabelIdentity> shell_verb_identity(std::string_view verb);

// Whether the normalised label is not empty and equals the normalised form
// of a non-empty entry.
bool label_in_list(std::span<const std::string> list, std::string_view label);

// Whether an item (its label, and the verb a shell gave it, if any) is
// already in a list: by identity against `by_identity`, else by its text
// against `by_text`.
bool is_same_menu_item(std::span<const std::string> by_identity, std::span<const std::string> by_text,
                       std::optional<std::string_view> verb, std::string_view label);

}  // namespace quorin::ui
