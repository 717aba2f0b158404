#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "fs/locations/location.h"

namespace quorin::ui {

// Where visual mode started: the tab's selection then, which listing it
// belongs to (the tab and its location) and the cursor row. A window keeps
// at most one.
struct VisualAnchor {
  std::set<std::string, std::less<>> names{};
  std::uint64_t tab_id = 0;
  fs::Location location{};
  std::size_t row = 0;
};

}  // namespace quorin::ui
