#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// Menu metrics in window pixels (not scaled by the spacing factor).
inline constexpr float kMenuItemRowHeight = 26.0F;
inline constexpr float kMenuSeparatorRowHeight = 9.0F;
inline constexpr float kMenuPanelPadding = 4.0F;
inline constexpr float kMenuEmptyBodyHeight = 34.0F;
inline constexpr float kMenuSearchRowHeight = 30.0F;
inline constexpr float kMenuTitleRowHeight = 22.0F;
inline constexpr float kMenuWindowMargin = 4.0F;
inline constexpr float kMenuMinWidth = 168.0F;
inline constexpr float kMenuMaxWidth = 440.0F;
inline constexpr float kMenuSideColumn = 26.0F;
inline constexpr float kMenuSubmenuOverlap = 3.0F;
inline constexpr float kMenuTagIndent = 12.0F;

// One laid-out panel: the root, or the submenu of an item on the open path.
struct MenuPanel {
  std::vector<std::size_t> rows;         // indices into `items` of the drawn rows
  std::vector<std::size_t> parent_path;  // empty for the root
  std::span<const MenuItem> items;
  float x = 0, y = 0, width = 0, height = 0;
  std::size_t list_len = 0;
  std::size_t scroll_offset = 0;
  std::size_t max_scroll = 0;
  float search_height = 0;
  float title_height = 0;
  bool loading = false;
  bool is_root = false;

  // The top of the first row slot.
  float rows_top() const { return y + search_height + title_height + kMenuPanelPadding; }
};

// 9 for a separator; 26 for an item, less while it is being hidden.
float menu_row_height(const MenuItem& item);

// The root panel, then one per open submenu along `open_path`. Painting and
// hit-testing both take their geometry from here.
std::vector<MenuPanel> layout_menu_panels(const ContextMenu& menu, int window_width, int window_height);

struct MenuHit {
  enum class Kind { Outside, Panel, Item };
  Kind kind = Kind::Outside;
  std::vector<std::size_t> path;  // for Item: the panel's parent path and the row's index
};

// The deepest panel containing the point wins, so an overlapping submenu
// takes the point from its parent.
MenuHit hit_test_menu(const ContextMenu& menu, int window_width, int window_height, float x, float y);

}  // namespace quorin::ui
