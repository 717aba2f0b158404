#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/menu_order/menu_order_geometry.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"
#include "ui/overlays/palette/pages/page_contract.h"

namespace quorin::ui::pages {

// The Context Menu Order page: the entries of the five customisable menus
// with their order (moved by buttons, Alt+arrows or dragging), hidden flags
// and keys, and the four menu switches.
struct MenuOrder {
  using State = MenuOrderPage;
  // The header's buttons, the rows shown (each with its place) and, while
  // an entry is dragged, the row it drops on.
  struct Layout {
    Rect panel;
    Rect back;
    Rect reset;
    struct Row {
      std::size_t index = 0;  // in the page's rows
      Rect rect;
    };
    std::vector<Row> rows;
    std::optional<std::size_t> drop;
  };

  static constexpr SettingsPage kId = SettingsPage::context_menu_order;
  static constexpr PageLook kLook{};
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{39};

  // Opens with the query and the filter emptied; a menu the window is still
  // reading its entries for says so.
  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  // The primary button came up: a dragged entry drops where the pointer is.
  static bool release(PageServices& services, const PagePointer& pointer);
  // A pressed entry is dragged once the pointer has moved 4 px up or down
  // (unless dragging is locked).
  static bool drag(PageServices& services, const PagePointer& pointer);
  // While a key is being typed for a row: Escape stops, Backspace or Delete
  // clears the row's key, a typed character becomes it. Otherwise Alt+Up
  // and Alt+Down move the selected entry within its menu's shown entries,
  // Up and Down select the entry above or below, Escape closes the page
  // with its filter emptied, other keys edit the filter.
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  // The texts shaped again; the selection and key capture stay.
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

  // "Reset Order": clears the order, hidden entries and keys of every menu
  // that has any, rebuilds the page and records the reset (with its Undo)
  // when something changed. True when something changed.
  static bool reset(PageServices& services);
  // Ends the page's key capture and stores `key` (none clears it) for the
  // captured row: an entry's key in its menu, the search box's in the file
  // and the background menu alike. False when the page is closed or was
  // not capturing.
  static bool store_captured_key(PaletteState& palette, std::optional<char32_t> key, text::FontContext& fonts);
  // Moves an entry row one place up (-1) or down (+1) among its menu's
  // shown entries and selects it where it went; false when it cannot move.
  static bool step_entry(PaletteState& palette, std::size_t row, int direction, text::FontContext& fonts);
  // The page built again with the filter line's text.
  static void rebuild(PaletteState& palette, text::FontContext& fonts);
};
static_assert(SettingsPageType<MenuOrder>);

}  // namespace quorin::ui::pages
