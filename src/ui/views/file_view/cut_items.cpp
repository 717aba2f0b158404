/*
 * Gives the alpha to draw an item with; an empty query means full alpha.
 */
#include "ui/views/file_view/cut_items.h"

namespace quorin::ui {

float cut_item_alpha(const CutQuery& cut, std::string_view path) { return cut && cut(path) ? 0.4F : 1.0F; }

}  // namespace quorin::ui
