/*
 * Translates key presses into TextEdit operations and passes them to route_text_edit, which
 * applies them to the field. Deletion and caret keys are matched first, then the clipboard
 * shortcuts, and what remains is inserted if it types text. is_text_editing_key answers for the
 * same keys without touching a field, so a key added to one function must be added to the other.
 */
#include "ui/window/text_routing/text_input_keys.h"

#include "platform/window/window_event.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/text_routing/route_text_edit.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using E = TextEdit::Kind;

// What a copy takes from the field: the selection, but nothing from the
// menu's search or a password.
std::optional<std::string> copied_text(const TextRouting& r, TextFocusKind kind) {
  if (kind == TextFocusKind::MenuSearch || password_input(kind)) return std::nullopt;
  const text::TextField* field = focused_text_field(r, kind);
  if (field == nullptr) return std::nullopt;
  std::optional<std::string> text = text::selected_text(*field);
  // An empty selection counts as none, so a copy without a selection leaves the clipboard as it
  // was.
  if (text && text->empty()) return std::nullopt;
  return text;
}

std::optional<text::CaretMove> caret_move_of(KeyCode code) {
  switch (code) {
    case KeyCode::ArrowLeft: return text::CaretMove::left;
    case KeyCode::ArrowRight: return text::CaretMove::right;
    case KeyCode::Home: return text::CaretMove::home;
    case KeyCode::End: return text::CaretMove::end;
    default: return std::nullopt;
  }
}

bool is_command_edit_key(KeyCode code) {
  return code == KeyCode::KeyA || code == KeyCode::KeyC || code == KeyCode::KeyX || code == KeyCode::KeyV;
}

bool command_held(std::uint32_t modifiers) {
  return (modifiers & (platform::kModControl | platform::kModCommand)) != 0;
}

}  // namespace

bool is_text_editing_key(const platform::KeyInput& key, std::uint32_t modifiers) {
  if (const std::optional<KeyCode> code = key.physical_key.code()) {
    if (code == KeyCode::Backspace || code == KeyCode::Delete || caret_move_of(*code)) return true;
    if (command_held(modifiers)) return is_command_edit_key(*code);
  } else if (command_held(modifiers)) {
    // A shortcut can only be matched by its physical code. Without a command modifier, a key that
    // has no code may still type text and is checked below.
    return false;
  }
  return typed_text(key, modifiers).has_value();
}

bool edit_text_input(const TextRouting& r, TextFocusKind kind, const platform::KeyInput& key,
                     std::uint32_t modifiers, const TextPasteboard& pasteboard) {
  if (key.released || kind == TextFocusKind::None) return false;
  const bool command = command_held(modifiers);
  const bool shift = (modifiers & platform::kModShift) != 0;
  const std::optional<KeyCode> code = key.physical_key.code();
  // Deletion and caret keys are handled before the command test, so holding Control does not
  // change them: Control with Backspace deletes just as Backspace alone does.
  if (code == KeyCode::Backspace) return route_text_edit(r, kind, TextEdit::of(E::backspace));
  if (code == KeyCode::Delete) return route_text_edit(r, kind, TextEdit::of(E::delete_forward));
  if (code) {
    if (const auto move = caret_move_of(*code)) return route_text_edit(r, kind, TextEdit::move(*move, shift));
  }
  if (command) {
    if (!code) return false;
    switch (*code) {
      case KeyCode::KeyA: return route_text_edit(r, kind, TextEdit::of(E::select_all));
      case KeyCode::KeyC:
        if (auto text = copied_text(r, kind); text && pasteboard.write) pasteboard.write(*text);
        // Copying leaves the field unchanged, so it reports false even when the clipboard was
        // written.
        return false;
      case KeyCode::KeyX: {
        const auto text = copied_text(r, kind);
        // Without a selection or a way to write the clipboard, the cut stops here, so text is not
        // deleted without having been handed over first.
        if (!text || !pasteboard.write) return false;
        pasteboard.write(*text);
        return route_text_edit(r, kind, TextEdit::of(E::delete_selection));
      }
      case KeyCode::KeyV: {
        const std::optional<std::string> pasted = pasteboard.read ? pasteboard.read() : std::nullopt;
        // Empty or missing clipboard text is not routed as an insert, so the current selection
        // survives such a paste.
        return pasted && !pasted->empty() && route_text_edit(r, kind, TextEdit::insert(*pasted));
      }
      default: return false;
    }
  }
  const auto typed = typed_text(key, modifiers);
  return typed && route_text_edit(r, kind, TextEdit::insert(*typed));
}

}  // namespace quorin::ui
