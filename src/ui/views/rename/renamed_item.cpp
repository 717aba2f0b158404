/*
 * Returns a view into the open rename's path, so it must not outlive it.
 */
#include "ui/views/rename/renamed_item.h"
#include "ui/views/rename/inline_rename.h"

namespace quorin::ui {

std::string_view renamed_item_in(const ViewPaintFacts& facts) {
  if (facts.rename == nullptr) return {};
  return facts.rename->path;
}

}  // namespace quorin::ui
