#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/measured_label.h"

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

struct VimReferenceRow {
  text::MeasuredLabel keys;
  text::MeasuredLabel description;
};
struct VimReferenceSection {
  text::MeasuredLabel heading;
  std::vector<VimReferenceRow> rows;
};
// Every text of the overlay, shaped once when it opens.
struct VimReferenceTexts {
  text::MeasuredLabel title;
  text::MeasuredLabel close_hint;
  std::vector<VimReferenceSection> sections;
};

// The key reference card of a window. The texts are absent until the card
// first opens; `progress` is its show/hide animation.
struct VimKeyReference {
  std::optional<VimReferenceTexts> texts;
  float progress = 0.0f;
  float progress_velocity = 0.0f;
  bool open = false;
};

// Shapes the reference from the current tables and marks it open.
void open_vim_key_reference(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
