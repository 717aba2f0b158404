#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::preview {

// A workbook to open: a file by its path, or bytes already read whole (an
// archive item).
struct WorkbookSource {
  std::string_view path;
  const std::string* bytes = nullptr;
};

// No workbook part is read beyond this many bytes: a crafted zip cannot
// make the preview inflate more.
inline constexpr std::uint64_t kMaxWorkbookPartBytes = 256ULL << 20;

// The members of a zip workbook whose names `wanted` accepts, read whole.
// None when the zip cannot be read or a wanted member inflates to more than
// `cap` bytes.
std::optional<std::map<std::string, std::string>> read_zip_members(const WorkbookSource& source,
                                                                   const std::function<bool(std::string_view)>& wanted,
                                                                   std::uint64_t cap = kMaxWorkbookPartBytes);

// The names of all members of a zip workbook; none when it is no zip.
std::optional<std::vector<std::string>> list_zip_members(const WorkbookSource& source);

}  // namespace quorin::preview
