#pragma once

#include <cstdint>
#include <string_view>

#include "text/editing/text_field.h"

namespace quorin::ui {

// What the key and input-method handlers send to the focused field.
struct TextEdit {
  enum class Kind : std::uint8_t {
    insert = 0,            // typed characters, pasted text or an input-method commit
    set_preedit = 1,       // the input method's composition
    clear_preedit = 2,     // the input method ended
    backspace = 3,
    delete_forward = 4,
    move_caret = 5,
    select_all = 6,
    delete_selection = 7,  // the second half of a cut, after the selection was copied
  };
  Kind kind = Kind::insert;
  std::string_view text;  // insert, set_preedit
  text::CaretMove direction = text::CaretMove::left;
  bool extend = false;

  static TextEdit insert(std::string_view s) { return with_text(Kind::insert, s); }
  static TextEdit preedit(std::string_view s) { return with_text(Kind::set_preedit, s); }
  static TextEdit of(Kind kind) { return with_text(kind, {}); }
  static TextEdit move(text::CaretMove direction, bool extend) {
    return TextEdit{.kind = Kind::move_caret, .text = {}, .direction = direction, .extend = extend};
  }

 private:
  static TextEdit with_text(Kind kind, std::string_view s) {
    return TextEdit{.kind = kind, .text = s, .direction = text::CaretMove::left, .extend = false};
  }
};

}  // namespace quorin::ui
