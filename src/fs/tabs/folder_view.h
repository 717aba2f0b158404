#pragma once

#include "fs/tabs/view_enums.h"
#include "store/folder_views/folder_view.h"

namespace quorin::fs {

// The remembered view of a folder is kept by the stores; tabs capture and
// apply it under these names.
using store::default_folder_view;
using store::FolderView;

}  // namespace quorin::fs
