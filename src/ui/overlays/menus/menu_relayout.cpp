/*
 * Shapes again the texts an existing context menu holds, without rebuilding its items. The tree
 * walk recurses into submenus and skips labels an item lacks; the whole-menu call then renews the
 * texts outside the items.
 */
#include "ui/overlays/menus/menu_relayout.h"

#include "text/editing/text_field.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/menu_customize.h"

namespace quorin::ui {

namespace {

constexpr float kRelayoutLabelWidth = 4096.0F;
constexpr float kShortcutWidth = 64.0F;
constexpr float kDetailWidth = 256.0F;

}  // namespace

void relayout_menu_tree(std::vector<MenuItem>& items, text::FontContext& fonts) {
  for (MenuItem& item : items) {
    if (item.label) text::relayout_label(*item.label, fonts, kRelayoutLabelWidth);
    if (item.accel_label) text::relayout_label(*item.accel_label, fonts, kShortcutWidth);
    if (item.detail) text::relayout_label(*item.detail, fonts, kDetailWidth);
    if (item.submenu) relayout_menu_tree(*item.submenu, fonts);
  }
}

void relayout_context_menu(ContextMenu& menu, text::FontContext& fonts) {
  relayout_menu_tree(menu.items, fonts);
  menu.texts = shape_context_menu_texts(fonts);
  // Must follow the assignment above, which replaces all of menu.texts, including the search hint
  // kept in it.
  update_search_hint(menu, fonts);
  if (menu.title) text::relayout_label(*menu.title, fonts, kRelayoutLabelWidth);
  text::relayout_text_field(menu.search, fonts);
}

}  // namespace quorin::ui
