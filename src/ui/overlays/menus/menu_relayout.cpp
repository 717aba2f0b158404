#include "ui/overlays/menus/menu_relayout.h"

#include "text/shape_text.h"

namespace quorin::ui {

namespace {

constexpr float kLabelWidth = 4096.0F;
constexpr float kShortcutWidth = 64.0F;

}  // namespace

void relayout_menu_tree(std::vector<MenuItem>& items, text::FontContext& fonts) {
  for (MenuItem& item : items) {
    if (item.label) text::relayout_label(*item.label, fonts, kLabelWidth);
    if (item.accel_label) text::relayout_label(*item.accel_label, fonts, kShortcutWidth);
    if (item.submenu) relayout_menu_tree(*item.submenu, fonts);
  }
}

}  // namespace quorin::ui
