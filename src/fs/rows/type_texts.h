#pragma once

#include <string>
#include <string_view>

#include "fs/tabs/view_enums.h"
#include "fs/rows/view_row.h"

namespace quorin::fs {

// "PDF File" for report.pdf, "GZ File" for a.tar.gz; "File" for a name
// without an extension (README, .bashrc) or a path that is not UTF-8.
std::string file_type_label(std::string_view path);

// The type text of a folder ("Folder").
std::string folder_type_text();

// The type text of a listed item: the folder text, else its file type label.
std::string entry_kind_text(std::string_view path, bool is_folder);

// The header text of a row group under the given grouping.
std::string group_title(const GroupKey& key, GroupBy group_by);

}  // namespace quorin::fs
