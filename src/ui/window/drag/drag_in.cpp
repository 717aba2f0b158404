/*
 * Handles files dragged in from another program: it turns dropped text into plain local paths,
 * finds the folder under the pointer, chooses between copy, move, link and ask, and words the log
 * line of a refusal. drag_in_target resolves the folder first and then chooses the action, since
 * the choice can depend on both being on one volume. Drops wait in DragInShared and are taken out
 * under its mutex, which empties the slot. drag_in_entered clears the refusal bits that
 * drag_in_refusal_line sets during a drag.
 */
#include "ui/window/drag/drag_in.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "base/log.h"
#include "file_clipboard/file_url.h"
#include "platform/process/pty_process.h"
#include "platform/window/window_event.h"
#include "store/settings/settings_table.h"
#include "ui/window/drag/discard_staging.h"
#include "ui/window/drag/drop_source.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

std::optional<dev_t> device_of(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link counts as being on its target's device.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return st.st_dev;
}

}  // namespace

std::array<bool, 4> drag_in_flags(std::uint32_t modifier_flags) {
  return {(modifier_flags & platform::kModControl) != 0, (modifier_flags & platform::kModShift) != 0,
          (modifier_flags & platform::kModCommand) != 0, (modifier_flags & platform::kModOption) != 0};
}

bool same_volume(std::span<const std::string> paths, const std::string& folder) {
  const std::optional<dev_t> target = device_of(folder);
  // This must come before the loop: two failed lookups are both empty and would compare equal,
  // making an unreadable folder and path look like one volume.
  if (!target) return false;
  for (const std::string& path : paths) {
    if (device_of(path) != target) return false;
  }
  return true;
}

// The first rule that matches wins: the forced action, Alt, Super, Control, Shift, the source's
// default, then the setting. Control with Shift links, for example, while Control with Alt asks
// because Alt is tested earlier.
DropAction drag_in_action(const DragInEvent& event, bool same_volume, std::uint8_t plain_setting) {
  if (event.forced == 1) return DropAction::Copy;
  if (event.forced != 0) return DropAction::Ask;
  const auto& f = event.flags;
  if (f[3]) return DropAction::Ask;
  if (f[2]) return DropAction::Link;
  if (f[0]) return f[1] ? DropAction::Link : DropAction::Copy;
  if (f[1]) return DropAction::Move;
  // The value 255, which stands for no default, fails this range test and leaves the choice to the
  // setting.
  if (event.default_action <= static_cast<std::uint8_t>(DropAction::Ask)) {
    return static_cast<DropAction>(event.default_action);
  }
  if (plain_setting > 1) return DropAction::Ask;
  return same_volume ? DropAction::Move : DropAction::Copy;
}

DragInTarget drag_in_target(const UiState& ui, const DragInEvent& event, const PaneArea& area) {
  if (event.paths.empty()) return {std::unexpected(DropRefusal::NothingToDrop), DropAction::Copy};
  // Another program's items count as coming from the folders they lie in.
  OtherProgramSource source{make_drop_source(event.paths, event.x, event.y, 0, 0).folders};
  DropTargetResult target = drop_target_at(ui, source, event.paths, area, event.x, event.y);
  if (!target) return {std::move(target), DropAction::Copy};
  // A forced event is settled before the volume is looked at, so testing it first spares a stat
  // call for the folder and the paths.
  const bool same = event.forced == 0 && same_volume(event.paths, target->folder);
  const DropAction action = drag_in_action(event, same, store::drag_action_plain());
  return {std::move(target), action};
}

std::optional<std::string> dropped_path(std::string_view raw) {
  if (raw.empty() || raw.front() != '/' || raw.find('\0') != std::string_view::npos) return std::nullopt;
  // Normalizing works on the text alone and does not touch the disk. It keeps a trailing slash,
  // which leaves an empty file name, so the parent is taken: "/a/x/../b/" becomes "/a/b/" and then
  // "/a/b".
  std::filesystem::path path = std::filesystem::path(raw).lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  const std::string name = path.filename().string();
  // The root has no file name and is its own parent, so it ends up here with an empty name;
  // "/a/.." normalizes to "/" and is refused the same way.
  if (name.empty() || name == "." || name == ".." || path == path.root_path()) return std::nullopt;
  return path.string();
}

std::expected<std::string, std::string> accept_dropped_item(std::string_view raw) {
  if (raw.find('\0') != std::string_view::npos) return std::unexpected(std::string("holds a NUL byte"));
  std::string path(raw);
  if (raw.starts_with("file:")) {
    auto decoded = file_clipboard::path_from_file_url(raw, platform::host_name());
    if (!decoded) return std::unexpected(decoded.error() == "not a file URL" ? std::string("not an absolute local path")
                                                                             : decoded.error());
    path = std::move(*decoded);
  } else if (raw.find("://") != std::string_view::npos || !raw.starts_with('/')) {
    return std::unexpected(std::string("not an absolute local path"));
  }
  // A decoded URL goes through the same check as a plain path, because it may still name the root,
  // and a NUL byte could appear only after decoding.
  std::optional<std::string> plain = dropped_path(path);
  if (!plain) return std::unexpected(std::string("not an absolute local path"));
  return *plain;
}

std::optional<DroppedFiles> take_dropped_files(DragInShared& shared) {
  const std::lock_guard lock(shared.mutex);
  // The exchange empties the slot while the lock is held, so a second call gets none instead of
  // the same drop again.
  return std::exchange(shared.dropped, std::nullopt);
}

std::optional<PromisedDrop> drag_in_take_drop(DragInShared& shared) {
  const std::lock_guard lock(shared.mutex);
  return std::exchange(shared.promised, std::nullopt);
}

void drag_in_entered(UiState& ui) { ui.drag_in.logged_refusals = 0; }

bool drag_in_leave(UiState& ui) { return std::exchange(ui.drag_in.hover, std::nullopt).has_value(); }

std::optional<std::string> drag_in_refusal_line(DragInState& state, std::uint8_t reason, DragInPhase phase,
                                                std::optional<std::pair<float, float>> position) {
  // Each reason below 8 has its own bit, so reason 3 sets bit value 8 and stays quiet until the
  // next drag enters. Higher reasons do not fit the eight bits and are logged every time, as are
  // refusals at a drop.
  if (phase == DragInPhase::Hover && reason < 8) {
    const auto bit = static_cast<std::uint8_t>(1U << reason);
    if ((state.logged_refusals & bit) != 0) return std::nullopt;
    state.logged_refusals |= bit;
  }
  const std::string_view name = drop_refusal_name(static_cast<DropRefusal>(reason));
  const std::string where = position ? "at (" + std::to_string(std::lround(position->first)) + ", " +
                                           std::to_string(std::lround(position->second)) + ") px"
                                     : std::string("the focused pane was used");
  return std::string("[quorin::ui::drag::drag_in] drag-in ") + (phase == DragInPhase::Hover ? "hover" : "drop") +
         " refused: reason " + std::to_string(reason) + " (" + std::string(name.empty() ? "?" : name) + "), " + where;
}

void log_drag_in_refusal(UiState& ui, std::uint8_t reason, DragInPhase phase,
                         std::optional<std::pair<float, float>> position) {
  if (auto line = drag_in_refusal_line(ui.drag_in, reason, phase, position)) base::log_warn(*line);
}

void cancel_pending_drop(UiState& ui, std::string_view reason) {
  SmallMenu& menu = ui.small_menus.drop_confirm;
  if (!menu.open) return;
  base::log_warn("[quorin::ui::menus_bridge] drop confirmation menu closed (" + std::string(reason) +
                 "); the kept drop is discarded");
  menu.open = false;
  menu.anchor_x = 0;
  menu.anchor_y = 0;
  // The drop is moved out of the state before its staging folder is discarded, so the state no
  // longer refers to that folder.
  const std::optional<PendingDrop> drop = std::exchange(ui.drag_in.pending_drop, std::nullopt);
  if (drop) discard_staging(drop->staging_folder, reason);
}

}  // namespace quorin::ui
