#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct PreviewFrameMemory;

// The palette pages a press in the pane area can open.
enum class PalettePage : std::uint8_t {
  Install,        // the settings view with the install and integration page over it
  ViewSettings,   // the view menu's settings sub-page
  HideRules,      // the visibility page, at the first rule hiding something in the pane's folder
  PathEdit,       // path editing, starting from the pane's current location
  SettingsEntry,  // the query set to the settings entry's text
};

// A press on the batch-rename bar: none when the bar is not open on the
// pane or the press lies outside its rows; else whether it changed
// something (its buttons, its two fields, or nothing).
struct RenameBarPress {
  std::uint32_t pane_id = 0;
  float x = 0, y = 0;  // pane-local
  float pane_width = 0, pane_height = 0;
  float toolbar_reveal = 1;
};

// What the start page's card under a point asks for: the action id its
// card carries (255 for the card without one); none when no card is there.
struct WelcomeCardQuery {
  const Tab* tab = nullptr;
  Rect page;  // pane-local: below the header, above the bottom toolbar
  float x = 0, y = 0;
};

// Services of the window and of features the pane bars hand presses to.
// An empty one stands for a feature the window does not have: its press
// does nothing (and is still taken where the bar is).
struct PanePressServices {
  std::function<void(PalettePage page, std::uint32_t pane_id)> open_palette;
  // The bookmark form for a folder, anchored under a window rectangle.
  std::function<void(const fs::Location& folder, const Rect& anchor)> open_bookmark_form;
  // The caret of the pane's filter box (of the find bar's query) goes to
  // the window point.
  std::function<void(float x, float y)> filter_field_click;
  std::function<void(float x, float y)> find_field_click;
  // The caret of a preview's password box goes to the window point.
  std::function<void(float x, float y)> password_field_click;
  // A press at the window point on the pane's page-number pill opens the
  // go-to-page field (or places its caret); false when it missed the pill.
  std::function<bool(std::uint32_t pane_id, float x, float y)> press_page_pill;
  std::function<bool(std::uint32_t pane_id)> rename_bar_open;
  std::function<std::optional<bool>(const RenameBarPress&)> rename_bar_press;
  std::function<std::optional<std::uint8_t>(const WelcomeCardQuery&)> welcome_card_at;
  // Leaves the pane in the window's request for the menu of what its
  // preview follows.
  std::function<void(std::uint32_t pane_id)> request_preview_follow;
  // The sidebar's search field takes the keyboard.
  std::function<void()> focus_sidebar_search;
  // Inline expansion of every sub-folder in the focused tab; false when
  // refused.
  std::function<bool()> toggle_expand_all;
  // Opens the palette at the preview plug-in settings.
  std::function<void()> open_plugin_settings;
  // The window's per-tab preview memory, where a tab's playback lives;
  // without it the preview panels take no presses of their own.
  PreviewFrameMemory* preview_memory = nullptr;
};

}  // namespace quorin::ui
