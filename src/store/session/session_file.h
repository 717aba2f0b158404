#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/settings/column_set.h"
#include "store/settings/sidebar_record.h"
#include "store/session/snapshot_codec.h"
#include "store/session/window_geometry.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

inline constexpr std::string_view kSessionFileName = "session.ini";

// A window's own column sets, kept only while it does not use the global
// columns book.
struct WindowColumnSets {
  ColumnSet folders = default_column_set(false);
  ColumnSet this_pc = default_column_set(true);
  bool operator==(const WindowColumnSets&) const = default;
};

// One window block of session.ini.
struct SessionWindow {
  std::optional<std::uint64_t> layout_index;  // the saved layout it shows
  std::optional<SidebarRecord> sidebar;
  std::optional<WindowColumnSets> columns;
  WindowSnapshot snapshot;
  WindowGeometry geometry;
  bool operator==(const SessionWindow&) const = default;
};

// Every window in window-list order and the position of the focused one.
struct Session {
  std::vector<SessionWindow> windows;
  std::size_t focused = 0;
  bool operator==(const Session&) const = default;
};

// The whole file: two comment lines, "schema 2", a "focused-window " line
// when the focused window is not the first, and one block per window.
std::string format_session(const Session& session, const SnapshotCodec& codec);

// Never fails: bad envelope lines lose what they carried, a block whose
// pane tree is malformed is dropped (and the focused position follows the
// blocks that remain). The last block's tree, cut short by the end of the
// file, keeps what was read of it. A file without window lines is the older
// one-window form.
Session parse_session(std::string_view text, const SnapshotCodec& codec);

// None when the file is missing or unreadable.
std::optional<Session> read_session(const SnapshotCodec& codec);

// Writes session.ini. A failed write is logged and leaves the session
// dirty, so a later save tries again; a written one clears the flag.
std::expected<void, std::string> save_session(const Session& session, const SnapshotCodec& codec);

// Whether the last session write failed and is still owed.
bool session_dirty();

// Off while another instance shares the data folder and owns session.ini:
// save_session then writes nothing, so the last instance to quit never
// drops the other's windows. On by default.
void set_session_writes_allowed(bool allowed);

}  // namespace quorin::store
