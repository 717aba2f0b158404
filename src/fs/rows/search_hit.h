#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fs/listing/dir_entry.h"

namespace quorin::fs {

// One result of a name search.
struct SearchHit {
  std::string path{};
  std::string name{};              // the file name, or the whole path when it has none
  std::optional<std::string> tag{};  // the tag that matched (tag search only)
  std::optional<FileTime> modified{};
  std::uint64_t size = 0;
  std::int32_t score = 0;
  bool is_folder = false;
  bool operator==(const SearchHit&) const = default;
};

// The most results a search list shows.
inline constexpr std::size_t kMaxShownSearchHits = 500;

// The hits as the result list shows them: best score first, then names in
// natural order, tag matches before the others, then paths component by
// component; a later hit for the same path is dropped (paths compare
// exactly: on Linux /tmp/A and /tmp/a are different files); at most
// kMaxShownSearchHits.
std::vector<SearchHit> rank_search_hits(std::vector<SearchHit> hits);

}  // namespace quorin::fs
