#pragma once

#include "store/folder_views/view_enums.h"

namespace quorin::fs {

// The view enums live with the stores that keep them; the listing layer
// uses them under its own names.
using store::FolderPlacement;
using store::GroupBy;
using store::SortKey;
using store::ViewMode;

}  // namespace quorin::fs
