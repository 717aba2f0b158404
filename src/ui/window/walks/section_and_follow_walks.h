#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fs/locations/location.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// The sidebar section kinds that tabs show, each once, in tree order.
std::vector<std::uint8_t> hosted_section_kinds(const PaneNode& root);

// A tab by its pane and its index there.
struct TabRef {
  std::uint32_t pane_id = 0;
  std::size_t tab_index = 0;
  bool operator==(const TabRef&) const = default;
};

// Preview tabs following panes: (pane id, tab index) of those following
// the given pane, and the panes followed, each once.
std::vector<TabRef> tabs_following_pane(const PaneNode& root, std::uint32_t pane_id);

// Sources in other windows that previews follow: (window serial, pane id),
// each once; and the preview tabs following one of them.
struct FollowSource {
  std::uint64_t window = 0;
  std::uint64_t pane_id = 0;
  bool operator==(const FollowSource&) const = default;
};
std::vector<TabRef> tabs_following_source(const PaneNode& root, const FollowSource& source);

}  // namespace quorin::ui
