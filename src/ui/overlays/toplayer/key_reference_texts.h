#pragma once

#include <optional>
#include <vector>

#include "text/measured_label.h"

namespace quorin::ui {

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

}  // namespace quorin::ui
