#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/menus/menu_kind.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// One entry of a customisable menu as the page lists it: the identity its
// order, hidden flag and key are saved under, and the label to show.
struct MenuEntry {
  std::string id;
  std::string label;
  bool operator==(const MenuEntry&) const = default;
};

// A row of the Context Menu Order page. Kinds: 0 a menu entry, 4-7 the
// four menu switches, 8 the search box's key, 10 a menu's header, 11 the
// note of a menu without entries, 12 the no-match note.
struct MenuOrderRow {
  static constexpr std::uint8_t kEntry = 0;
  static constexpr std::uint8_t kDragLock = 4;
  static constexpr std::uint8_t kAccel = 5;
  static constexpr std::uint8_t kAccelUpper = 6;
  static constexpr std::uint8_t kAccelCase = 7;
  static constexpr std::uint8_t kSearchKey = 8;
  static constexpr std::uint8_t kHeader = 10;
  static constexpr std::uint8_t kEmpty = 11;
  static constexpr std::uint8_t kNoMatch = 12;

  std::uint8_t kind = kEntry;
  store::MenuKind menu = store::MenuKind::files;
  text::TextLayout label;
  std::string id;
  std::size_t position = 0;  // among the shown entries of its menu
  std::size_t count = 0;     // how many of its menu's entries are shown
  bool hidden = false;
  text::TextLayout chip;     // the key, or "Not set"
  bool key_set = false;

  bool is_entry() const { return kind <= 3; }
};

// The pointer's hold on an entry row: pressed (a drag candidate) and, once
// it has moved 4 px up or down, dragged.
struct MenuOrderDrag {
  std::size_t row = 0;
  float grab_offset = 0;  // the pointer's offset from the row's top
  float press_y = 0;
  float pointer_y = 0;
  bool dragging = false;
};

// The Context Menu Order page: the entries of the five customisable menus
// with their hidden flags and keys, and the four menu switches.
struct MenuOrderPage {
  static constexpr float kRowHeight = 34;

  text::TextLayout title, back, reset, not_set;
  std::vector<MenuOrderRow> rows;
  std::size_t first_visible = 0;
  std::optional<std::size_t> selected;      // an entry row
  std::vector<store::MenuKind> reading;     // menus whose entries are still being read
  std::optional<MenuOrderDrag> drag;
  std::optional<std::size_t> capture_row;   // the row whose key is being typed
  std::array<float, 4> knobs{};             // switches of rows 4-7
  float chip_width = 30;
};

// A menu's entries in the user's order: the file and background menus list
// what they have shown (custom commands by their name, a label's name slot
// as "<name>"); the sidebar menus their fixed entries in the saved order.
std::vector<MenuEntry> menu_entries_of(store::MenuKind kind);

// Builds the rows for a filter text; `reading` names the menus still being
// read.
MenuOrderPage build_menu_order_page(text::FontContext& fonts, std::span<const store::MenuKind> reading,
                                    std::string_view query);
// The page again for the stores as they are now: the first visible row
// within the rows, the selection while it is still an entry row.
void refresh_menu_order_page(MenuOrderPage& page, text::FontContext& fonts, std::string_view query);

// Moves the entry at `from` to `to` among `shown` (a menu's shown entries,
// in order) and saves the menu's order with them so permuted; entries not
// shown keep their places. False when nothing changed (a target outside
// the shown entries, the same place, or the stored order already so).
bool move_menu_entry(store::MenuKind kind, std::span<const std::string> shown, std::size_t from, std::size_t to);

// The identities of the shown entries of a row's menu, in order.
std::vector<std::string> shown_menu_entries(const MenuOrderPage& page, store::MenuKind kind);

// The row of the entry (menu, identity); none when it is not listed.
std::optional<std::size_t> menu_order_entry_row(const MenuOrderPage& page, store::MenuKind kind, std::string_view id);

// The reserved identity of a menu's search box (byte 0x01, "search").
inline constexpr std::string_view kMenuSearchIdentity = "\x01search";

}  // namespace quorin::ui
