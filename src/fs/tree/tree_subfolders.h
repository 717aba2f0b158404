#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorin::fs {

// A probe that reaches this many items without meeting a sub-folder takes
// the folder to have some: a huge folder is not worth reading to the end.
inline constexpr std::size_t kTreeProbeItemLimit = 2000;

// One item of a folder read for the tree.
struct TreeItem {
  int folder_fd = -1;
  std::string_view name;
  unsigned char type = 0;  // the folder read's type; DT_UNKNOWN when it gives none
};

// Whether an item counts as a sub-folder in the tree: a folder by the type
// the read gives, or by its metadata when the read gives none (an item whose
// metadata cannot be read is none); names starting with "." only when
// hidden items are included. A link to a folder is not one.
bool is_tree_subfolder(const TreeItem& item, bool include_hidden);

// Reads a folder's items in the order the system gives them; the visitor
// returns false to stop early. False when the folder cannot be opened.
bool read_tree_folder(std::string_view folder, const std::function<bool(const TreeItem&)>& visit);

// Whether a folder has at least one sub-folder. Slow, network and
// cloud-storage folders answer yes without being read; an unreadable folder
// answers no.
bool folder_has_subfolders(std::string_view path, bool include_hidden);

}  // namespace quorin::fs
