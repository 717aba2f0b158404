#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin::store {

// One of the sidebar's stacked panels.
struct SidebarPanelRecord {
  std::uint64_t section_count = 1;  // at least 1
  float weight = 1;                 // share of the sidebar's height
  std::uint8_t slot = 0;            // the section slot the panel shows
  bool collapsed = false;
  bool operator==(const SidebarPanelRecord&) const = default;
};

// A window's sidebar as the session keeps it and a torn-off window inherits
// it. Section slots: 0 recents, 1 bookmarks, 2 storage, 3 places, 4 tags,
// 5 layouts, 6 open tabs.
struct SidebarRecord {
  std::vector<SidebarPanelRecord> panels;         // top to bottom
  std::optional<std::vector<std::uint8_t>> section_order;  // only when reordered
  std::optional<float> width;       // narrow width, logical pixels
  std::optional<float> wide_width;
  bool open = false;
  std::uint8_t collapsed_mask = 0;  // one bit per slot
  bool operator==(const SidebarRecord&) const = default;
};

}  // namespace quorin::store
