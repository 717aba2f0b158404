/*
 * Carries a tab drag beyond the window it began in. While the drag runs, follow_tab_drag finds the
 * window under the pointer and updates the hover marks there and the drag-out hint at the source;
 * once a torn-off tab is waiting, it moves that tab into the target window or requests a new one.
 * Windows are addressed by index into app.windows, and work on another window's UI is bracketed by
 * make_display_current, which ends on the source again.
 */
#include "app/tab_drag/tab_drag_across.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "app/spawn_window.h"
#include "fs/locations/location.h"
#include "platform/window/window_geometry.h"
#include "store/settings/display_scale.h"
#include "ui/window/drag/dragged_tab_arrival.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::app {

namespace {

// How far the new window's corner lies left of and above the pointer, in
// logical pixels: the torn-off tab then sits in its strip under the pointer.
constexpr double kTearOffLeft = 80.0;
// At a scale of 1.25 this is 22.5, which scaled_offset rounds to 23 physical pixels.
constexpr double kTearOffUp = 18.0;
// Without a pointer position the new window steps off its source's corner.
constexpr std::int32_t kTearOffStep = 40;

std::int32_t scaled_offset(double logical, double scale) { return static_cast<std::int32_t>(std::round(logical * scale)); }

// A close still queued in app.commands counts too, so a tab is not dropped into a window about to
// go.
bool closing(const App& app, const AppWindow& w) {
  if (w.close_requested) return true;
  const platform::WindowId id = w.window->id();
  return std::ranges::any_of(app.commands, [id](const AppCommand& command) {
    const auto* close = std::get_if<cmd::CloseWindow>(&command);
    return close != nullptr && close->window == id;
  });
}

// A window whose screen rectangle is unknown does not match, so it cannot be found as a drop
// target by position.
bool holds_point(const App& app, std::size_t index, std::int32_t x, std::int32_t y) {
  const AppWindow& w = *app.windows[index];
  if (closing(app, w)) return false;
  const auto rect = platform::window_screen_rect(*w.window);
  return rect && platform::rect_contains_screen_point(*rect, x, y);
}

// The UI scale of the display the window is on.
double window_ui_scale(const AppWindow& w) {
  const platform::DisplayInfo d = w.window->current_display();
  const auto percent = static_cast<std::uint64_t>(std::llround(d.scale * 100));
  return store::display_ui_scale(store::DisplayKey::of(d.known ? d.width : 0, d.known ? d.height : 0, percent));
}

// The screen point in the window's logical pixels; none when the window
// system does not say where the window is.
std::optional<std::pair<float, float>> window_point(const AppWindow& w, ScreenPoint p) {
  const auto rect = platform::window_screen_rect(*w.window);
  if (!rect) return std::nullopt;
  return platform::screen_to_window_point(*rect, window_ui_scale(w), p.first, p.second);
}

// While a tab of this window hovers another, this window keeps its own
// drop marks out of sight.
void set_over_other_window(AppWindow& w, bool over) {
  // Redraws only when the flag changes, since this is called repeatedly during a drag.
  if (std::exchange(w.ui.pointer_over_other_window, over) != over) w.window->request_redraw();
}

// Compares the wanted state with app.pointer_captured and calls the loop only on a change: once
// when a tab drag has started and once when it is over.
void hold_pointer_for_tab_drags(App& app, platform::EventLoop& loop, const AppWindow& w) {
  const auto* move = std::get_if<ui::capture::TabMove>(&w.ui.pointer.capture);
  const bool dragging = move != nullptr && move->started;
  if (dragging == app.pointer_captured) return;
  app.pointer_captured = dragging;
  loop.capture_pointer(dragging);
}

// The tab let go outside its window lands in the window under the pointer
// or in a window of its own.
void land_torn_tab(App& app, platform::EventLoop& loop, AppWindow& source, std::size_t source_index,
                   ui::PendingTabTransfer torn) {
  const std::optional<ScreenPoint> pointer = loop.pointer_screen_position();
  std::optional<std::size_t> target;
  // The source index goes first, so where windows overlap at the pointer the source wins and the
  // tab gets a window of its own instead of landing in the one beneath.
  if (pointer) target = window_at_screen_point(app, pointer->first, pointer->second, source_index);
  // Read now because `torn` is moved away in both branches below, while the flag is needed after
  // them.
  const bool close_source = torn.close_source;
  if (target && *target != source_index) {
    AppWindow& t = *app.windows[*target];
    make_display_current(t);
    const ui::PaneArea area = ui::pane_area_at(t.ui, ui::SurfaceSize{t.width, t.height});
    // If the target's position cannot be read, the tab lands at the target's own drag label
    // position instead.
    const auto at = window_point(t, *pointer).value_or(std::pair{t.ui.drag_label_x, t.ui.drag_label_y});
    ui::move_dragged_tab(t.ui, std::move(torn), area, at.first, at.second, ui::window_load_starters(t.ui));
    raise_window(t);
  } else {
    make_display_current(source);
    WindowRequest request;
    request.tear_off = TearOffRequest{
        .tab = std::move(torn),
        .sidebar = ui::session_window(source.ui).sidebar,
        .columns = source.ui.window_columns,
        .geometry = tear_off_geometry(pointer, store::effective_ui_scale(), {source.width, source.height},
                                      source.window->outer_position()),
    };
    // A window that cannot be made reports itself; the tab goes with it.
    (void)spawn_window(app, loop, std::move(request));
  }
  // Hover marks go from every window, the target included, because the drag is over.
  clear_drag_hover_all(app, std::nullopt);
  source.ui.pointer_over_other_window = false;
  source.ui.drag_out_hint = false;
  if (close_source) {
    // The close is queued, not carried out here, so `source` can still be used below; closing()
    // already rules the window out as a target.
    app.commands.emplace_back(cmd::CloseWindow{source.window->id()});
  } else {
    source.window->request_redraw();
  }
  make_display_current(source);
}

// The pointer is over the source window itself (or the tab may not leave
// it): nothing shows elsewhere.
void drag_stays_home(App& app, std::size_t source_index) {
  clear_drag_hover_all(app, std::nullopt);
  set_drag_out_hint(app, source_index, false);
  set_over_other_window(*app.windows[source_index], false);
}

void follow_dragged_tab(App& app, platform::EventLoop& loop, std::size_t source_index,
                        const ui::capture::TabMove& move) {
  AppWindow& source = *app.windows[source_index];
  const ui::Pane* pane = ui::find_pane_cached(source.ui, move.pane_id);
  // The drag's pane or tab index may no longer match the window's contents, in which case there is
  // nothing to follow.
  if (pane == nullptr || move.tab_index >= pane->tabs.size()) return;
  const ui::Tab& tab = pane->tabs[move.tab_index];
  const std::string name = tab.display_name_label.text;
  const bool section = fs::is_sidebar_section_location(tab.location);
  const auto* root = std::get_if<ui::Pane>(&source.ui.pane_root.value);
  // A window whose root is one pane holding a single tab has nothing to leave behind, so that tab
  // gets no tear-off hint. With a split root the pane lookup is null and the tab may leave, unless
  // it is a sidebar section.
  const bool can_leave = (root == nullptr || root->tabs.size() != 1) && !section;

  const std::optional<ScreenPoint> pointer = loop.pointer_screen_position();
  std::optional<std::size_t> target;
  if (pointer) target = window_at_screen_point(app, pointer->first, pointer->second, source_index);
  if (pointer && target) {
    // A sidebar section stays in its window, so hovering another window is treated like hovering
    // the source.
    if (*target == source_index || section) {
      drag_stays_home(app, source_index);
      return;
    }
    set_drag_out_hint(app, source_index, true);
    set_over_other_window(source, true);
    // The target is spared, since clearing its hover just before showing it again would cause
    // needless redraws.
    clear_drag_hover_all(app, target);
    AppWindow& t = *app.windows[*target];
    if (const auto at = window_point(t, *pointer)) {
      make_display_current(t);
      if (ui::show_foreign_tab_hover(t.ui, name, app.tab_context, at->first, at->second)) t.window->request_redraw();
      make_display_current(source);
    }
    return;
  }
  // Without a screen position, the source's own pointer position decides whether the drag is still
  // inside. It is in logical pixels and the window size is not, hence the scaling: 800 at scale
  // 1.5 is 1200, inside a width of 1280.
  if (!pointer) {
    const double scale = window_ui_scale(source);
    const double x = source.ui.pointer_x * scale;
    const double y = source.ui.pointer_y * scale;
    if (x >= 0 && y >= 0 && x < source.width && y < source.height) {
      drag_stays_home(app, source_index);
      return;
    }
  }
  // Reached when no window is under the pointer: letting go here would open a new window, so the
  // hint depends on whether the tab may leave.
  set_drag_out_hint(app, source_index, can_leave);
  set_over_other_window(source, false);
  clear_drag_hover_all(app, std::nullopt);
}

}  // namespace

store::WindowGeometry tear_off_geometry(std::optional<ScreenPoint> pointer, double ui_scale,
                                        std::pair<std::uint32_t, std::uint32_t> source_inner,
                                        std::optional<ScreenPoint> source_outer) {
  // Starts as a size without a position, which stands if neither the pointer nor the source's
  // corner is known. Each side is kept to at least 1.
  store::WindowGeometry g{.kind = store::GeometryKind::SizeOnly,
                          .width = std::max(source_inner.first, 1u),
                          .height = std::max(source_inner.second, 1u),
                          .maximised = false};
  if (pointer) {
    g.kind = store::GeometryKind::PositionAndSize;
    // With the pointer at (1000, 500) and a scale of 1.5, the offsets are 120 and 27, which puts
    // the corner at (880, 473).
    g.x = pointer->first - scaled_offset(kTearOffLeft, ui_scale);
    g.y = pointer->second - scaled_offset(kTearOffUp, ui_scale);
  } else if (source_outer) {
    g.kind = store::GeometryKind::PositionAndSize;
    g.x = source_outer->first + kTearOffStep;
    g.y = source_outer->second + kTearOffStep;
  }
  return g;
}

std::optional<std::size_t> window_at_screen_point(const App& app, std::int32_t x, std::int32_t y, std::size_t first) {
  // An index past the end is allowed for `first`; the search then simply goes through the windows
  // in order.
  if (first < app.windows.size() && holds_point(app, first, x, y)) return first;
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    if (i != first && holds_point(app, i, x, y)) return i;
  }
  return std::nullopt;
}

void set_drag_out_hint(App& app, std::size_t window, bool on) {
  // Unlike the plain indexing elsewhere, at() throws when the index is out of range.
  AppWindow& w = *app.windows.at(window);
  if (std::exchange(w.ui.drag_out_hint, on) != on) w.window->request_redraw();
}

void clear_drag_hover_all(App& app, std::optional<std::size_t> leave_alone) {
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    // An empty optional equals no index, so passing none clears every window.
    if (leave_alone == i) continue;
    if (ui::clear_drag_hover(app.windows[i]->ui)) app.windows[i]->window->request_redraw();
  }
}

void follow_tab_drag(App& app, platform::EventLoop& loop, std::size_t source) {
  if (source >= app.windows.size()) return;
  AppWindow& w = *app.windows[source];
  // Comes before the torn tab is handled, because that path returns early and a finished drag must
  // still give up the pointer capture.
  hold_pointer_for_tab_drags(app, loop, w);
  // Taking the tab out of the UI state as it is read makes it land once, even though this function
  // runs again later.
  if (auto torn = std::exchange(w.ui.torn_tab, std::nullopt)) {
    land_torn_tab(app, loop, w, source, std::move(*torn));
    return;
  }
  const auto* move = std::get_if<ui::capture::TabMove>(&w.ui.pointer.capture);
  if (move != nullptr && move->started) {
    follow_dragged_tab(app, loop, source, *move);
  } else if (w.ui.drag_out_hint || w.ui.pointer_over_other_window) {
    // The drag ended inside its window (or was cancelled): what it showed
    // elsewhere goes.
    drag_stays_home(app, source);
  }
}

}  // namespace quorin::app
