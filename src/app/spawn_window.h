#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/app.h"
#include "store/session/window_geometry.h"
#include "store/session/window_snapshot.h"
#include "store/settings/sidebar_record.h"
#include "store/settings/columns_book.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {

// A window of the saved session: its pane tree, where it was, a location
// to open as an extra tab in it, and the position in the layout library of
// the saved layout it showed, and its sidebar.
struct RestoreRequest {
  store::WindowSnapshot snapshot;
  store::WindowGeometry geometry;
  std::optional<std::string> extra_location;
  std::optional<std::uint64_t> layout_index{};
  std::optional<store::SidebarRecord> sidebar{};
};

// A tab dragged out of a window and let go outside every window: the tab,
// the sidebar and the window's own column sets of the window it left, and
// where the new window goes and how large it is.
struct TearOffRequest {
  ui::PendingTabTransfer tab;
  std::optional<store::SidebarRecord> sidebar{};
  std::optional<store::ColumnsBook> columns{};
  store::WindowGeometry geometry{};
};

// What a new window shows: a location (the start page when none) and,
// optionally, an item in it to select; or, with `restore`, a saved window.
struct WindowRequest {
  std::optional<std::string> location;
  std::optional<std::string> item;
  std::optional<RestoreRequest> restore{};
  // A window of its own for a torn-off tab.
  std::optional<TearOffRequest> tear_off{};
};

// Makes one window (the request is used up: a torn-off tab moves into it):
// hidden at first, on the warmed-up GPU device or one of
// its own, with its UI state and its first frame, then shown (a restored
// window stays hidden: the caller shows the session's windows once all
// exist). False when the
// window or its GPU surface could not be made (nothing is added then).
bool spawn_window(App& app, platform::EventLoop& loop, WindowRequest request);

// What every new window starts from: the title, the default and minimum
// sizes at the desktop's scale, hidden.
platform::WindowAttributes new_window_attributes();

// Makes the window visible, maximised when its saved geometry asked for it
// (that request is used up here, at the first showing).
void show_window(AppWindow& window);

// Brings a window to the front and asks for a frame.
void raise_window(AppWindow& window);

// Makes the window's display the current one for every size computed next.
void make_display_current(const AppWindow& window);

}  // namespace quorin::app
