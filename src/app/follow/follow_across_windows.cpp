/*
 * Lets a preview in one window follow a group of another. A followed group is named by its
 * window's serial and its pane id, while the numbers put on screen are positions plus one, worked
 * out again from app.windows on each call. The update walks the windows twice: the first walk
 * gathers the followed groups and the pointed-at one, the second gives each window its share, so
 * no window is served from a half-filled list. Menu requests and restored follows wait in the
 * windows' UI state until the functions here take them out.
 */
#include "app/follow/follow_across_windows.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/spawn_window.h"
#include "store/settings/display_scale.h"
#include "ui/window/follow/follow_menu_open.h"
#include "ui/window/follow/follow_walks.h"
#include "ui/window/walks/preview_walks.h"

namespace quorin::app {

namespace {

using ui::WindowGroup;

// The group whose badge the pointer is on, in the first window where it is
// on one; it counts only while a preview follows that group from elsewhere.
std::optional<WindowGroup> hovered_badge_group(const App& app, const std::vector<WindowGroup>& targets) {
  for (const auto& w : app.windows) {
    const std::optional<std::uint32_t> pane = w->ui.hover.badge;
    if (!pane) continue;
    const WindowGroup group{w->ui.window_serial, *pane};
    // A badge that nobody follows ends the search here: later windows are not asked, even if one
    // of them has a followed badge under its hover.
    if (std::ranges::find(targets, group) == targets.end()) return std::nullopt;
    return group;
  }
  return std::nullopt;
}

// The result is a position in app.windows, good only until that list changes; the serial is what
// may be kept between calls.
std::optional<std::size_t> window_of_serial(const App& app, std::uint64_t serial) {
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    if (app.windows[i]->ui.window_serial == serial) return i;
  }
  return std::nullopt;
}

// What each followed group offers now, with its window's and its own
// number; nothing, numbered 0, for a group or window that is gone.
std::vector<ui::SourceItem> sources_of(const App& app, const std::vector<WindowGroup>& targets) {
  std::vector<ui::SourceItem> sources;
  sources.reserve(targets.size());
  for (const WindowGroup& t : targets) {
    ui::SourceItem source{.source = ui::FollowSource{t.window_serial, t.pane_id}};
    if (const auto index = window_of_serial(app, t.window_serial)) {
      const ui::UiState& ui = app.windows[*index]->ui;
      const std::vector<std::uint32_t> ids = ui::window_group_ids(ui);
      if (const auto at = std::ranges::find(ids, t.pane_id); at != ids.end()) {
        // Numbers count from 1, which leaves 0 free for a missing group: the second group of the
        // third window gets 3 and 2.
        source.window_number = static_cast<std::uint32_t>(*index + 1);
        source.group_number = static_cast<std::uint32_t>(at - ids.begin() + 1);
        source.item = ui::group_offered_item(ui, t.pane_id);
      }
    }
    // Pushed even when the lookup failed, so the list keeps one entry per target, in the targets'
    // order.
    sources.push_back(std::move(source));
  }
  return sources;
}

ui::FollowState follow_state_of(const ui::UiState& ui, std::size_t index, const std::vector<WindowGroup>& targets,
                                const std::optional<WindowGroup>& highlight,
                                const std::optional<WindowGroup>& hovered_badge) {
  ui::FollowState state;
  // The window that owns the hovered badge is left out, since for it the group is not remote.
  if (hovered_badge && hovered_badge->window_serial != ui.window_serial) state.remote_hover = hovered_badge;
  for (const WindowGroup& t : targets) {
    if (t.window_serial == ui.window_serial) state.followed_groups.push_back(t.pane_id);
  }
  if (highlight && highlight->window_serial == ui.window_serial) state.highlight_group = highlight->pane_id;
  state.any_remote = !targets.empty();
  // The number drops to 0 when no remote follow is left. The first such follow therefore changes
  // the state of all windows, and the comparison in update_follow_state redraws them all.
  state.window_number = state.any_remote ? static_cast<std::uint32_t>(index + 1) : 0;
  return state;
}

}  // namespace

void update_follow_state(App& app) {
  // Must come first: both walks below read app.previews.of_window, which this call brings in line
  // with the windows.
  app.previews.update(app.windows.size(), [&](std::size_t i) -> ui::UiState& { return app.windows[i]->ui; });
  std::vector<WindowGroup> targets;
  std::optional<WindowGroup> highlight;
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    AppWindow& w = *app.windows[i];
    // Asking a window to redraw twice in one step draws it once.
    if (ui::note_window_follows(w.ui, app.previews.of_window(i), targets, app.tab_context)) w.window->request_redraw();
    // The first window with a pointed-at group wins; later ones cannot replace it.
    if (!highlight) highlight = ui::pointed_remote_group(w.ui);
  }
  const std::optional<WindowGroup> hovered_badge = hovered_badge_group(app, targets);
  const std::vector<ui::SourceItem> sources = targets.empty() ? std::vector<ui::SourceItem>{} : sources_of(app, targets);
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    AppWindow& w = *app.windows[i];
    bool changed = false;
    // Compared before it is stored, so a window whose state stayed the same asks for no redraw
    // here.
    if (ui::FollowState next = follow_state_of(w.ui, i, targets, highlight, hovered_badge); next != w.ui.follow_state) {
      w.ui.follow_state = std::move(next);
      changed = true;
    }
    // Runs whether or not the state changed above, because a followed group can offer a new item
    // while the numbers and highlights stay as they were.
    if (!sources.empty() && ui::take_followed_items(w.ui, app.previews.of_window(i), sources, app.tab_context)) {
      changed = true;
    }
    if (changed) w.window->request_redraw();
  }
}

void build_follow_menu(App& app) {
  std::vector<std::pair<std::size_t, std::uint32_t>> requests;
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    // Taking the request out clears it, so a menu is opened once per request and not again on the
    // next pass.
    if (auto pane = std::exchange(app.windows[i]->ui.follow_menu_request, std::nullopt)) requests.emplace_back(i, *pane);
  }
  for (const auto& [index, pane_id] : requests) {
    std::vector<ui::OtherWindowGroups> others;
    for (std::size_t other = 0; other < app.windows.size(); ++other) {
      // The window's own groups are left out, but the others keep their real positions: with three
      // windows, the menu of the second lists windows 1 and 3.
      if (other == index) continue;
      others.push_back(ui::OtherWindowGroups{.serial = app.windows[other]->ui.window_serial,
                                             .number = static_cast<std::uint32_t>(other + 1),
                                             .groups = ui::window_group_ids(app.windows[other]->ui)});
    }
    AppWindow& w = *app.windows[index];
    // The size conversion below takes no scale argument, so this window's display has to be the
    // current one before it runs.
    make_display_current(w);
    const auto logical = store::to_logical_size(w.width, w.height);
    ui::open_follow_menu(w.ui, pane_id, static_cast<float>(logical.width), static_cast<float>(logical.height), others,
                         app.tab_context);
    w.window->request_redraw();
  }
}

void resolve_remote_follows(App& app) {
  for (std::size_t i = 0; i < app.windows.size(); ++i) {
    ui::UiState& ui = app.windows[i]->ui;
    // The list is emptied as it is taken, so a follow that gets dropped below is not tried again.
    for (const ui::PendingRemoteFollow& p : std::exchange(ui.pending_remote_follows, {})) {
      if (p.window_index >= app.windows.size()) continue;
      const ui::UiState& followed = app.windows[static_cast<std::size_t>(p.window_index)]->ui;
      const std::vector<std::uint32_t> ids = ui::window_group_ids(followed);
      if (p.group_index >= ids.size()) continue;
      fs::PreviewFollow target;
      target.kind = fs::PreviewFollow::Kind::Group;
      // Turns a saved position into a live id: window index 1 with group index 0 names the first
      // group of the second window. Both indexes were checked against the lists above.
      target.pane_id = ids[static_cast<std::size_t>(p.group_index)];
      // A follow that names its own window leaves remote_window unset and so becomes a plain
      // follow within the window.
      if (p.window_index != i) target.remote_window = followed.window_serial;
      ui::set_restored_follow(ui, p.pane_id, p.tab_index, std::move(target));
    }
  }
}

}  // namespace quorin::app
