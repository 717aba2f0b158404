/*
 * Takes files dropped from another program from the window's events to a pending operation.
 * Accepted items gather in drag_in_shared.dropped, and completing the drop moves them, with point
 * and modifiers, to queued_drops. The DragIn user event then empties that queue, resolves each
 * drop to a target and leaves a confirmation menu or a pending drag-in, after which the pump runs
 * once per window.
 */
#include "app/events/drag_in_events.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "app/drag_in/drag_in_pump.h"
#include "app/spawn_window.h"
#include "platform/process/private_temp_dir.h"
#include "store/settings/display_scale.h"
#include "base/log.h"
#include "base/push_unique_path.h"
#include "fs/locations/location.h"
#include "ops/transfer/paste_job.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::app {

namespace {

bool is_folder_on_disk(const std::string& path) {
  // With an error_code the check answers false for a missing or unreadable folder instead of
  // throwing.
  std::error_code ec;
  return fs::is_absolute_real_path(path) && std::filesystem::is_directory(path, ec);
}

}  // namespace

void drop_began(AppWindow& w) { (void)ui::take_dropped_files(w.drag_in_shared); }

void file_dropped(AppWindow& w, std::string_view item) {
  // Dropped items are outside input: only local files go on.
  std::expected<std::string, std::string> path = ui::accept_dropped_item(item);
  if (!path) {
    // At most the first 200 bytes of the item are logged, which bounds the line whatever the
    // sender passes.
    base::log_warn("[quorin::ui::drag::drag_in] dropped item refused (" + path.error() + "): " +
                   std::string(item.substr(0, 200)));
    return;
  }
  const std::lock_guard lock(w.drag_in_shared.mutex);
  // The list is made by the first accepted item, so a refused item does not create one.
  if (!w.drag_in_shared.dropped) w.drag_in_shared.dropped = ui::DroppedFiles{};
  // A sender may list a file twice; it is dropped once.
  base::push_unique_path(w.drag_in_shared.dropped->paths, std::move(*path));
}

bool drop_completed(AppWindow& w, const platform::ev::DropComplete& done) {
  std::optional<ui::DroppedFiles> dropped = ui::take_dropped_files(w.drag_in_shared);
  // A drop whose point is unknown lands nowhere.
  if (!dropped || dropped->paths.empty() || !done.has_point) {
    ui::drag_in_leave(w.ui);
    return false;
  }
  // The point is divided by the UI scale to reach layout units: x 300 at scale 1.5 becomes 200.
  const float scale = store::effective_ui_scale();
  dropped->x = static_cast<float>(done.x / scale);
  dropped->y = static_cast<float>(done.y / scale);
  dropped->modifiers = done.modifiers;
  const std::lock_guard lock(w.drag_in_shared.mutex);
  w.drag_in_shared.queued_drops.push_back(std::move(*dropped));
  return true;
}

namespace {

std::string_view operation_name(ui::DropAction action) {
  switch (action) {
    case ui::DropAction::Copy: return "copy";
    case ui::DropAction::Move: return "move";
    case ui::DropAction::Link: return "link";
    case ui::DropAction::Ask: return "confirm";
  }
  return "copy";
}

// Ask is listed to complete the switch; land_drop has returned for it before it calls this.
ui::DragInOperation pending_operation(ui::DropAction action) {
  switch (action) {
    case ui::DropAction::Move: return ui::DragInOperation::Move;
    case ui::DropAction::Link: return ui::DragInOperation::Link;
    case ui::DropAction::Copy:
    case ui::DropAction::Ask: return ui::DragInOperation::Copy;
  }
  return ui::DragInOperation::Copy;
}

void log_record(base::LogLevel level, std::string line) { base::log_record(level, line); }

}  // namespace

// Resolves the drop's point to a target, then refuses it, asks for confirmation or stores a
// pending drag-in. The result also covers hover state cleared at the start, so a refused drop can
// still need a redraw.
bool land_drop(ui::UiState& ui, const ui::DroppedFiles& drop, const ui::PaneArea& area,
               const std::function<void(base::LogLevel, std::string)>& log) {
  // Each drop is a drag of its own: no hover came before it.
  ui::drag_in_entered(ui);
  bool changed = ui::drag_in_leave(ui);
  const ui::DragInEvent event{
      .paths = drop.paths, .x = drop.x, .y = drop.y, .flags = ui::drag_in_flags(drop.modifiers)};
  ui::DragInTarget found = ui::drag_in_target(ui, event, area);
  if (!found.target) {
    ui::log_drag_in_refusal(ui, static_cast<std::uint8_t>(found.target.error()), ui::DragInPhase::Drop,
                            std::pair{event.x, event.y});
    return changed;
  }
  // This refers into found and is moved from when the action is Ask, so the log line that reads
  // the folder has to come first.
  ui::DropTarget& target = *found.target;
  log(base::LogLevel::Info, "[quorin::ui::drag::drag_in] 拖入[落定]：" + std::string(operation_name(found.action)) +
                                " " + std::to_string(event.paths.size()) + " 项 → " + target.folder);
  if (found.action == ui::DropAction::Ask) {
    // A drop still waiting for its answer gives way to the new one.
    ui::cancel_pending_drop(ui, "a new drop");
    ui::ask_drop_confirmation(ui, ui::PendingDrop{.items = event.paths, .target = std::move(target), .staging_folder = {}},
                              event.x, event.y, false);
    return true;
  }
  // Ask has returned by now; this check covers the drops that go to the pump without a question.
  if (!is_folder_on_disk(target.folder)) {
    log(base::LogLevel::Warn,
        "[quorin::ui::drag::drag_in] drop into " + target.folder + " refused: not a folder on disk");
    return changed;
  }
  ui.drag_in.pending_drag_in = ui::PendingDragIn{.destination = target.folder,
                                                 .items = event.paths,
                                                 .x = event.x,
                                                 .y = event.y,
                                                 .promise_mode = 0,
                                                 .operation = pending_operation(found.action)};
  return true;
}

ui::StartDropPaste window_drop_paste(const AppWindow& w) {
  // The callback keeps a copy of the wake handle and no reference to the window, so it does not
  // depend on how long w lives.
  return [wake = w.ui.wake](ops::PasteRequest request, std::optional<std::string> staging) {
    spawn_staged_paste(std::move(request), std::move(staging), [wake] {
      if (wake && *wake) (*wake)();
    });
  };
}

bool pump_drag_in(AppWindow& w) {
  const DragInPumpContext context{
      .temp_root = platform::system_temp_root(),
      .pid = static_cast<int>(::getpid()),
      .start_paste = window_drop_paste(w),
      .log = log_record,
  };
  return drag_in_pump(w.ui, w.drag_in_shared, context);
}

void land_queued_drops(App& app) {
  for (auto& wp : app.windows) {
    AppWindow& w = *wp;
    std::vector<ui::DroppedFiles> drops;
    {
      // The queue is swapped out under the lock, which ends with this block, so landing does its
      // disk checks and logging without holding it.
      const std::lock_guard lock(w.drag_in_shared.mutex);
      drops = std::exchange(w.drag_in_shared.queued_drops, {});
    }
    make_display_current(w);
    bool changed = false;
    for (const ui::DroppedFiles& drop : drops) {
      // The |= evaluates its right side even when changed is already true, so each queued drop is
      // landed.
      changed |= land_drop(w.ui, drop, ui::pane_area_at(w.ui, {w.width, w.height}), log_record);
    }
    // The pump runs for windows without a queued drop too, so earlier pending work also moves on.
    changed |= pump_drag_in(w);
    if (changed) w.window->request_redraw();
  }
}

}  // namespace quorin::app
