#include "ui/overlays/menus/context_menu_system_items.h"

#include <string>

namespace quorin::ui {

std::vector<MenuItem> system_items_to_menu_items(text::FontContext& fonts, std::span<const SystemItem> items) {
  std::vector<MenuItem> out;
  out.reserve(items.size());
  for (const SystemItem& system : items) {
    if (system.is_separator()) {
      out.push_back(menu_separator());
      continue;
    }
    // Open With carries no action: the file menu gives it its lists.
    MenuItem item = new_plain_item(fonts, *system.label);
    item.system_action = system.action;
    item.enabled = system.enabled;
    item.tooltip = system.tooltip;
    item.bold = system.is_default;
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace quorin::ui
