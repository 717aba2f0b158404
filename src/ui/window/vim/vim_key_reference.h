#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/toplayer/key_reference_texts.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

struct UiState;

// The reference's texts before shaping: a section heading and rows pairing
// the keys, as the current tables bind them, with what they do.
struct VimReferenceRowText {
  std::string keys;
  std::string description;
  bool operator==(const VimReferenceRowText&) const = default;
};
struct VimReferenceSectionText {
  std::string heading;
  std::vector<VimReferenceRowText> rows;
};

// The six sections in the current UI language, key texts read from the
// current vim tables.
std::vector<VimReferenceSectionText> vim_reference_section_texts();

// Shapes the reference from the current tables and marks it open.
void open_vim_key_reference(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
