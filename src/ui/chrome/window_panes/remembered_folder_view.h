#pragma once

#include <string_view>

#include "base/clock.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// Brings the views that follow the cursor onto it: the columns view builds
// its stack from the tab's folder (without it a columns tab would show
// nothing), the gallery stands on the cursor item.
void settle_shown_view(Tab& tab);

// Gives a tab that has just arrived in its folder the view remembered for
// that folder, settled; false (the tab untouched) when the tab opted out or
// nothing is remembered, as while views do not belong to each folder.
bool apply_remembered_folder_view(Tab& tab, const base::Clock& clock = base::system_clock());

// A tab built on `location` in the view remembered for it, if any: every
// tab put on a folder shows that folder the way it was last seen.
Tab tab_in_remembered_view(const TabContext& ctx, std::string_view location);

}  // namespace quorin::ui
