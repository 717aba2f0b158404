/*
 * Finds a shaped label by text; the pointer stays valid while its map entry exists.
 */
#include "ui/kit/labels/fixed_labels.h"

namespace quorin::ui {

const text::TextLayout* find_label_for_text(const LabelMap& labels, std::string_view text) {
  const auto found = labels.find(text);
  return found == labels.end() ? nullptr : &found->second;
}

}  // namespace quorin::ui
