#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorin::ui {

// Items a tab points out along its view's scrollbar: the folder they were
// found in, their row indices, and how strongly they show (1 when set,
// lowered by the frame driver as they fade).
struct ScrollMarks {
  std::string folder;
  std::vector<std::uint32_t> rows;
  float fade = 1.0F;
  bool operator==(const ScrollMarks&) const = default;
};

}  // namespace quorin::ui
