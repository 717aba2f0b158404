#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// What a preview that follows a pane shows.
struct FollowTarget {
  enum class Kind : std::uint8_t {
    Item = 0,      // one item (`item`)
    Summary = 2,   // several selected items: `item` is the cursor item, if any
    Folder = 3,    // the folder itself (`folder`)
    NoSource = 4,  // the pane holds no plain folder tab
    PaneGone = 5,
    FileGone = 6,  // a pinned file that is no longer there
  };
  Kind kind = Kind::NoSource;
  std::optional<std::string> item{};
  std::string folder{};
  std::uint64_t selected = 0;
  std::uint64_t selected_files = 0;
  std::uint64_t selected_folders = 0;
  std::uint64_t files_size = 0;  // saturates
  bool operator==(const FollowTarget&) const = default;
};

// The target taken from one plain folder tab: its single selected item, a
// summary of several, else its cursor item, else its own folder.
FollowTarget follow_target_of_tab(const Tab& tab);

// The target of a preview following the pane: its active tab when that is a
// plain folder tab, else the pane's source folder tab.
FollowTarget follow_target(const PaneNode& root, std::uint32_t pane_id);

}  // namespace quorin::ui
