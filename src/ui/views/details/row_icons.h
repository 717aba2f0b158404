#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "fs/listing/icon_key.h"
#include "gpu/icon_atlas.h"

namespace quorin::ui {

// The icon keys of rows [first, end) of a tab (clamped to its rows), in row
// order. Volume roots are read once per call, and only for folders.
std::vector<fs::IconKey> row_icon_keys(const Tab& tab, std::size_t first, std::size_t end);
// The icon keys of the given entries, in that order (an index past the
// entries gets the folder icon).
std::vector<fs::IconKey> entry_icon_keys(const Tab& tab, std::span<const std::size_t> entries);

}  // namespace quorin::ui
