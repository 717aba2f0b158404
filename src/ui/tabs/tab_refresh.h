#pragma once

#include <cstddef>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::ui {

// Lists a tab's location again where it stands and gives the entries whose
// folder sizes must be computed again. A tab that lists nothing (a preview,
// a terminal, This PC) is left as it is. Until listing in place keeps the
// selection, cursor and opened folders, this lists the location afresh and
// every entry's size is asked for again.
std::vector<std::size_t> refresh_tab_in_place(fs::FileTab& tab, const fs::TabContext& ctx);

}  // namespace quorin::ui
