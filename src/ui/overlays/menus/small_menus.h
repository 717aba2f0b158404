#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// One of a window's three small pop-up menus: the main menu, the menu asked
// after a file drop and the menu of a text preview. The last two open at a
// point and hold two lists, of which one is shown.
struct SmallMenu {
  bool open = false;
  float anchor_x = 0, anchor_y = 0;
  std::vector<text::TextLayout> items;
  std::vector<text::TextLayout> second_items;
  bool shows_second = false;
  // The open/close spring.
  float anim = 0, anim_velocity = 0;
};

// The menu of a text or spreadsheet preview: the pane whose preview it acts
// on and whether that preview had text selected when it opened.
struct TextMenu : SmallMenu {
  std::optional<std::uint32_t> target_pane;
  bool has_selection = false;
};

struct SmallMenus {
  SmallMenu main;
  SmallMenu drop_confirm;
  TextMenu text_area;
};

inline constexpr float kSmallMenuRowHeight = 28.0F;
inline constexpr float kSmallMenuTopMargin = 4.0F;

// The list the menu shows.
std::span<const text::TextLayout> small_menu_items(const SmallMenu& menu);
// 28 px per row and 4 px above and below.
float small_menu_height(std::size_t items);

// Where a press on a small menu lands: an item, inside the panel but on no
// item (the margins), or outside (also while the menu is closed). `row` is
// the row the point falls in, counted from the first item.
struct SmallMenuHit {
  enum class Kind : std::uint8_t { Item = 0, Panel = 1, Outside = 2 };
  Kind kind = Kind::Outside;
  std::int32_t row = 0;
  bool operator==(const SmallMenuHit&) const = default;
};

// "Settings" and "Plugins".
std::vector<text::TextLayout> main_menu_items(text::FontContext& fonts);
// The panel under the button.
Rect main_menu_rect(std::span<const text::TextLayout> items, float row_height);
struct MainMenuHit {
  enum class Kind : std::uint8_t { Nothing, Button, Item };
  Kind kind = Kind::Nothing;
  std::size_t item = 0;
  bool operator==(const MainMenuHit&) const = default;
};
MainMenuHit main_menu_hit(const SmallMenu& menu, float row_height, float x, float y);

// "Copy here", "Move here", "Cancel" and, for a drop that can only be
// saved, "Save here", "Cancel".
struct SmallMenuLists {
  std::vector<text::TextLayout> first;
  std::vector<text::TextLayout> second;
};
SmallMenuLists drop_menu_items(text::FontContext& fonts);
// A 184-px panel at the drop point, kept 4 px inside the window.
Rect drop_confirm_menu_rect(const SmallMenu& menu, float window_width, float window_height);
SmallMenuHit drop_menu_hit(const SmallMenu& menu, float window_width, float window_height, float x, float y);

// "Copy", "Select All", "Word Wrap" for text previews; "Copy Cell Contents"
// for spreadsheets.
SmallMenuLists text_menu_items(text::FontContext& fonts);
// As the drop menu, 148 px wide.
Rect text_context_menu_rect(const SmallMenu& menu, float window_width, float window_height);
SmallMenuHit text_menu_hit(const SmallMenu& menu, float window_width, float window_height, float x, float y);
// Rows of the text list: "Copy" acts only on selected text; the cell
// list's one row always acts.
inline constexpr std::int32_t kTextMenuCopyRow = 0;
inline constexpr std::int32_t kTextMenuSelectAllRow = 1;
inline constexpr std::int32_t kTextMenuWrapRow = 2;
bool text_menu_row_enabled(const TextMenu& menu, std::int32_t row);
// The enabled row under the point, if any.
std::optional<std::int32_t> text_menu_active_row(const TextMenu& menu, float window_width, float window_height,
                                                 float x, float y);

}  // namespace quorin::ui
