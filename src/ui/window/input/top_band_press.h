#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/window/geometry/top_band_hits.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a press on the top band hands to the window.
struct TopBandPressServices {
  // The enable states the bar's items are tested against.
  std::function<std::uint64_t()> quick_bar_enable;
  // Carries out a quick-bar hit; true when something changed.
  std::function<bool(QuickBarHitKind, std::size_t)> quick_bar_activate;
  // A main-menu row was chosen.
  std::function<void(std::size_t)> main_menu_item;
  // The sidebar toggle was pressed.
  std::function<void()> toggle_sidebar;
  // Opens a path as a new tab of the focused pane.
  std::function<void(std::string_view)> open_in_new_tab;
};

// Each takes the press at (x, y) (the value says whether something changed)
// or lets it go on (none).

// Quick-bar lists the press misses close; never takes the press.
std::optional<bool> close_missed_quick_bar_lists(UiState& ui, const TopBandGeometry& g, float x, float y);
// The main-menu button flips the menu; a row acts and closes it; while it
// is open, any other press only closes it.
std::optional<bool> press_main_menu(UiState& ui, const TopBandGeometry& g, float x, float y,
                                    const TopBandPressServices& s);
// A row of the bar's open overflow list or folder drop-down. With Control
// (`command`), a row that names a bookmark opens it in a new tab.
std::optional<bool> press_quick_bar_list(UiState& ui, const TopBandGeometry& g, float x, float y,
                                         const TopBandPressServices& s, bool command = false);
std::optional<bool> press_sidebar_toggle(UiState& ui, const TopBandGeometry& g, float x, float y,
                                         const TopBandPressServices& s);
// The activity button opens or closes the activity panel.
std::optional<bool> press_activity_button(UiState& ui, const TopBandGeometry& g, float x, float y);
// The bar's overflow button and items; a disabled item is taken and does
// nothing. The overflow button and action items act at once; any other item
// waits for the release, which makes the press a click or a drag of it.
// With Control (`command`), an item that names a bookmark opens it in a new
// tab.
std::optional<bool> press_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y,
                                    const TopBandPressServices& s, bool command = false);

}  // namespace quorin::ui
