#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quorin::fs {

// What a preview tab shows.
struct PreviewFollow {
  enum class Kind : std::uint8_t {
    Group,  // the active tab of a pane (pane_id), in another window when remote_window is set
    Tab,    // one folder tab (tab_id)
    Focus,  // whatever pane has the focus
    Pin,    // one fixed file (path)
  };
  Kind kind = Kind::Focus;
  std::uint64_t pane_id = 0;
  std::uint64_t tab_id = 0;
  std::optional<std::uint64_t> remote_window;  // the followed window's serial
  std::string path;
  bool operator==(const PreviewFollow&) const = default;
};

// A text preview's selection: from (line, column) to (line, column), the
// columns byte offsets in their lines; either end may come first.
struct TextPreviewSelection {
  std::size_t start_line = 0;
  std::size_t start_column = 0;
  std::size_t end_line = 0;
  std::size_t end_column = 0;
  bool set = false;
};

// A spreadsheet preview's selected cells: the rows and columns from one
// corner to the other, both included; either may come first.
struct SheetSelection {
  std::size_t first_row = 0;
  std::size_t first_column = 0;
  std::size_t last_row = 0;
  std::size_t last_column = 0;
  bool set = false;
};

// The part of the selected cell's text marked in the cell bar: bytes
// [start, end) of that text, start before end.
struct CellTextRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool set = false;
};

// The last test of whether a pinned preview's file is still there: the
// file tested, the answer and when it was made.
struct PinnedFileCheck {
  std::string path;
  bool exists = false;
  std::chrono::steady_clock::time_point tested{};
  bool operator==(const PinnedFileCheck&) const = default;
};

// The sub-view a preview tab carries. It starts with nothing decoded; the
// preview machinery fills in its view state as results arrive.
struct PreviewView {
  PreviewFollow follow;
  // For a preview following a pane of another window: the item last taken
  // from that pane (none until one is taken), and that window's and that
  // group's numbers as its chip shows them (0 while the group is gone).
  std::optional<std::string> taken_item{};
  std::uint32_t remote_window_number = 0;
  std::uint32_t remote_group_number = 0;
  // A pinned preview's last look at its file (none before the first).
  std::optional<PinnedFileCheck> pin_check{};
};

struct FileTab;

// Points a preview tab at a new source (a choice of the follow menu, or a
// file dropped on the preview tab): nothing of what it showed before stays
// (neither what it took nor what was selected in it), so the preview
// starts over, even for the target it already had. Nothing for a tab that
// is no preview.
void set_preview_tab_target(FileTab& tab, PreviewFollow target);

}  // namespace quorin::fs
