#include "app/events/drag_in_events.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "app/events/drag_in_description.h"
#include "app/events/text_input.h"
#include "base/log.h"
#include "fs/locations/location.h"
#include "ops/paste_job.h"

namespace quorin::app {

namespace {

bool is_folder_on_disk(const std::string& path) {
  std::error_code ec;
  return fs::is_absolute_real_path(path) && std::filesystem::is_directory(path, ec);
}

}  // namespace

bool drag_in_hovered(ui::UiState& ui, ui::DragInShared& shared, const ui::DragInEvent& event,
                     const ui::PaneArea& area) {
  ui::DragInTarget found = ui::drag_in_target(ui, event, area);
  if (!found.target) {
    ui::log_drag_in_refusal(ui, static_cast<std::uint8_t>(found.target.error()), ui::DragInPhase::Hover,
                            std::pair{event.x, event.y});
    ui::drag_in_set_feedback(shared, 0, {});
    return ui::drag_in_leave(ui);
  }
  ui::drag_in_set_feedback(shared, ui::drop_effect_code(found.action),
                           drag_in_description(found.action, found.target->folder).text);
  const bool changed = !ui.drag_in.hover || ui.drag_in.hover->target != *found.target ||
                       ui.drag_in.hover->action != found.action;
  ui.drag_in.hover = ui::DragInHover{std::move(*found.target), found.action};
  return changed;
}

void file_dropped(AppWindow& w, std::string path) {
  // Dropped names are outside input: only plain absolute paths go on.
  std::optional<std::string> plain = ui::dropped_path(path);
  if (!plain) return;
  const std::lock_guard lock(w.drag_in_shared.mutex);
  if (!w.drag_in_shared.dropped) {
    w.drag_in_shared.dropped = ui::DroppedFiles{.paths = {},
                                                .x = static_cast<float>(w.ui.pointer_x),
                                                .y = static_cast<float>(w.ui.pointer_y),
                                                .modifiers = w.ui.keyboard.modifiers};
  }
  w.drag_in_shared.dropped->paths.push_back(std::move(*plain));
}

void drop_completed(AppWindow& w) {
  std::optional<ui::DroppedFiles> dropped = ui::drag_in_take_drop(w.drag_in_shared);
  if (!dropped) return;
  // Each drop is a drag of its own: no hover came before it.
  ui::drag_in_entered(w.ui);
  ui::drag_in_leave(w.ui);
  const ui::DragInEvent event{.paths = std::move(dropped->paths),
                              .x = dropped->x,
                              .y = dropped->y,
                              .flags = ui::drag_in_flags(dropped->modifiers)};
  ui::DragInTarget found = ui::drag_in_target(w.ui, event, window_pane_area(w));
  if (!found.target) {
    ui::log_drag_in_refusal(w.ui, static_cast<std::uint8_t>(found.target.error()), ui::DragInPhase::Drop,
                            std::pair{event.x, event.y});
    return;
  }
  ui::DropTarget& target = *found.target;
  switch (found.action) {
    case ui::DropAction::Copy:
    case ui::DropAction::Move:
      if (!is_folder_on_disk(target.folder)) {
        base::log_warn("[quorin::ui::drag::drag_in] drop into " + target.folder + " refused: not a folder on disk");
        return;
      }
      ops::paste_files(target.folder, {event.paths.begin(), event.paths.end()}, found.action == ui::DropAction::Move,
                       [wake = w.ui.wake] {
                         if (wake && *wake) (*wake)();
                       });
      return;
    case ui::DropAction::Link:
      base::log_warn("[quorin::ui::drag::drag_in] link drop of " + std::to_string(event.paths.size()) +
                     " item(s) into " + target.folder + " is not carried out");
      return;
    case ui::DropAction::Ask: {
      // A drop still waiting for its answer gives way to the new one.
      ui::cancel_pending_drop(w.ui, "a new drop");
      ui::SmallMenu& menu = w.ui.small_menus.drop_confirm;
      menu.open = true;
      menu.anchor_x = event.x;
      menu.anchor_y = event.y;
      w.ui.drag_in.pending_drop = ui::PendingDrop{.items = event.paths, .target = std::move(target), .staging_folder = {}};
      w.window->request_redraw();
      return;
    }
  }
}

}  // namespace quorin::app
