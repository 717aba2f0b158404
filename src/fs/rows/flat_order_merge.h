#pragma once

#include <cstddef>
#include <span>

#include "base/clock.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// New sub-folder entries of an expanded-mode tab sorted by name or date and
// not filtered are merged into its existing flat order instead of sorting
// every entry again; the rows follow. False, with nothing changed, when the
// tab is not in that state or `added` is not exactly the entries missing
// from the flat order (the caller rebuilds the view then).
bool merge_into_flat_order(FileTab& tab, std::span<const std::size_t> added,
                           const base::Clock& clock = base::system_clock());

}  // namespace quorin::fs
