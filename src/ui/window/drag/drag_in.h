#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/window/state/drag_in_state.h"
#include "ui/window/drag/drop_target.h"

namespace quorin::ui {

struct UiState;
struct PaneArea;

// One hover or drop of files dragged in from another program. Flags, in
// order: 0 Control, 1 Shift, 2 Super, 3 Alt.
struct DragInEvent {
  std::vector<std::string> paths;
  float x = 0, y = 0;  // logical window pixels
  std::array<bool, 4> flags{};
  std::uint8_t forced = 0;            // 0 none, 1 copy, other: ask
  std::uint8_t default_action = 255;  // a DropAction, 255 none
};
std::array<bool, 4> drag_in_flags(std::uint32_t modifier_flags);

struct DragInTarget {
  DropTargetResult target;
  DropAction action = DropAction::Copy;
};

// Every path and the folder examined and on one device; any failure: false.
bool same_volume(std::span<const std::string> paths, const std::string& folder);
// The action the modifiers, the forced and default actions and the plain
// drag setting (copy 0, move 1, confirm 2) choose.
DropAction drag_in_action(const DragInEvent& event, bool same_volume, std::uint8_t plain_setting);
DragInTarget drag_in_target(const UiState& ui, const DragInEvent& event, const PaneArea& area);

// A path another program dropped, made plain: absolute, lexically normal,
// no trailing slash and ending in a real name; none for anything else
// (a relative path, a root, a "." or ".." end, a NUL byte).
std::optional<std::string> dropped_path(std::string_view raw);

// An item another program dropped, judged: a plain absolute local path
// (dropped_path) or a "file://" URI with no host, "localhost" or this
// machine's name, decoded
// byte for byte; anything else (another scheme, a remote host, a NUL byte,
// a relative path) is refused with a reason.
std::expected<std::string, std::string> accept_dropped_item(std::string_view raw);

// Files left by the window system at a drop; the point in logical window
// pixels.
struct DroppedFiles {
  std::vector<std::string> paths;
  float x = 0, y = 0;
  std::uint32_t modifiers = 0;
};

// Files another program promises to write only when asked: each entry's
// name is a relative path as that program gives it. The provider writes
// one entry's content into the open, new file; true on success.
struct PromisedEntry {
  std::string name;
  bool directory = false;
};
using PromiseProvider = std::function<bool(const PromisedEntry& entry, int fd)>;
struct PromisedDrop {
  std::vector<PromisedEntry> entries;
  PromiseProvider provider;
};

// Shared with the window-system side; the lock is held only for a store or
// a take.
struct DragInShared {
  std::mutex mutex;
  // The files of a drop still being reported, then the whole drops that
  // wait for the drag-in user event.
  std::optional<DroppedFiles> dropped;
  std::vector<DroppedFiles> queued_drops;
  std::optional<PromisedDrop> promised;
};
// The files of the drop being reported, taken out.
std::optional<DroppedFiles> take_dropped_files(DragInShared& shared);
// The promised files a drop left, taken out.
std::optional<PromisedDrop> drag_in_take_drop(DragInShared& shared);

// A new drag entered the window: its refusals are logged afresh.
void drag_in_entered(UiState& ui);
// Takes the hover record out; true when there was one (the window redraws).
bool drag_in_leave(UiState& ui);

enum class DragInPhase : std::uint8_t { Hover, Drop };
// The line a refusal is logged with, or none when a hover refusal of this
// reason was already logged this drag. Without a position the focused pane
// was used.
std::optional<std::string> drag_in_refusal_line(DragInState& state, std::uint8_t reason, DragInPhase phase,
                                                std::optional<std::pair<float, float>> position);
void log_drag_in_refusal(UiState& ui, std::uint8_t reason, DragInPhase phase,
                         std::optional<std::pair<float, float>> position);

// Closes the drop confirmation menu and discards its kept drop, removing
// the drop's staging folder; nothing while the menu is closed.
void cancel_pending_drop(UiState& ui, std::string_view reason);

}  // namespace quorin::ui
