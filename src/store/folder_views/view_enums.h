#pragma once

#include <cstdint>

namespace quorin::store {

// How a tab orders, groups and shows its entries; the byte values are the
// ones the stores keep.
enum class SortKey : std::uint8_t { Name = 0, Modified = 1, Type = 2, Folders = 3, Files = 4, Size = 5, Drive = 6 };
enum class GroupBy : std::uint8_t { None = 0, Type = 1, Modified = 2, Size = 3, Initial = 4, Extension = 5 };
enum class FolderPlacement : std::uint8_t { Mixed = 0, FoldersFirst = 1, FilesFirst = 2 };
enum class ViewMode : std::uint8_t { Details = 0, Icons = 1, Gallery = 2, Columns = 3 };

}  // namespace quorin::store
